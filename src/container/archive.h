#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <zyn/strings.h>

namespace google::protobuf::io {
class ZeroCopyInputStream;
}

namespace ZYN {

namespace zip {
struct Entry;
class EntryStream;
class Reader;
class Target;
}  // namespace zip

// Data that a container lost, or cannot vouch for. Each problem comes with a subject.
enum class ArchiveProblem {
  // A side file was refused for its name, which leads out of the folder or too deep into it, or was
  // not extracted whole, which leaves its file empty. Subject: the entry's name, or the container's
  // path when its directory breaks off and the names are lost too.
  kEntryUnreadable,
  // A side file got no file of its own: the system would not make it or its folders, or an earlier
  // entry is already there. Subject: the entry's name.
  kEntryNotExtracted,
  // A record or side file has the wrong CRC-32; it is still delivered. Subject: the entry's name.
  kEntryDamaged,
  // The source given to AddFile is gone or unreadable. Subject: the source's path.
  kSourceMissing,
  // Write-out failed or was abandoned. Subject: the container's path.
  kNotWritten,
};

class ZYNXArchive;

// One entry of a read-only container. Must be destroyed before the container.
class ZYNXArchiveRecord {
 public:
  ZYNXArchiveRecord(const ZYNXArchiveRecord&) = delete;
  ZYNXArchiveRecord& operator=(const ZYNXArchiveRecord&) = delete;
  ~ZYNXArchiveRecord();

  // The decoded bytes, read from the file block by block. The record owns the stream. Null when
  // the entry cannot be read, and while another record has the same entry's stream open.
  //
  // Corrupt data ends the stream early, so trust nothing read from it until Finish agrees.
  std::istream* GetStream();

  // The same bytes, for a parser: the blocks as they are read or decoded, without a copy. Shares
  // its position with GetStream's, and is null when that is.
  google::protobuf::io::ZeroCopyInputStream* GetInput();

  // Reads what is left. False unless the entry decoded to exactly the size it declares. A wrong
  // CRC-32 does not make it false, but is reported, once.
  bool Finish();

 private:
  friend class ZYNXArchive;
  class Input;
  ZYNXArchiveRecord(ZYNXArchive& archive, const zip::Entry& entry);

  // Whether the entry has a stream.
  bool Open();

  ZYNXArchive& archive_;
  const zip::Entry& entry_;
  std::unique_ptr<zip::EntryStream> stream_;
  std::unique_ptr<Input> input_;
  bool damage_reported_ = false;
};

// A ZYNX file: a ZIP archive of records and side files. A writable container writes each entry as
// it comes into a draft beside its path, and puts the draft in place when it is destroyed; a
// read-only one reads entries on demand. The operations of the other mode do nothing. For one
// thread at a time.
class ZYNXArchive {
 public:
  // What the handler throws reaches the caller of the operation, except from the destructor.
  using ProblemHandler = std::function<void(ArchiveProblem, const UTF8String& subject)>;

  // Throws FileException when a file to read is missing, or the path cannot be opened. A file
  // that is no ZIP archive reads as a container without entries. A file to write is created empty
  // if there is none, and otherwise left alone until write-out.
  ZYNXArchive(const UTF16String& path, bool read_only, ProblemHandler on_problem = {});
  // A read-only container that knows only the first entry of this name, for a caller that wants no
  // other: the rest of the directory is neither kept nor indexed. Throws as above.
  static ZYNXArchive ForRecord(const UTF16String& path, const UTF8String& record_name);
  ZYNXArchive(const ZYNXArchive&) = delete;
  ZYNXArchive& operator=(const ZYNXArchive&) = delete;

  // Completes a writable container. If that fails, or any write before it did, or the container
  // would reach 4 GiB, an earlier file stays as it was, no new one is left, and kNotWritten is
  // reported. Never throws.
  ~ZYNXArchive();

  // All ignore a name that is empty or already taken. The bytes, and the source file, are written
  // at once, except where the path must be written in place: there they wait in memory. After a
  // failure, nothing more is written. AddRecord returns the entry of that name, new or earlier, for
  // RecordName; nothing when the container took none.
  [[nodiscard]] std::optional<std::size_t> AddRecord(std::string bytes,
                                                     const std::string& record_name);
  // The record's bytes are the pieces one after the other.
  [[nodiscard]] std::optional<std::size_t> AddRecord(std::vector<std::string> pieces,
                                                     const std::string& record_name);
  // `write` hands the pieces to the function it is given, and is called twice: once to measure the
  // record and once to store it, so that the whole record need not be in memory. When `write`
  // fails, the container takes nothing, and fails if that was its own failure, or the second call.
  using RecordWriter = std::function<bool(const std::function<bool(std::string_view)>& put)>;
  [[nodiscard]] std::optional<std::size_t> AddRecord(const RecordWriter& write,
                                                     const std::string& record_name);
  // A source that cannot be read is reported, after a failure too.
  void AddFile(const UTF16String& source_path, const UTF16String& entry_name);

  // The name of an entry that AddRecord returned, valid until the container is used again. Empty
  // once the container has failed; a name that cannot be read back from the draft fails it.
  [[nodiscard]] std::string_view RecordName(std::size_t entry);

  // Makes the destructor act as after a failed write-out, and removes the draft at once.
  void Abandon() noexcept;

  // Null when no entry has exactly this name. Of several, the first is found.
  std::unique_ptr<ZYNXArchiveRecord> OpenRecord(const UTF8String& record_name);

  // Copies the side files into a new temporary folder, which the caller must remove. Returns the
  // empty string, and makes no folder, when there are none. Backslashes in names separate folders
  // as slashes do, and ill-formed UTF-8 is stored as U+FFFD. Of entries that land on one file, the
  // first counts. An entry that gets no file is skipped, and one that cannot be read leaves an
  // empty file. Throws Boost.Filesystem's error only when the temporary folder cannot be made;
  // after any exception, the handler's among them, the folder is gone.
  UTF16String ExtractReferenceFiles();

 private:
  friend class ZYNXArchiveRecord;
  struct OnlyRecord {
    std::string_view name;
  };

  ZYNXArchive(const UTF16String& path, OnlyRecord only);

  void DropFailedTarget() noexcept;
  [[nodiscard]] bool WriteOut() noexcept;
  void Extract(const zip::Entry& entry, const UTF16String& folder);
  void Report(ArchiveProblem problem, const UTF8String& subject) const;

  UTF16String path_;
  ProblemHandler on_problem_;
  std::unique_ptr<zip::Reader> reader_;  // read-only containers
  std::unique_ptr<zip::Target> target_;  // writable containers, until abandoned or failed
};

}  // namespace ZYN
