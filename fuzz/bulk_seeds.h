// Records that break the framing of the fields that the bulk reader takes apart.

#pragma once

#include <filesystem>

namespace ZYN::fuzz {

// Writes them into FOLDER, as seeds of the record fuzzer.
void WriteBulkSeeds(const std::filesystem::path& folder);

}  // namespace ZYN::fuzz
