// The input is a whole file.

#include <cstddef>
#include <cstdint>

#include "check.h"
#include "support/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ZYN;
  // CheckFile takes a path, so the bytes go through disk. The explicit size keeps zero bytes.
  test::WriteFile(fuzz::InputPath(), {reinterpret_cast<const char*>(data), size});
  fuzz::CheckFile(fuzz::InputPath());
  return 0;
}
