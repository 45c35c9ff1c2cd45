#pragma once

#include <filesystem>

namespace ZYN::fuzz {

// Loads the file and exports all of it again, which calls every getter. Aborts unless the export
// loads without an event and with the same objects.
void CheckFile(const std::filesystem::path& path);

// Where a fuzzer keeps its current input. The folder is removed at exit.
const std::filesystem::path& InputPath();

[[noreturn]] void Fail(const char* finding);

}  // namespace ZYN::fuzz
