/*
 * Reads the central directory of a ZIP file, starting from the end record that says where it lies.
 * Walk locates the directory and passes its headers one by one to a callback, which either
 * collects them or stops at the name sought. The headers' signatures decide how far it goes; the
 * count in the end record serves afterwards to tell whether the directory was cut short. The reads
 * go through one Window, so a header's view must be used before the next read.
 */
#include "zip/directory.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace ZYN::zip {
namespace {

// Serves small, neighbouring reads from one block of the file.
class Window {
 public:
  Window(const File& file, std::uint64_t file_size) : file_(file), file_size_(file_size) {}

  // Empty unless the file has all of the bytes. Valid until the next call.
  std::string_view At(std::uint64_t offset, std::size_t size) {
    // Compares by subtraction, because offset + size could wrap around. The first test keeps the
    // subtraction from doing so.
    if (offset > file_size_ || size > file_size_ - offset) return {};
    if (offset < start_ || offset + size > start_ + block_.size()) {
      start_ = offset;
      // Reads ahead up to a whole block, but not past the end of the file, so that the next
      // headers come from memory.
      block_.resize(std::min<std::uint64_t>(std::max(size, kBlockSize), file_size_ - offset));
      // A short read shrinks the block, so later calls do not take unread bytes for data.
      block_.resize(file_.ReadAt(offset, block_));
      if (block_.size() < size) return {};
    }
    return {block_.data() + (offset - start_), size};
  }

  // Where the last record starts that has this signature and size, and ends by `limit`.
  std::optional<std::uint64_t> FindLast(std::string_view signature, std::size_t size,
                                        std::uint64_t limit) {
    if (limit < size) return std::nullopt;
    // The last possible start is limit - size, and the signature's length is added to include it.
    // With a limit of 100, a size of 22 and a signature of 4 bytes, the search ends at 82 and
    // finds starts up to 78.
    for (std::uint64_t end = limit - size + signature.size();;) {
      const std::uint64_t start = end - std::min<std::uint64_t>(end, kBlockSize);
      const std::size_t found = At(start, end - start).rfind(signature);
      if (found != std::string_view::npos) return start + found;
      if (start == 0) return std::nullopt;
      end = start + signature.size() - 1;  // a signature may straddle two blocks
    }
  }

 private:
  const File& file_;
  std::uint64_t file_size_;
  std::uint64_t start_ = 0;
  std::string block_;
};

struct Location {
  std::uint64_t count;
  std::uint64_t offset;
};

std::optional<Location> ReadZip64End(Window& window, std::uint64_t end_offset) {
  if (end_offset < kZip64LocatorSize) return std::nullopt;
  const std::uint64_t locator = end_offset - kZip64LocatorSize;
  if (!window.At(locator, kZip64LocatorSize).starts_with(kZip64LocatorSignature)) {
    return std::nullopt;
  }
  // The locator only shows that a ZIP64 record should exist. Its own offset is not used; the
  // record is searched for backwards from here.
  const auto offset = window.FindLast(kZip64EndSignature, kZip64EndSize, locator);
  const std::string_view record = offset ? window.At(*offset, kZip64EndSize) : "";
  if (record.empty()) return std::nullopt;
  return Location{Get<std::uint64_t>(&record[32]), Get<std::uint64_t>(&record[48])};
}

std::optional<Location> LocateDirectory(Window& window, std::uint64_t file_size) {
  const auto offset = window.FindLast(kEndSignature, kEndSize, file_size);
  const std::string_view record = offset ? window.At(*offset, kEndSize) : "";
  if (record.empty()) return std::nullopt;
  const Location plain{Get<std::uint16_t>(&record[10]), Get<std::uint32_t>(&record[16])};
  // Either field at its maximum can mean that the real number stands in the ZIP64 record, so both
  // must be below it to be taken as they are.
  if (plain.count != kOverflow16 && plain.offset != kOverflow32) return plain;
  // Some tools write exactly 65,535 entries without ZIP64 records.
  return ReadZip64End(window, *offset).value_or(plain);
}

// The header at `offset` with its name, or empty. Moves `offset` on to the next header.
std::string_view ReadHeader(Window& window, std::uint64_t& offset) {
  std::string_view header = window.At(offset, kCentralHeaderSize);
  if (!header.starts_with(kCentralHeaderSignature)) return {};
  // The name's length is read from the first view before At() runs, as that call may replace the
  // block under it.
  header = window.At(offset, kCentralHeaderSize + Get<std::uint16_t>(&header[28]));
  if (header.empty()) return {};
  const std::size_t extra_size = Get<std::uint16_t>(&header[30]);
  const std::size_t comment_size = Get<std::uint16_t>(&header[32]);
  // Extra field and comment are skipped unread. A name of 10 bytes, 20 extra bytes and no comment
  // move the offset by kCentralHeaderSize + 30.
  offset += header.size() + extra_size + comment_size;
  return header;
}

std::string_view NameIn(std::string_view header) { return header.substr(kCentralHeaderSize); }

Entry EntryOf(std::string_view header) {
  // Copies the name, since the header's view does not outlast the next read.
  return Entry{.name = std::string(NameIn(header)),
               .version_needed = Get<std::uint16_t>(&header[6]),
               .flags = Get<std::uint16_t>(&header[8]),
               .method = Get<Method>(&header[10]),
               .crc = Get<std::uint32_t>(&header[16]),
               .compressed_size = Get<std::uint32_t>(&header[20]),
               .size = Get<std::uint32_t>(&header[24]),
               .header_offset = Get<std::uint32_t>(&header[42])};
}

// Hands each header to `take` until it answers false.
template <typename Take>
Directory Walk(const File& file, std::uint64_t file_size, Take take) {
  Window window(file, file_size);
  const std::optional<Location> location = LocateDirectory(window, file_size);
  if (!location) return {};
  Directory directory;
  std::uint64_t offset = location->offset, count = 0;
  for (std::string_view header; !(header = ReadHeader(window, offset)).empty(); ++count) {
    // Stopping early leaves cut_short alone, as the rest of the directory was not looked at.
    if (!take(header, directory)) return directory;
  }
  // With 5 entries announced and 3 headers read this is true. More headers than announced are kept
  // and do not count as an error.
  directory.cut_short = count < location->count;
  return directory;
}

}  // namespace

Directory ReadDirectory(const File& file, std::uint64_t file_size) {
  return Walk(file, file_size, [](std::string_view header, Directory& directory) {
    directory.entries.push_back(EntryOf(header));
    return true;
  });
}

// Gives at most one entry: the first in directory order, if the name occurs more than once.
Directory FindInDirectory(const File& file, std::uint64_t file_size, std::string_view name) {
  return Walk(file, file_size, [name](std::string_view header, Directory& directory) {
    if (NameIn(header) != name) return true;
    directory.entries.push_back(EntryOf(header));
    return false;
  });
}

}  // namespace ZYN::zip
