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
  std::string header = Enter(name, size, crc);
  if (!fits_) return std::nullopt;
  if (!stream_) {
    pieces.insert(pieces.begin(), std::move(header));
    held_.push_back(std::move(pieces));
    return offsets_.size() - 1;
  }
  const bool written = PutPiece(header, pending_, Draft()) &&
                       std::all_of(pieces.begin(), pieces.end(), [this](const std::string& piece) {
                         return PutPiece(piece, pending_, Draft());
                       });
  if (!written) {
    Refuse();
    return std::nullopt;
  }
  return offsets_.size() - 1;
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
  // A writer that failed meanwhile admits nothing.
  if (!measured || !Admit(name, size)) return std::nullopt;
  std::string header = Enter(name, size, crc);
  if (!fits_) return std::nullopt;

  // The second round must give what the first one promised.
  std::uint64_t given = 0;
  std::uint32_t given_crc = 0;
  const auto check = [&](std::string_view piece) {
    given += piece.size();
    given_crc = Crc32(piece, given_crc);
    return fits_ && given <= size;
  };
  bool written = false;
  if (!stream_) {
    std::vector<std::string> held;
    held.push_back(std::move(header));
    written = pieces([&](std::string_view piece) {
      held.emplace_back(piece);
      return check(piece);
    });
    held_.push_back(std::move(held));
  } else {
    written = PutPiece(header, pending_, Draft()) && pieces([&](std::string_view piece) {
                return check(piece) && PutPiece(piece, pending_, Draft());
              });
  }
  if (!written || !fits_ || given != size || given_crc != crc) {
    Refuse();
    return std::nullopt;
  }
  return offsets_.size() - 1;
}

std::string_view Writer::NameAt(std::size_t position) {
  const std::string_view header = LocalHeaderAt(position);
  return header.empty() ? header : header.substr(kLocalHeaderSize);
}

bool Writer::AddFile(std::string_view name, const File& source) {
  const std::optional<File::State> before = source.RegularState();
  if (!before) return false;
  const std::uint64_t size = before->size;
  if (!fits_ || index_.Find(name) || !Admit(name, size)) return true;
  if (stream_) return CopyIn(name, source, *before);
  std::string bytes(size + 1, '\0');  // one byte more, to notice a file that is still growing
  if (source.ReadAt(0, bytes) != size || source.RegularState() != before) return false;
  bytes.pop_back();
  static_cast<void>(Add(name, std::move(bytes)));  // a failure spoils the archive
  return true;
}

// The header goes first without its CRC-32, and again once the bytes are all there. Until then the
// entry is not listed, so that a source which changes in the meantime is simply taken back.
bool Writer::CopyIn(std::string_view name, const File& source, const File::State& before) {
  const std::uint64_t size = before.size;
  const std::uint64_t at = directory_offset_;
  bool written = PutPiece(std::string(kLocalHeaderSize + name.size(), '\0'), pending_, Draft());
  std::string block(std::min<std::uint64_t>(size, kBlockSize), '\0');
  std::uint64_t copied = 0;
  std::uint32_t crc = 0;
  while (written && copied < size) {
    const std::size_t want = std::min<std::uint64_t>(block.size(), size - copied);
    const std::string_view piece(block.data(), source.ReadAt(copied, {block.data(), want}));
    if (piece.size() != want) break;
    crc = Crc32(piece, crc);
    written = PutPiece(piece, pending_, Draft());
    copied += want;
  }
  if (!written) {
    Refuse();
    return true;
  }
  char past_end = 0;  // to notice a file that is still growing
  if (copied != size || source.ReadAt(size, {&past_end, 1}) != 0 ||
      source.RegularState() != before) {
    if (!CutBack(at)) Refuse();
    return false;
  }
  // Listing it may read earlier names back, which can fail too.
  const std::string header = Enter(name, size, crc);
  if (!fits_ || !Overwrite(at, header)) Refuse();
  return true;
}

bool Writer::Overwrite(std::uint64_t offset, std::string_view bytes) {
  if (offset < written_) {
    const std::string_view in_file = bytes.substr(0, written_ - offset);
    if (!stream_->WriteAt(offset, in_file)) return false;
    window_.clear();  // it may hold what was there
    bytes.remove_prefix(in_file.size());
    offset = written_;
  }
  pending_.replace(offset - written_, bytes.size(), bytes);
  return true;
}

bool Writer::CutBack(std::uint64_t offset) {
  if (offset >= written_) {
    pending_.resize(offset - written_);
    return true;
  }
  pending_.clear();
  written_ = offset;
  return stream_->Resize(offset);
}

void Writer::Refuse() {
  fits_ = false;
  held_ = {};
  pending_ = {};
}

std::uint64_t Writer::size() const {
  return directory_offset_ + directory_size_ + EndRecordsSize(offsets_.size());
}

bool Writer::WriteTo(File& file) {
  if (!fits_ || stream_) return false;
  const Sink sink = {file, nullptr};
  std::string pending;
  for (const std::vector<std::string>& pieces : held_) {
    for (const std::string& piece : pieces) {
      if (!PutPiece(piece, pending, sink)) return false;
    }
  }
  return PutDirectory(pending, sink);
}

bool Writer::Finish() {
  if (!fits_ || !stream_) return false;
  const bool written = PutDirectory(pending_, Draft());
  Refuse();
  return written;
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

// A central header is a local one with a few more fields.
bool Writer::PutDirectory(std::string& pending, const Sink& sink) {
  std::string local;  // a copy, since one read back may lie in `pending`
  std::string central;
  for (std::size_t i = 0; i < offsets_.size(); ++i) {
    local = LocalHeaderAt(i);
    if (local.empty()) return false;
    central = kCentralHeaderSignature;
    Put<std::uint16_t>(central, kFormatVersion);
    central.append(local, kLocalHeaderSignature.size(),
                   kLocalHeaderSize - kLocalHeaderSignature.size());
    Put<std::uint16_t>(central, 0);  // comment length
    Put<std::uint16_t>(central, 0);  // disk
    Put<std::uint16_t>(central, 0);  // internal attributes
    Put<std::uint32_t>(central, kDosArchiveAttribute);
    Put<std::uint32_t>(central, offsets_[i]);
    central.append(local, kLocalHeaderSize);
    if (!PutPiece(central, pending, sink)) return false;
  }
  PutEndRecords(pending);
  const bool written = sink.Write(pending);
  pending.clear();
  return written;
}

std::string_view Writer::LocalHeaderAt(std::size_t position) {
  constexpr std::size_t kNameSizeAt = 26;
  if (!stream_) return held_[position].front();
  const std::uint64_t offset = offsets_[position];
  const std::string_view fixed = ReadBack(offset, kLocalHeaderSize);
  if (fixed.size() != kLocalHeaderSize) return {};
  const std::size_t size = kLocalHeaderSize + Get<std::uint16_t>(&fixed[kNameSizeAt]);
  const std::string_view header = ReadBack(offset, size);
  return header.size() == size ? header : std::string_view();
}

std::string_view Writer::ReadBack(std::uint64_t offset, std::size_t size) {
  if (offset >= written_) {
    if (offset - written_ > pending_.size()) return {};
    const std::string_view pending = pending_;
    return pending.substr(offset - written_, size);
  }
  if (offset < window_at_ || offset + size > window_at_ + window_.size()) {
    // Only what is in the file already, which never changes.
    window_.resize(std::max<std::uint64_t>(size, std::min(kReadBackSize, written_ - offset)));
    window_at_ = offset;
    if (stream_->ReadAt(offset, window_) != window_.size()) {
      window_.clear();
      Refuse();
      return {};
    }
  }
  const std::string_view window = window_;
  return window.substr(offset - window_at_, size);
}

bool Writer::Admit(std::string_view name, std::uint64_t size) {
  if (!fits_) return false;
  const std::uint64_t headers = kLocalHeaderSize + kCentralHeaderSize + 2 * name.size();
  const std::uint64_t total =
      directory_offset_ + directory_size_ + headers + size + EndRecordsSize(offsets_.size() + 1);
  fits_ = name.size() <= kOverflow16 && total <= kOverflow32;
  return fits_;
}

std::string Writer::Enter(std::string_view name, std::uint64_t size, std::uint32_t crc) {
  std::string header(kLocalHeaderSignature);
  Put<std::uint16_t>(header, kVersionForStored);
  Put<std::uint16_t>(header, kUtf8NameFlag);
  Put<std::uint16_t>(header, static_cast<std::uint16_t>(Method::kStored));
  Put<std::uint32_t>(header, DosTimeNow());
  Put<std::uint32_t>(header, crc);
  Put<std::uint32_t>(header, size);  // compressed
  Put<std::uint32_t>(header, size);
  Put<std::uint16_t>(header, name.size());
  Put<std::uint16_t>(header, 0);  // extra field length
  header += name;

  offsets_.push_back(static_cast<std::uint32_t>(directory_offset_));
  directory_offset_ += kLocalHeaderSize + name.size() + size;
  directory_size_ += kCentralHeaderSize + name.size();
  index_.Add(name);
  return header;
}

// Converting to local time costs more than adding a small entry, so it is done once a second.
std::uint32_t Writer::DosTimeNow() {
  if (const std::time_t now = std::time(nullptr); now != second_) {
    second_ = now;
    dos_time_ = ToDosTime(LocalTime(now));
  }
  return dos_time_;
}

void Writer::PutEndRecords(std::string& out) const {
  const bool zip64 = NeedsZip64(offsets_.size());
  if (zip64) {
    out += kZip64EndSignature;
    Put<std::uint64_t>(out, kZip64EndSize - 12);  // what follows this field
    Put<std::uint16_t>(out, kFormatVersion);
    Put<std::uint16_t>(out, kVersionForZip64);
    Put<std::uint32_t>(out, 0);                // this disk
    Put<std::uint32_t>(out, 0);                // the directory's disk
    Put<std::uint64_t>(out, offsets_.size());  // on this disk
    Put<std::uint64_t>(out, offsets_.size());
    Put<std::uint64_t>(out, directory_size_);
    Put<std::uint64_t>(out, directory_offset_);

    out += kZip64LocatorSignature;
    Put<std::uint32_t>(out, 0);  // the disk of the record above
    Put<std::uint64_t>(out, directory_offset_ + directory_size_);
    Put<std::uint32_t>(out, 1);  // count of disks
  }
  const auto field = [zip64](std::uint64_t value) { return zip64 ? kOverflow32 : value; };
  out += kEndSignature;
  Put<std::uint16_t>(out, field(0));                // this disk
  Put<std::uint16_t>(out, field(0));                // the directory's disk
  Put<std::uint16_t>(out, field(offsets_.size()));  // on this disk
  Put<std::uint16_t>(out, field(offsets_.size()));
  Put<std::uint32_t>(out, field(directory_size_));
  Put<std::uint32_t>(out, field(directory_offset_));
  Put<std::uint16_t>(out, 0);  // comment length
}

}  // namespace ZYN::zip
