#pragma once

#include <cstdint>
#include <ctime>
#include <deque>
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
  // Holds the entries.
  Writer() = default;
  // Writes them to `file`, which must outlive the writer; Finish completes the archive.
  explicit Writer(File& file) : stream_(&file) {}
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  // All ignore a name that is already taken. AddFile is false when the source cannot be read.
  void Add(std::string_view name, std::string bytes);
  // The entry's bytes are the pieces one after the other.
  void Add(std::string_view name, std::vector<std::string> pieces);
  bool AddFile(std::string_view name, const File& source);

  // False once an entry was refused because its name, or the archive, would outgrow the format's
  // 16-bit and 32-bit fields, once a write failed, or after Refuse. Such an archive is incomplete:
  // it takes no more entries, and is never completed.
  bool fits() const { return fits_; }

  // Takes no more entries, and lets go of those held.
  void Refuse();

  // The count of bytes in the whole archive.
  std::uint64_t size() const;

  // For a writer that holds its entries: writes the whole archive.
  bool WriteTo(File& file) const;
  // For one that writes them as they come: writes what they still lack, and nothing after that.
  bool Finish();

 private:
  struct Item {
    std::string name;
    std::uint32_t size;
    std::uint32_t crc;
    std::uint32_t dos_time;
    std::uint32_t offset;
  };

  bool Admit(std::string_view name, std::uint64_t size);
  std::uint32_t DosTimeNow();
  // Appends the entry to `pending`, or writes both to `file`. False if a write fails.
  static bool PutEntry(const Item& item, const std::vector<std::string>& pieces,
                       std::string& pending, File& file);
  bool PutDirectory(std::string& pending, File& file) const;
  static void PutSharedFields(std::string& out, const Item& item);
  void PutEndRecords(std::string& out) const;

  std::deque<Item> items_;  // never moves its elements, whose names `names_` points to
  // The pieces of each item, unless they were written at once.
  std::vector<std::vector<std::string>> held_;
  NameIndex names_;
  File* stream_ = nullptr;
  std::string pending_;  // what is yet to be written to `stream_`, less than a block
  std::uint64_t directory_offset_ = 0;
  std::uint64_t directory_size_ = 0;
  bool fits_ = true;
  std::time_t second_ = -1;  // the second that `dos_time_` stands for
  std::uint32_t dos_time_ = 0;
};

}  // namespace ZYN::zip
