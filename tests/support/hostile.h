// Containers that the library never writes: names that repeat, side files that cannot all become
// files, fields as other systems set them, and LZMA data that break off. Shared by the tests and
// the fuzzers' seeds.

#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "container/archive.h"
#include "support/containers.h"

namespace ZYN::test {

// An entry as it is to lie in the archive. Its CRC-32 is that of `data` unless one is given.
struct CraftedEntry {
  std::string name;
  std::string data;  // as stored
  std::uint16_t method = 0;
  std::uint16_t version_needed = 10;
  std::uint32_t attributes = 0;  // external; a Unix mode goes in the high 16 bits
  std::optional<std::uint32_t> size = std::nullopt;  // decoded, when not that of `data`
  std::optional<std::uint32_t> crc = std::nullopt;   // of the decoded bytes, likewise
};

using NamedBytes = std::vector<std::pair<std::string, std::string>>;

std::vector<CraftedEntry> StoredEntries(const NamedBytes& entries);

// The entries in this order, names repeated as they come.
std::string CraftedZip(const std::vector<CraftedEntry>& entries);

// The records of `file`, its root among them, followed by `entries`.
std::string CraftedFile(const RawFile& file, const std::vector<CraftedEntry>& entries);

// LZMA data of `zeros` zero bytes, broken off after half of them, in an entry that declares nearly
// 4 GiB and whose header asks for a dictionary of 4 GiB.
CraftedEntry CutOffLzma(std::string name, std::size_t zeros);

// Side entries of which not all arrive, and what extraction makes of them.
struct SideFileCase {
  std::string what;  // also a file name
  std::vector<CraftedEntry> entries;
  std::map<std::string, std::string> arrived;  // by path beneath the folder
  std::vector<std::pair<ArchiveProblem, std::string>> problems;
};

std::vector<SideFileCase> HostileSideFiles();

// 2^`doublings` names of one length that begin with `prefix`, whose length must be a multiple of 8,
// and to which the 64-bit std::hash of the GNU library gives one value. After the prefix they are
// valid UTF-8 without control characters, so that they can also stand as ids in a record.
std::vector<std::string> NamesOfOneFixedHash(const std::string& prefix, int doublings);

// Containers whose object table or property database says a key over and over, their records
// deflated so that the files stay small. `scale` sets how often: the counts in the names are for a
// scale of 1,000,000.
struct RepeatedKeysFile {
  std::string what;  // also a file name
  std::string bytes;
  std::size_t objects;     // that a load hands over
  std::size_t properties;  // that the loaded database holds
};

std::vector<RepeatedKeysFile> RepeatedKeyFiles(std::size_t scale);

}  // namespace ZYN::test
