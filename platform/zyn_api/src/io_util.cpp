#include <string>

#include <boost/filesystem/exception.hpp>
#include <boost/filesystem/operations.hpp>

#include "os.h"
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

}  // namespace

UTF16String IOUtil::ZYNTempFolderPath() {
  // Each '%' is four bits from the system's secure random source.
  const fs::path folder =
      fs::absolute(fs::temp_directory_path()) / fs::unique_path("zyn-" + std::string(24, '%'));
  UTF16String name = os::FromPath(folder);
  // A name that is not Unicode would reach the caller as that of another folder.
  const boost::system::error_code error =
      os::ToPath(name) == folder ? os::CreatePrivateFolder(folder)
                                 : make_error_code(boost::system::errc::illegal_byte_sequence);
  if (error) throw fs::filesystem_error("Temporary folder can not be created", folder, error);
  return name;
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
