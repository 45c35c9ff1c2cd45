#include <cstdint>
#include <string>

#include <boost/filesystem/exception.hpp>
#include <boost/filesystem/operations.hpp>

#include "os.h"
#include "zyn/keyed_hash.h"
#include "zyn/util.h"

namespace ZYN {
namespace {

namespace fs = boost::filesystem;

bool IsSeparator(char16_t unit) { return unit == u'/' || unit == u'\\'; }

// The system would stop reading such a path at the zero, and act on another file.
template <typename View>
bool HoldsZero(View path) {
  return path.find(typename View::value_type{}) != View::npos;
}

// Names of 96 random bits clash only where something replays them, so a few attempts are plenty.
constexpr int kNameAttempts = 16;

// 24 hexadecimal digits.
std::string RandomHex() {
  std::uint64_t words[2];
  FillRandom(words);
  std::string digits;
  for (int i = 0; i < 24; ++i) {
    digits += "0123456789abcdef"[(words[i / 16] >> (i % 16 * 4)) & 0xF];
  }
  return digits;
}

}  // namespace

UTF16String IOUtil::ZYNTempFolderPath() {
  const fs::path parent = fs::absolute(fs::temp_directory_path());
  fs::path folder;
  boost::system::error_code error;
  // Making the folder fails where the name is taken, which then gives way to another.
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    folder = parent / ("zyn-" + RandomHex());
    UTF16String name = os::FromPath(folder);
    // A name that is not Unicode would reach the caller as that of another folder.
    if (os::ToPath(name) != folder) {
      error = make_error_code(boost::system::errc::illegal_byte_sequence);
      break;
    }
    error = os::CreatePrivateFolder(folder);
    if (!error) return name;
    if (error != boost::system::errc::file_exists) break;
  }
  throw fs::filesystem_error("Temporary folder can not be created", folder, error);
}

UTF16String IOUtil::AppendFilePath(const UTF16String& folder, const UTF16String& name) {
  if (folder.IsEmpty() || name.IsEmpty() || IsSeparator(folder.View().back()) ||
      IsSeparator(name.View().front())) {
    return folder + name;
  }
  return folder + u"/" + name;
}

bool IOUtil::IsFileExisted(const UTF16String& path) {
  boost::system::error_code error;
  return !HoldsZero(path.View()) && fs::is_regular_file(os::ToPath(path), error);
}

bool IOUtil::RemoveAll(const UTF8String& folder) {
  if (folder.IsEmpty() || HoldsZero(folder.View())) return true;
  boost::system::error_code error;
  fs::remove_all(os::ToPath(folder), error);
  return !error;
}

}  // namespace ZYN
