#include "os.h"

#include <string>

#ifdef _WIN32
#include <windows.h>
// Needs <windows.h> first.
#include <sddl.h>
#else
#include <sys/stat.h>

#include <cerrno>
#endif

namespace ZYN::os {

#ifdef _WIN32

boost::filesystem::path ToPath(const UTF8String& text) { return ToPath(UTF16String(text)); }

boost::filesystem::path ToPath(const UTF16String& text) {
  return std::wstring(text.View().begin(), text.View().end());
}

UTF16String FromPath(const boost::filesystem::path& path) {
  return UTF16String(std::u16string(path.native().begin(), path.native().end()));
}

boost::system::error_code CreatePrivateFolder(const boost::filesystem::path& path) {
  // Inherits nothing, and gives the owner alone full access to the folder and its content.
  constexpr wchar_t kOwnerOnly[] = L"D:P(A;OICI;FA;;;OW)";
  SECURITY_ATTRIBUTES attributes = {sizeof attributes, nullptr, FALSE};
  const bool created =
      ConvertStringSecurityDescriptorToSecurityDescriptorW(
          kOwnerOnly, SDDL_REVISION_1, &attributes.lpSecurityDescriptor, nullptr) &&
      CreateDirectoryW(path.c_str(), &attributes);
  const DWORD error = created ? ERROR_SUCCESS : GetLastError();
  LocalFree(attributes.lpSecurityDescriptor);
  return {static_cast<int>(error), boost::system::system_category()};
}

#else

boost::filesystem::path ToPath(const UTF8String& text) { return std::string(text.View()); }

boost::filesystem::path ToPath(const UTF16String& text) { return ToPath(UTF8String(text)); }

UTF16String FromPath(const boost::filesystem::path& path) {
  return UTF16String(UTF8String(path.native()));
}

boost::system::error_code CreatePrivateFolder(const boost::filesystem::path& path) {
  return {::mkdir(path.c_str(), S_IRWXU) == 0 ? 0 : errno, boost::system::system_category()};
}

#endif

}  // namespace ZYN::os
