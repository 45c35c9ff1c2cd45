#include "support/hostile.h"

#include <lzma.h>
#include <zlib.h>

#include <algorithm>
#include <stdexcept>

#include <google/protobuf/any.pb.h>

#include "container/wire.h"
#include "support/samples.h"
#include "zip/format.h"
#include "zynx_iproperty_database.pb.h"
#include "zynx_root.pb.h"

namespace ZYN::test {
namespace {

using zip::Get;
using zip::Put;

constexpr std::uint32_t kDeclaresNearly4GiB = 0xFFFFFFF0;

// Entries of another system: the high byte of a version names it (3 is Unix).
constexpr std::uint16_t kUnix = 0x0300;
constexpr std::uint32_t kSymbolicLinkToFolder = 0120777u << 16 | 0x10;

// The fields that a local header and a central header share, from the version needed on.
void PutSharedFields(std::string& out, const CraftedEntry& entry) {
  Put<std::uint16_t>(out, entry.version_needed);
  Put<std::uint16_t>(out, zip::kUtf8NameFlag);
  Put<std::uint16_t>(out, entry.method);
  Put<std::uint32_t>(out, 0x00210000);  // midnight, 1 January 1980
  Put<std::uint32_t>(out,
                     entry.crc.value_or(crc32(0, reinterpret_cast<const Bytef*>(entry.data.data()),
                                              static_cast<uInt>(entry.data.size()))));
  Put<std::uint32_t>(out, entry.data.size());
  Put<std::uint32_t>(out, entry.size.value_or(entry.data.size()));
  Put<std::uint16_t>(out, entry.name.size());
  Put<std::uint16_t>(out, 0);  // extra field
}

// The .lzma form: settings (1 byte), dictionary (4), size (8), then the data with an end marker.
std::string LzmaAloneOfZeros(std::size_t count) {
  lzma_options_lzma options;
  lzma_stream stream = LZMA_STREAM_INIT;
  if (lzma_lzma_preset(&options, 0) || lzma_alone_encoder(&stream, &options) != LZMA_OK) {
    throw std::runtime_error("No LZMA encoder");
  }
  const std::string zeros(count, '\0');
  stream.next_in = reinterpret_cast<const std::uint8_t*>(zeros.data());
  stream.avail_in = zeros.size();
  std::string out;
  lzma_ret result = LZMA_OK;
  while (result == LZMA_OK) {
    std::uint8_t block[zip::kBlockSize];
    stream.next_out = block;
    stream.avail_out = sizeof block;
    result = lzma_code(&stream, LZMA_FINISH);
    out.append(reinterpret_cast<const char*>(block), sizeof block - stream.avail_out);
  }
  lzma_end(&stream);
  if (result != LZMA_STREAM_END) throw std::runtime_error("LZMA encoding failed");
  return out;
}

}  // namespace

std::vector<CraftedEntry> StoredEntries(const NamedBytes& entries) {
  std::vector<CraftedEntry> stored;
  for (const auto& [name, data] : entries) stored.push_back({.name = name, .data = data});
  return stored;
}

std::string CraftedZip(const std::vector<CraftedEntry>& entries) {
  std::string zip, directory;
  for (const CraftedEntry& entry : entries) {
    directory += zip::kCentralHeaderSignature;
    Put<std::uint16_t>(directory, (entry.attributes >> 16 ? kUnix : 0) | zip::kFormatVersion);
    PutSharedFields(directory, entry);
    Put<std::uint16_t>(directory, 0);  // comment
    Put<std::uint16_t>(directory, 0);  // disk
    Put<std::uint16_t>(directory, 0);  // internal attributes
    Put<std::uint32_t>(directory, entry.attributes);
    Put<std::uint32_t>(directory, zip.size());
    directory += entry.name;

    zip += zip::kLocalHeaderSignature;
    PutSharedFields(zip, entry);
    zip += entry.name + entry.data;
  }
  const std::size_t directory_offset = zip.size();
  zip += directory + std::string(zip::kEndSignature);
  Put<std::uint32_t>(zip, 0);  // disks
  Put<std::uint16_t>(zip, entries.size());
  Put<std::uint16_t>(zip, entries.size());
  Put<std::uint32_t>(zip, directory.size());
  Put<std::uint32_t>(zip, directory_offset);
  Put<std::uint16_t>(zip, 0);  // comment
  return zip;
}

std::string CraftedFile(const RawFile& file, const std::vector<CraftedEntry>& entries) {
  NamedBytes records(file.entries.begin(), file.entries.end());
  records.emplace_back("root.zx", file.root.SerializeAsString());
  std::vector<CraftedEntry> all = StoredEntries(records);
  all.insert(all.end(), entries.begin(), entries.end());
  return CraftedZip(all);
}

CraftedEntry CutOffLzma(std::string name, std::size_t zeros) {
  const std::string alone = LzmaAloneOfZeros(zeros);
  constexpr std::size_t kAloneHeaderSize = 13;
  const std::size_t cut = kAloneHeaderSize + (alone.size() - kAloneHeaderSize) / 2;
  std::string data = "\x09\x14";  // the version of the encoder, 9.20
  Put<std::uint16_t>(data, 5);    // the size of the settings
  data += alone[0];
  Put<std::uint32_t>(data, 0xFFFFFFFF);  // the dictionary
  data.append(alone, kAloneHeaderSize, cut - kAloneHeaderSize);
  return {.name = std::move(name),
          .data = std::move(data),
          .method = static_cast<std::uint16_t>(zip::Method::kLzma),
          .size = kDeclaresNearly4GiB};
}

std::vector<SideFileCase> HostileSideFiles() {
  using enum ArchiveProblem;
  const std::string long_name(300, 'n');
  std::string long_path = "TextureFileRefs";
  for (int i = 0; i < 21; ++i) long_path += "/" + std::string(200, 'd');
  long_path += "/x";
  const std::string replacement = "\xEF\xBF\xBD";  // U+FFFD

  std::vector<SideFileCase> cases = {
      {"file-then-folder",
       StoredEntries({{"TextureFileRefs/a", "a"}, {"TextureFileRefs/a/b", "b"}}),
       {{"TextureFileRefs/a", "a"}},
       {{kEntryNotExtracted, "TextureFileRefs/a/b"}}},
      {"folder-then-file",
       StoredEntries({{"TextureFileRefs/a/b", "b"}, {"TextureFileRefs/a", "a"}}),
       {{"TextureFileRefs/a/b", "b"}},
       {{kEntryNotExtracted, "TextureFileRefs/a"}}},
      {"side-folder-as-file",
       StoredEntries(
           {{"TextureFileRefs", "t"}, {"TextureFileRefs/b", "b"}, {"ExtDataFileRefs/c", "c"}}),
       {{"TextureFileRefs", "t"}, {"ExtDataFileRefs/c", "c"}},
       {{kEntryNotExtracted, "TextureFileRefs/b"}}},
      {"link-then-file",
       {{.name = "TextureFileRefs/link", .data = "..", .attributes = kSymbolicLinkToFolder},
        {.name = "TextureFileRefs/link/x", .data = "x"},
        {.name = "TextureFileRefs/folder/", .data = "..", .attributes = kSymbolicLinkToFolder},
        {.name = "TextureFileRefs/folder/y", .data = "y"}},
       {{"TextureFileRefs/link", ".."}, {"TextureFileRefs/folder/y", "y"}},
       {{kEntryNotExtracted, "TextureFileRefs/link/x"}}},
      {"names-too-long",
       StoredEntries({{"TextureFileRefs/" + long_name + "/x", "x"},
                      {"TextureFileRefs/" + long_name, "n"},
                      {long_path, "d"},
                      {"TextureFileRefs/fits", "f"}}),
       {{"TextureFileRefs/fits", "f"}},
       {{kEntryNotExtracted, "TextureFileRefs/" + long_name + "/x"},
        {kEntryNotExtracted, "TextureFileRefs/" + long_name},
        {kEntryNotExtracted, long_path}}},
      {"one-name-twice",
       StoredEntries({{"TextureFileRefs/a", "first"}, {"TextureFileRefs/a", "second"}}),
       {{"TextureFileRefs/a", "first"}},
       {{kEntryNotExtracted, "TextureFileRefs/a"}}},
      {"stored-alike",
       StoredEntries({{"TextureFileRefs/\xFF", "first"},
                      {"TextureFileRefs/\xFE", "second"},
                      {"TextureFileRefs/" + replacement, "third"}}),
       {{"TextureFileRefs/" + replacement, "first"}},
       {{kEntryNotExtracted, "TextureFileRefs/\xFE"},
        {kEntryNotExtracted, "TextureFileRefs/" + replacement}}},
      {"spelled-alike",
       StoredEntries({{"TextureFileRefs\\b", "first"},
                      {"TextureFileRefs/./b", "second"},
                      {"TextureFileRefs//b", "third"},
                      {"TextureFileRefs/c/../b", "fourth"}}),
       {{"TextureFileRefs/b", "first"}},
       {{kEntryNotExtracted, "TextureFileRefs/./b"},
        {kEntryNotExtracted, "TextureFileRefs//b"},
        {kEntryNotExtracted, "TextureFileRefs/c/../b"}}},
      {"cut-off-lzma",
       {CutOffLzma("TextureFileRefs/zeros", 4 << 20), {.name = "TextureFileRefs/b", .data = "b"}},
       {{"TextureFileRefs/zeros", ""}, {"TextureFileRefs/b", "b"}},
       {{kEntryUnreadable, "TextureFileRefs/zeros"}}},
      {"versions-of-other-systems",
       {{.name = "TextureFileRefs/unix", .data = "u", .version_needed = kUnix | 10},
        {.name = "TextureFileRefs/later", .data = "l", .version_needed = kUnix | 64}},
       {{"TextureFileRefs/unix", "u"}, {"TextureFileRefs/later", ""}},
       {{kEntryUnreadable, "TextureFileRefs/later"}}},
  };
  return cases;
}

// That hash takes in each word w as h = (h ^ M(w)) * m, where M is a bijection and m is odd. Adding
// 2^63 before a product by an odd number adds 2^63 after it, so a word w said twice leaves h as a
// word v said twice does, whatever the seed and what came before, if M(v) is M(w) with its top bit
// flipped. Each 16 bytes of a name take one of two such forms. A search among words of letters,
// signs and Cyrillic found two that are valid UTF-8 alone, so every name is too.
std::vector<std::string> NamesOfOneFixedHash(const std::string& prefix, int doublings) {
  constexpr std::uint64_t kMultiplier = 0xc6a4a7935bd1e995;
  const std::string_view forms[] = {"cSl^\xD1\x8D\xD0\xB7", "cS)xlsxF"};  // "cSl^эз"
  const auto word_of = [](std::string_view bytes) { return Get<std::uint64_t>(bytes.data()); };
  const auto shift_mix = [](std::uint64_t v) { return v ^ v >> 47; };
  const auto mixed = [&](std::uint64_t w) { return shift_mix(w * kMultiplier) * kMultiplier; };
  if ((mixed(word_of(forms[0])) ^ mixed(word_of(forms[1]))) != std::uint64_t{1} << 63) {
    throw std::logic_error("The two forms do not collide");
  }
  std::vector<std::string> names(std::size_t{1} << doublings, prefix);
  for (std::size_t n = 0; n < names.size(); ++n) {
    for (int i = 0; i < doublings; ++i) {
      names[n] += forms[n >> i & 1];
      names[n] += forms[n >> i & 1];
    }
  }
  return names;
}

namespace {

// Deflated data, with the CRC and size of what it inflates to.
struct Deflated {
  std::string data;
  std::uint32_t crc = 0;
  std::uint64_t size = 0;
};

// `head`, then `unit` said `count` times.
Deflated DeflateRepeats(const std::string& head, const std::string& unit, std::size_t count) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) !=
      Z_OK) {
    throw std::runtime_error("No deflate encoder");
  }
  Deflated out;
  // Units gather into blocks of about 64 KiB.
  const std::size_t per_block = std::max<std::size_t>(1, (std::size_t{64} << 10) / unit.size());
  std::string block;
  for (std::size_t i = 0; i < per_block; ++i) block += unit;
  const auto feed = [&](const std::string& bytes, int flush) {
    out.crc = crc32(out.crc, reinterpret_cast<const Bytef*>(bytes.data()),
                    static_cast<uInt>(bytes.size()));
    out.size += bytes.size();
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    int result = Z_OK;
    do {
      char buffer[1 << 16];
      stream.next_out = reinterpret_cast<Bytef*>(buffer);
      stream.avail_out = sizeof buffer;
      result = deflate(&stream, flush);
      out.data.append(buffer, sizeof buffer - stream.avail_out);
    } while (stream.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
  };
  feed(head, Z_NO_FLUSH);
  for (std::size_t left = count; left > 0;) {
    const std::size_t units = std::min(left, per_block);
    feed(units == per_block ? block : block.substr(0, units * unit.size()), Z_NO_FLUSH);
    left -= units;
  }
  feed("", Z_FINISH);
  deflateEnd(&stream);
  return out;
}

// `stored` as they are, and `deflated` after them.
std::string FileWithDeflated(const NamedBytes& stored, const std::string& name,
                             const Deflated& deflated) {
  std::vector<CraftedEntry> all = StoredEntries(stored);
  all.push_back({.name = name,
                 .data = deflated.data,
                 .method = static_cast<std::uint16_t>(zip::Method::kDeflate),
                 .version_needed = 20,
                 .size = static_cast<std::uint32_t>(deflated.size),
                 .crc = deflated.crc});
  return CraftedZip(all);
}

std::string LengthDelimited(int field, const std::string& payload) {
  return std::string(
             wire::Varints(wire::TagOf(field, wire::kLengthDelimited), payload.size()).View()) +
         payload;
}

}  // namespace

std::vector<RepeatedKeysFile> RepeatedKeyFiles(std::size_t scale) {
  constexpr int kTable = ZYNX::PBRoot::kScoTableFieldNumber;
  constexpr int kRow = ZYNX::PBSCOTable::kObjectidToScoDelegateMapFieldNumber;
  constexpr int kProperties = ZYNX::PBPropertyDatabase::kPropertiesFieldNumber;
  const auto table_of = [](std::size_t count, const std::string& row) {
    return std::string(
        wire::Varints(wire::TagOf(kTable, wire::kLengthDelimited), count * row.size()).View());
  };

  RawFile part;
  part.AddObject(Kinds::PART, SampleNamed("PART").record->SerializeAsString(), "part.zx");
  const std::string part_row = part.root.sco_table().SerializeAsString();
  part.root.clear_sco_table();
  const std::string part_root = part.root.SerializeAsString();
  const NamedBytes part_records(part.entries.begin(), part.entries.end());
  const std::string empty_root = RawFile().root.SerializeAsString();
  const std::string empty_row = LengthDelimited(kRow, "");

  RawFile database;
  database.AddFixedRecord("universe.zx", "");
  database.AddFixedRecord("property_database.zx", "");
  const NamedBytes database_records = {{"universe.zx", ""},
                                       {"root.zx", database.root.SerializeAsString()}};
  ZYNX::PBPropertyDatabase one_key;
  ZYNX::PBIProperty& property = (*one_key.mutable_properties())["a property"];
  property.set_property_id("a property");
  ZYNX::PBPropertySingle single;
  single.set_name(std::string(300, 'n'));
  ZYNX::PBIntValue value;
  value.set_value(7);
  single.mutable_single_value()->mutable_value()->PackFrom(value);
  property.mutable_property()->PackFrom(single);

  const std::size_t million = scale;
  return {
      {"50-empty-rows",
       FileWithDeflated(
           {}, "root.zx",
           DeflateRepeats(empty_root + table_of(50 * million, empty_row), empty_row, 50 * million)),
       0, 0},
      {"10-rows-of-one-id",
       FileWithDeflated(
           part_records, "root.zx",
           DeflateRepeats(part_root + table_of(10 * million, part_row), part_row, 10 * million)),
       1, 0},
      {"5-tables-of-one-row",
       FileWithDeflated(part_records, "root.zx",
                        DeflateRepeats(part_root, LengthDelimited(kTable, part_row), 5 * million)),
       1, 0},
      {"20-empty-properties",
       FileWithDeflated(database_records, "property_database.zx",
                        DeflateRepeats("", LengthDelimited(kProperties, ""), 20 * million)),
       0, 0},
      {"2-entries-of-one-key",
       FileWithDeflated(database_records, "property_database.zx",
                        DeflateRepeats("", one_key.SerializeAsString(), 2 * million)),
       0, 1},
  };
}

}  // namespace ZYN::test
