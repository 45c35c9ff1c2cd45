// What differs between operating systems.

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include <boost/filesystem/path.hpp>
#include <boost/system/error_code.hpp>

#include "zyn/strings.h"

namespace ZYN::os {

boost::filesystem::path ToPath(const UTF8String& text);
boost::filesystem::path ToPath(const UTF16String& text);
UTF16String FromPath(const boost::filesystem::path& path);

// Fills `bytes` from the system's secure random source, without waiting for it. False where it
// gives none.
bool FillFromSystem(std::span<std::byte> bytes);

// Of this process: no other process alive at the same time has the same.
std::uint64_t ProcessId();

// Only the current user can enter the folder, from its first moment. Fails if anything is already
// at `path`.
boost::system::error_code CreatePrivateFolder(const boost::filesystem::path& path);

}  // namespace ZYN::os
