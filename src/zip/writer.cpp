#include "zip/writer.h"

#include <algorithm>
#include <utility>

#include "zip/crc.h"
#include "zip/format.h"

namespace ZYN::zip {
namespace {

constexpr std::uint16_t kVersionForStored = 10;
constexpr std::uint16_t kVersionForZip64 = 45;
constexpr std::uint32_t kDosArchiveAttribute = 0x20;

bool NeedsZip64(std::size_t count) { return count >= kOverflow16; }

std::uint64_t EndRecordsSize(std::size_t count) {
  return kEndSize + (NeedsZip64(count) ? kZip64EndSize + kZip64LocatorSize : 0);
}

// The date in the upper half, the time in the lower. MS-DOS knows the years 1980 to 2107.
std::uint32_t ToDosTime(const std::tm& time) {
  const auto year = static_cast<std::uint32_t>(std::clamp(time.tm_year - 80, 0, 127));
  return year << 25 |
         static_cast<std::uint32_t>((time.tm_mon + 1) << 21 | time.tm_mday << 16 |
                                    time.tm_hour << 11 | time.tm_min << 5 | time.tm_sec / 2);
}

// Names are read back in runs of about this size, since they are mostly asked for in order.
constexpr std::size_t kReadBackSize = std::size_t{64} << 10;

}  // namespace

Writer::Writer() : index_([this](std::size_t position) { return NameAt(position); }) {}

Writer::Writer(File& file) : Writer() { stream_ = &file; }

std::optional<std::size_t> Writer::Add(std::string_view name, std::string bytes) {
  std::vector<std::string> pieces;
  pieces.push_back(std::move(bytes));
  return Add(name, std::move(pieces));
}

std::optional<std::size_t> Writer::Add(std::string_view name, std::vector<std::string> pieces) {
  if (!fits_) return std::nullopt;
  if (const std::optional<std::size_t> earlier = index_.Find(name)) return earlier;
  std::uint64_t size = 0;
  for (const std::string& piece : pieces) size += piece.size();
  if (!Admit(name, size)) return std::nullopt;
  std::uint32_t crc = 0;
  for (const std::string& piece : pieces) crc = Crc32(piece, crc);
  Enter(name, size, crc);
  if (!stream_) {
    held_.push_back(std::move(pieces));
  } else if (!PutEntry(items_.back(), name, pieces, pending_, Draft())) {
    Refuse();
    return std::nullopt;
  }
  return items_.size() - 1;
}

std::optional<std::size_t> Writer::Add(std::string_view name, const Pieces& pieces) {
  if (!fits_) return std::nullopt;
  if (const std::optional<std::size_t> earlier = index_.Find(name)) return earlier;
  std::uint64_t size = 0;
  std::uint32_t crc = 0;
  const bool measured = pieces([&](std::string_view piece) {
    size += piece.size();
    crc = Crc32(piece, crc);
    return size <= kOverflow32;
  });
  if (!measured || !Admit(name, size)) return std::nullopt;
  Enter(name, size, crc);

  // The second round must give what the first one promised.
  std::uint64_t given = 0;
  std::uint32_t given_crc = 0;
  const auto check = [&](std::string_view piece) {
    given += piece.size();
    given_crc = Crc32(piece, given_crc);
    return given <= size;
  };
  bool written = false;
  if (!stream_) {
    std::vector<std::string> held;
    written = pieces([&](std::string_view piece) {
      held.emplace_back(piece);
      return check(piece);
    });
    held_.push_back(std::move(held));
  } else {
    PutLocalHeader(items_.back(), name, pending_);
    written = pieces(
        [&](std::string_view piece) { return check(piece) && PutPiece(piece, pending_, Draft()); });
  }
  if (!written || given != size || given_crc != crc) {
    Refuse();
    return std::nullopt;
  }
  return items_.size() - 1;
}

std::string_view Writer::NameAt(std::size_t position) const { return NameOf(items_[position]); }

std::string_view Writer::NameOf(const Item& item) const {
  if (stream_) return ReadBack(item.offset + kLocalHeaderSize, item.name_size);
  return std::string_view(names_[item.name_at / kNameBlock])
      .substr(item.name_at % kNameBlock, item.name_size);
}

std::string_view Writer::ReadBack(std::uint64_t offset, std::size_t size) const {
  if (offset >= written_) {
    if (offset - written_ > pending_.size()) return {};
    return std::string_view(pending_).substr(offset - written_, size);
  }
  if (offset < window_at_ || offset + size > window_at_ + window_.size()) {
    // Only what is in the file already, which never changes.
    window_.resize(std::max<std::uint64_t>(size, std::min(kReadBackSize, written_ - offset)));
    window_.resize(stream_->ReadAt(offset, window_));
    window_at_ = offset;
    if (window_.size() < size) return {};
  }
  return std::string_view(window_).substr(offset - window_at_, size);
}

bool Writer::AddFile(std::string_view name, const File& source) {
  const std::optional<std::uint64_t> size = source.RegularSize();
  if (!size) return false;
  if (!fits_ || index_.Find(name) || !Admit(name, *size)) return true;
  std::string bytes(*size + 1, '\0');  // one byte more, to notice a file that is still growing
  if (source.ReadAt(0, bytes) != *size) return false;
  bytes.pop_back();
  Add(name, std::move(bytes));
  return true;
}

void Writer::Refuse() {
  fits_ = false;
  held_ = {};
  pending_ = {};
}

std::uint64_t Writer::size() const {
  return directory_offset_ + directory_size_ + EndRecordsSize(items_.size());
}

bool Writer::WriteTo(File& file) const {
  if (!fits_ || stream_) return false;
  const Sink sink = {file, nullptr};
  std::string pending;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (!PutEntry(items_[i], NameOf(items_[i]), held_[i], pending, sink)) return false;
  }
  return PutDirectory(pending, sink);
}

bool Writer::Finish() {
  if (!fits_ || !stream_) return false;
  const bool written = PutDirectory(pending_, Draft());
  Refuse();
  return written;
}

void Writer::PutLocalHeader(const Item& item, std::string_view name, std::string& pending) const {
  pending += kLocalHeaderSignature;
  PutSharedFields(pending, item);
  pending += name;
}

bool Writer::Sink::Write(std::string_view bytes) const {
  if (!offset) return file.Write(bytes);
  if (!file.WriteAt(*offset, bytes)) return false;
  *offset += bytes.size();
  return true;
}

// Small pieces gather into blocks, and large ones go to the file from where they are.
bool Writer::PutPiece(std::string_view piece, std::string& pending, const Sink& sink) {
  const auto flush = [&] {
    const bool written = sink.Write(pending);
    pending.clear();
    return written;
  };
  if (piece.size() < kBlockSize) {
    pending += piece;
  } else if (!flush() || !sink.Write(piece)) {
    return false;
  }
  return pending.size() < kBlockSize || flush();
}

bool Writer::PutEntry(const Item& item, std::string_view name,
                      const std::vector<std::string>& pieces, std::string& pending,
                      const Sink& sink) const {
  PutLocalHeader(item, name, pending);
  for (const std::string& piece : pieces) {
    if (!PutPiece(piece, pending, sink)) return false;
  }
  return true;
}

bool Writer::PutDirectory(std::string& pending, const Sink& sink) const {
  std::string name;  // a copy, since a name read back may lie in `pending`
  for (const Item& item : items_) {
    name = NameOf(item);
    if (name.size() != item.name_size) return false;
    pending += kCentralHeaderSignature;
    Put<std::uint16_t>(pending, kFormatVersion);
    PutSharedFields(pending, item);
    Put<std::uint16_t>(pending, 0);  // comment length
    Put<std::uint16_t>(pending, 0);  // disk
    Put<std::uint16_t>(pending, 0);  // internal attributes
    Put<std::uint32_t>(pending, kDosArchiveAttribute);
    Put<std::uint32_t>(pending, item.offset);
    if (!PutPiece(name, pending, sink)) return false;
  }
  PutEndRecords(pending);
  const bool written = sink.Write(pending);
  pending.clear();
  return written;
}

bool Writer::Admit(std::string_view name, std::uint64_t size) {
  if (!fits_) return false;
  const std::uint64_t headers = kLocalHeaderSize + kCentralHeaderSize + 2 * name.size();
  const std::uint64_t total =
      directory_offset_ + directory_size_ + headers + size + EndRecordsSize(items_.size() + 1);
  fits_ = name.size() <= kOverflow16 && total <= kOverflow32;
  return fits_;
}

void Writer::Enter(std::string_view name, std::uint64_t size, std::uint32_t crc) {
  // A name takes at most a sixteenth of a block, and each is in the archive twice. So the blocks
  // are at least half full, and below 4 GiB there are too few to overflow `name_at`.
  static_assert(kNameBlock >= 16 * kOverflow16);
  std::uint32_t name_at = 0;
  if (!stream_) {
    if (names_.empty() || names_.back().size() + name.size() > kNameBlock) {
      names_.emplace_back().reserve(kNameBlock);
    }
    name_at = static_cast<std::uint32_t>((names_.size() - 1) * kNameBlock + names_.back().size());
    names_.back() += name;
  }
  items_.push_back({name_at, static_cast<std::uint16_t>(name.size()),
                    static_cast<std::uint32_t>(size), crc, DosTimeNow(),
                    static_cast<std::uint32_t>(directory_offset_)});
  directory_offset_ += kLocalHeaderSize + name.size() + size;
  directory_size_ += kCentralHeaderSize + name.size();
  index_.Add(name);
}

// Converting to local time costs more than adding a small entry, so it is done once a second.
std::uint32_t Writer::DosTimeNow() {
  if (const std::time_t now = std::time(nullptr); now != second_) {
    second_ = now;
    dos_time_ = ToDosTime(LocalTime(now));
  }
  return dos_time_;
}

// The run of fields that the local and the central header have in common.
void Writer::PutSharedFields(std::string& out, const Item& item) const {
  Put<std::uint16_t>(out, kVersionForStored);
  Put<std::uint16_t>(out, kUtf8NameFlag);
  Put<std::uint16_t>(out, static_cast<std::uint16_t>(Method::kStored));
  Put<std::uint32_t>(out, item.dos_time);
  Put<std::uint32_t>(out, item.crc);
  Put<std::uint32_t>(out, item.size);  // compressed
  Put<std::uint32_t>(out, item.size);
  Put<std::uint16_t>(out, item.name_size);
  Put<std::uint16_t>(out, 0);  // extra field length
}

void Writer::PutEndRecords(std::string& out) const {
  const bool zip64 = NeedsZip64(items_.size());
  if (zip64) {
    out += kZip64EndSignature;
    Put<std::uint64_t>(out, kZip64EndSize - 12);  // what follows this field
    Put<std::uint16_t>(out, kFormatVersion);
    Put<std::uint16_t>(out, kVersionForZip64);
    Put<std::uint32_t>(out, 0);              // this disk
    Put<std::uint32_t>(out, 0);              // the directory's disk
    Put<std::uint64_t>(out, items_.size());  // on this disk
    Put<std::uint64_t>(out, items_.size());
    Put<std::uint64_t>(out, directory_size_);
    Put<std::uint64_t>(out, directory_offset_);

    out += kZip64LocatorSignature;
    Put<std::uint32_t>(out, 0);  // the disk of the record above
    Put<std::uint64_t>(out, directory_offset_ + directory_size_);
    Put<std::uint32_t>(out, 1);  // count of disks
  }
  const auto field = [zip64](std::uint64_t value) { return zip64 ? kOverflow32 : value; };
  out += kEndSignature;
  Put<std::uint16_t>(out, field(0));              // this disk
  Put<std::uint16_t>(out, field(0));              // the directory's disk
  Put<std::uint16_t>(out, field(items_.size()));  // on this disk
  Put<std::uint16_t>(out, field(items_.size()));
  Put<std::uint32_t>(out, field(directory_size_));
  Put<std::uint32_t>(out, field(directory_offset_));
  Put<std::uint16_t>(out, 0);  // comment length
}

}  // namespace ZYN::zip
