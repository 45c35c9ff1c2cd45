#include "os.h"

#include <string>

#ifdef _WIN32
#include <windows.h>
// Need <windows.h> first.
#include <bcrypt.h>
#include <sddl.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/random.h>
#endif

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

bool FillFromSystem(std::span<std::byte> bytes) {
  const auto size = static_cast<ULONG>(bytes.size());
  return size == bytes.size() && BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(bytes.data()),
                                                 size, BCRYPT_USE_SYSTEM_PREFERRED_RNG) >= 0;
}

std::uint64_t ProcessId() { return GetCurrentProcessId(); }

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
  if (error == ERROR_ALREADY_EXISTS) return make_error_code(boost::system::errc::file_exists);
  return {static_cast<int>(error), boost::system::system_category()};
}

#else

boost::filesystem::path ToPath(const UTF8String& text) { return std::string(text.View()); }

boost::filesystem::path ToPath(const UTF16String& text) { return ToPath(UTF8String(text)); }

UTF16String FromPath(const boost::filesystem::path& path) {
  return UTF16String(UTF8String(path.native()));
}

// getrandom answers at once, or fails where the kernel has no such call or its source is not yet
// ready. Where there is no source at all, the C library's own generators end the process instead.
// A signal can interrupt it, but a filter can also answer every call so: after a few
// interruptions, the caller's fallback is the better answer.
bool FillFromSystem([[maybe_unused]] std::span<std::byte> bytes) {
#ifdef __linux__
  constexpr int kInterruptions = 4;
  int interrupted = 0;
  while (!bytes.empty()) {
    const ssize_t count = getrandom(bytes.data(), bytes.size(), GRND_NONBLOCK);
    if (count < 0 && errno == EINTR && ++interrupted < kInterruptions) continue;
    if (count <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(count));
  }
  return true;
#else
  return false;
#endif
}

std::uint64_t ProcessId() { return static_cast<std::uint64_t>(::getpid()); }

boost::system::error_code CreatePrivateFolder(const boost::filesystem::path& path) {
  return {::mkdir(path.c_str(), S_IRWXU) == 0 ? 0 : errno, boost::system::system_category()};
}

#endif

}  // namespace ZYN::os
