#pragma once

#include <cstdint>
#include <ctime>
#include <deque>
#include <string>
#include <string_view>

#include "zip/name_index.h"
#include "zip/os.h"

namespace ZYN::zip {

// Collects uncompressed entries in memory, and writes them as one archive in the order of adding.
class Writer {
 public:
  Writer() = default;
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  // Both ignore a name that is already taken. AddFile is false when the source cannot be read.
  void Add(std::string_view name, std::string bytes);
  bool AddFile(std::string_view name, const File& source);

  // False once an entry was refused because its name, or the archive, would outgrow the format's
  // 16-bit and 32-bit fields. Such an archive is incomplete and is never written.
  bool fits() const { return fits_; }

  // The count of bytes that WriteTo writes.
  std::uint64_t size() const;

  bool WriteTo(File& file) const;

 private:
  struct Item {
    std::string name;
    std::string bytes;
    std::uint32_t crc;
    std::uint32_t dos_time;
    std::uint32_t offset;
  };

  bool Admit(std::string_view name, std::uint64_t size);
  std::uint32_t DosTimeNow();
  static void PutSharedFields(std::string& out, const Item& item);
  void PutEndRecords(std::string& out) const;

  std::deque<Item> items_;  // never moves its elements, whose names `names_` points to
  NameIndex names_;
  std::uint64_t directory_offset_ = 0;
  std::uint64_t directory_size_ = 0;
  bool fits_ = true;
  std::time_t second_ = -1;  // the second that `dos_time_` stands for
  std::uint32_t dos_time_ = 0;
};

}  // namespace ZYN::zip
