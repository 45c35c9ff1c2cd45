// The input is one record, put into a sound container so that mutations get past the ZIP layer.

#include <cstddef>
#include <cstdint>
#include <string>

#include "check.h"
#include "selectors.h"
#include "support/containers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ZYN;
  if (size == 0) return 0;
  const std::size_t selector = data[0] % (fuzz::kKindCount + fuzz::kFixedRecords.size());
  const std::string bytes(data + 1, data + size);

  test::RawFile file;
  file.AddFixedRecord("universe.zx", "");  // Properties need one.
  if (selector < fuzz::kKindCount) {
    file.AddObject(static_cast<ObjectKind>(selector), bytes);
  } else {
    file.AddFixedRecord(std::string(fuzz::kFixedRecords[selector - fuzz::kKindCount]), bytes);
  }
  file.Write(fuzz::InputPath());
  fuzz::CheckFile(fuzz::InputPath());
  return 0;
}
