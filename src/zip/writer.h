#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zip/name_index.h"
#include "zip/os.h"

namespace ZYN::zip {

// Makes an archive of uncompressed entries, in the order of adding. Either it writes each entry to
// its file as soon as the entry is added, or it holds them all in memory until WriteTo.
class Writer {
 public:
  // Hands each piece of an entry to `put`, which is false once the entry cannot take it. False if
  // that or anything else fails. Called twice, it must give the same pieces.
  using Pieces = std::function<bool(const std::function<bool(std::string_view)>& put)>;

  // Holds the entries.
  Writer();
  // Writes them to `file` from its start, at offsets, and reads their names back from it when it
  // needs them, so the file must be open for reading too, and outlive the writer. Finish completes
  // the archive.
  explicit Writer(File& file);
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  // All ignore a name that is already taken. The Adds return the position of the entry of that
  // name, new or earlier, and nothing when they took none. AddFile is false when the source cannot
  // be read.
  [[nodiscard]] std::optional<std::size_t> Add(std::string_view name, std::string bytes);
  // The entry's bytes are the pieces one after the other.
  [[nodiscard]] std::optional<std::size_t> Add(std::string_view name,
                                               std::vector<std::string> pieces);
  // Asks for the pieces once to learn their size and CRC-32, and once more as they are written, so
  // that they never need to be all in memory at once, except where the writer holds its entries.
  // Takes nothing when the first round fails, and spoils the archive when the second one does, or
  // when the writer fails during either.
  [[nodiscard]] std::optional<std::size_t> Add(std::string_view name, const Pieces& pieces);
  // Where the writer writes its entries at once, the source goes in blocks. One that ends anywhere
  // but at the size it had at first, or whose size or times are not those it had at first once it
  // is read, counts as unreadable, and leaves the archive as it was.
  [[nodiscard]] bool AddFile(std::string_view name, const File& source);

  // The name of the entry at a position that an Add returned, valid until the writer is used again.
  // Empty if it cannot be read back, and a read that fails spoils the archive.
  [[nodiscard]] std::string_view NameAt(std::size_t position);

  // False once an entry was refused because its name, or the archive, would outgrow the format's
  // 16-bit and 32-bit fields, once a write or a read back failed, or after Refuse. Such an archive
  // is incomplete: it takes no more entries, and is never completed.
  [[nodiscard]] bool fits() const { return fits_; }

  // Takes no more entries, and lets go of those held.
  void Refuse();

  // The count of bytes in the whole archive.
  [[nodiscard]] std::uint64_t size() const;

  // For a writer that holds its entries: writes the whole archive.
  [[nodiscard]] bool WriteTo(File& file);
  // For one that writes them as they come: writes what they still lack, and nothing after that.
  [[nodiscard]] bool Finish();

 private:
  // Where the bytes go: on from the last write, or at `offset`, which counts them.
  struct Sink {
    File& file;
    std::uint64_t* offset;
    [[nodiscard]] bool Write(std::string_view bytes) const;
  };
  Sink Draft() { return {*stream_, &written_}; }

  // Whether to store the entry. One that does not fit spoils the archive.
  [[nodiscard]] bool Admit(std::string_view name, std::uint64_t size);
  // Lists an admitted entry, whose position is the last, and returns its local header.
  std::string Enter(std::string_view name, std::uint64_t size, std::uint32_t crc);
  std::uint32_t DosTimeNow();
  // For one that writes its entries at once: copies the source in blocks, and lists it as the last
  // entry. False, leaving the archive as it was, when the source ends anywhere but at the size it
  // had `before`, or its state then differs from that. Blind to a write that moves neither: one
  // within a tick of the file system's clock, or one through a shared memory mapping, which tmpfs
  // never dates and ext4 does not for pages already dirty. Such an entry is stored part old, part
  // new, under a CRC of what was read, so the source must not be written while it is copied.
  [[nodiscard]] bool CopyIn(std::string_view name, const File& source, const File::State& before);
  // Puts the bytes over those written at `offset`, in the file or in what is still pending. False
  // if a write fails.
  [[nodiscard]] bool Overwrite(std::uint64_t offset, std::string_view bytes);
  // Forgets what was written from `offset` on, which the file then no longer holds. False if it
  // cannot be cut.
  [[nodiscard]] bool CutBack(std::uint64_t offset);
  // Appends the piece to `pending`, or writes both. False if a write fails.
  [[nodiscard]] static bool PutPiece(std::string_view piece, std::string& pending,
                                     const Sink& sink);
  [[nodiscard]] bool PutDirectory(std::string& pending, const Sink& sink);
  // The local header of the entry at a position, with its name. Empty if it cannot be read back.
  [[nodiscard]] std::string_view LocalHeaderAt(std::size_t position);
  // The bytes of the file at `offset`, from the file or from what is still pending. Shorter if
  // they cannot be read; a read that fails spoils the archive.
  [[nodiscard]] std::string_view ReadBack(std::uint64_t offset, std::size_t size);
  void PutEndRecords(std::string& out) const;

  // The central directory repeats what the local headers say, so they are all the writer keeps of
  // an entry: where it holds its entries, as their first pieces, and otherwise in its file, from
  // which they are read back when needed.
  std::deque<std::uint32_t> offsets_;  // of each entry's local header
  // The local header and the bytes of each entry, unless they were written at once.
  std::vector<std::vector<std::string>> held_;
  NameIndex index_;
  File* stream_ = nullptr;
  std::string pending_;        // what is yet to be written to `stream_`, less than a block
  std::uint64_t written_ = 0;  // to `stream_`
  // The bytes of the file from `window_at_` on, as last read back.
  std::string window_;
  std::uint64_t window_at_ = 0;
  std::uint64_t directory_offset_ = 0;
  std::uint64_t directory_size_ = 0;
  bool fits_ = true;
  std::time_t second_ = -1;  // the second that `dos_time_` stands for
  std::uint32_t dos_time_ = 0;
};

}  // namespace ZYN::zip
