#include "container/archive.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>

#include <google/protobuf/io/zero_copy_stream.h>
#include <zyn/exceptions.h>
#include <zyn/util.h>

#include "container/conversions.h"
#include "container/paths.h"
#include "zip/reader.h"
#include "zip/target.h"
#include "zip/writer.h"

namespace ZYN {
namespace {

namespace fs = std::filesystem;
using FileError = FileException::ErrorCodeEnum;

// The writer goes two folders deep. A thousand would be slow to make, and impossible to remove
// within a process's usual number of open files.
bool IsTooDeep(std::string_view name) {
  constexpr int kMaxDepth = 64;
  return std::count_if(name.begin(), name.end(), [](char c) { return c == '/' || c == '\\'; }) >
         kMaxDepth;
}

UTF8String NameOf(const zip::Entry& entry) { return UTF8String(entry.name); }

// Empty for a path with a zero in it, which the system would take for a shorter one.
fs::path NativePath(const UTF16String& path) {
  const UTF8String utf8(path);
  if (utf8.View().find('\0') != std::string_view::npos) return {};
  if (std::is_same_v<fs::path::value_type, char>) return utf8.View();
  return path.View();
}

[[noreturn]] void ThrowFileException(FileError code, const UTF16String& path) {
  FileException exception;
  exception.SetErrorCode(code);
  exception.SetFileName(path);
  throw exception;
}

zip::File OpenToRead(const UTF16String& path) {
  if (!IOUtil::IsFileExisted(path)) ThrowFileException(FileError::kNotFound, path);
  zip::File file = zip::File::Open(NativePath(path), zip::File::Mode::kRead);
  if (!file) ThrowFileException(FileError::kCannotOpen, path);
  return file;
}

// A new file, in folders made as needed. Nothing when the system refuses, or something is in the
// way: an earlier entry's file or folder, or a file where a folder should be.
std::optional<zip::File> MakeFile(const fs::path& destination) {
  std::error_code error;
  fs::create_directories(destination.parent_path(), error);
  if (error || fs::symlink_status(destination, error).type() != fs::file_type::not_found) {
    return std::nullopt;
  }
  zip::File file = zip::File::Open(destination, zip::File::Mode::kWriteOrCreate);
  return file ? std::optional(std::move(file)) : std::nullopt;
}

// Leaves the file empty unless all of the entry arrives.
zip::Verdict Copy(zip::Reader& reader, const zip::Entry& entry, zip::File& file) {
  const std::unique_ptr<zip::EntryStream> stream = reader.Open(entry);
  const zip::Verdict verdict =
      stream && stream->CopyTo(file) ? stream->Finish() : zip::Verdict::kUnreadable;
  if (verdict == zip::Verdict::kUnreadable) static_cast<void>(file.Resize(0));
  return file.Close() ? verdict : zip::Verdict::kUnreadable;
}

}  // namespace

class ZYNXArchiveRecord::Input final : public google::protobuf::io::ZeroCopyInputStream {
 public:
  explicit Input(zip::EntryStream& stream) : stream_(stream) {}

  bool Next(const void** data, int* size) override {
    const std::span<const char> block = stream_.Next();
    *data = block.data();
    *size = static_cast<int>(block.size());
    return !block.empty();
  }

  void BackUp(int count) override { stream_.BackUp(static_cast<std::size_t>(count)); }

  bool Skip(int count) override {
    for (auto left = static_cast<std::size_t>(count); left > 0;) {
      const std::span<const char> block = stream_.Next();
      if (block.empty()) return false;
      if (block.size() > left) {
        stream_.BackUp(block.size() - left);
        return true;
      }
      left -= block.size();
    }
    return true;
  }

  std::int64_t ByteCount() const override { return static_cast<std::int64_t>(stream_.ByteCount()); }

 private:
  zip::EntryStream& stream_;
};

ZYNXArchiveRecord::ZYNXArchiveRecord(ZYNXArchive& archive, const zip::Entry& entry)
    : archive_(archive), entry_(entry) {}

ZYNXArchiveRecord::~ZYNXArchiveRecord() = default;

std::istream* ZYNXArchiveRecord::GetStream() { return Open() ? &stream_->stream() : nullptr; }

google::protobuf::io::ZeroCopyInputStream* ZYNXArchiveRecord::GetInput() {
  if (!Open()) return nullptr;
  if (!input_) input_ = std::make_unique<Input>(*stream_);
  return input_.get();
}

bool ZYNXArchiveRecord::Open() {
  if (!stream_) stream_ = archive_.reader_->Open(entry_);
  return stream_ != nullptr;
}

bool ZYNXArchiveRecord::Finish() {
  if (!Open()) return false;
  const zip::Verdict verdict = stream_->Finish();
  if (verdict == zip::Verdict::kWrongCrc && !std::exchange(damage_reported_, true)) {
    archive_.Report(ArchiveProblem::kEntryDamaged, NameOf(entry_));
  }
  return verdict != zip::Verdict::kUnreadable;
}

ZYNXArchive::ZYNXArchive(const UTF16String& path, bool read_only, ProblemHandler on_problem)
    : path_(path), on_problem_(std::move(on_problem)) {
  if (read_only) {
    reader_ = std::make_unique<zip::Reader>(OpenToRead(path));
  } else {
    target_ = zip::Target::Claim(NativePath(path));
    if (!target_) ThrowFileException(FileError::kCannotOpen, path);
  }
}

ZYNXArchive ZYNXArchive::ForRecord(const UTF16String& path, const UTF8String& record_name) {
  return ZYNXArchive(path, OnlyRecord{record_name.View()});
}

ZYNXArchive::ZYNXArchive(const UTF16String& path, OnlyRecord only)
    : path_(path), reader_(std::make_unique<zip::Reader>(OpenToRead(path), only.name)) {}

ZYNXArchive::~ZYNXArchive() {
  if (reader_ || WriteOut()) return;
  // Tidy up first: the handler may look at the path, or need the memory.
  target_.reset();
  try {
    Report(ArchiveProblem::kNotWritten, UTF8String(path_));
  } catch (...) {
    // There is nobody left to tell.
  }
}

std::optional<std::size_t> ZYNXArchive::AddRecord(std::string bytes,
                                                  const std::string& record_name) {
  if (!target_ || record_name.empty()) return std::nullopt;
  const std::optional<std::size_t> entry = target_->archive().Add(record_name, std::move(bytes));
  DropFailedTarget();
  return entry;
}

std::optional<std::size_t> ZYNXArchive::AddRecord(std::vector<std::string> pieces,
                                                  const std::string& record_name) {
  if (!target_ || record_name.empty()) return std::nullopt;
  const std::optional<std::size_t> entry = target_->archive().Add(record_name, std::move(pieces));
  DropFailedTarget();
  return entry;
}

std::optional<std::size_t> ZYNXArchive::AddRecord(const RecordWriter& write,
                                                  const std::string& record_name) {
  if (!target_ || record_name.empty()) return std::nullopt;
  const std::optional<std::size_t> entry = target_->archive().Add(record_name, write);
  DropFailedTarget();
  return entry;
}

std::string_view ZYNXArchive::RecordName(std::size_t entry) {
  return target_ ? target_->archive().NameAt(entry) : std::string_view();
}

void ZYNXArchive::AddFile(const UTF16String& source_path, const UTF16String& entry_name) {
  if (reader_ || entry_name.IsEmpty()) return;
  // The path is checked first so that a pipe or device is not even opened, which could be noticed
  // at its other end. The path may change before the open, so the open must not wait for a pipe's
  // writer, which would hold the export; what is copied is decided by the file that was opened.
  if (IOUtil::IsFileExisted(source_path)) {
    const zip::File source =
        zip::File::Open(NativePath(source_path), zip::File::Mode::kReadWithoutWaiting);
    // Once the container has failed, a source is still worth telling about if it cannot be read.
    bool read = source && source.RegularSize();
    if (read && target_) {
      read = target_->archive().AddFile(UTF8String(entry_name).View(), source);
      DropFailedTarget();
    }
    if (read) return;
    AssertOption::IsAssertEnabled();
  }
  Report(ArchiveProblem::kSourceMissing, UTF8String(source_path));
}

void ZYNXArchive::Abandon() noexcept { target_.reset(); }

std::unique_ptr<ZYNXArchiveRecord> ZYNXArchive::OpenRecord(const UTF8String& record_name) {
  const zip::Entry* entry = reader_ ? reader_->Find(record_name.View()) : nullptr;
  if (entry == nullptr) return nullptr;
  return std::unique_ptr<ZYNXArchiveRecord>(new ZYNXArchiveRecord(*this, *entry));
}

UTF16String ZYNXArchive::ExtractReferenceFiles() {
  if (!reader_) return {};
  const zip::Directory& directory = reader_->directory();
  // Side files come last, so they are the first to go missing.
  if (directory.cut_short) Report(ArchiveProblem::kEntryUnreadable, UTF8String(path_));

  const UTF8String extension_data(ExtDataFileRefsFolder());
  const UTF8String textures(TextureFileRefsFolder());
  UTF16String folder;
  try {
    for (const zip::Entry& entry : directory.entries) {
      const std::string& name = entry.name;
      if (!name.starts_with(extension_data.View()) && !name.starts_with(textures.View())) continue;
      if (name.ends_with('/') || name.ends_with('\\')) continue;  // a folder
      if (folder.IsEmpty()) folder = IOUtil::ZYNTempFolderPath();
      Extract(entry, folder);
    }
  } catch (...) {
    if (!folder.IsEmpty()) IOUtil::RemoveAll(UTF8String(folder));
    throw;
  }
  return folder;
}

// Once an entry is lost, the rest is not worth writing, and the draft not worth its disk space.
void ZYNXArchive::DropFailedTarget() noexcept {
  if (!target_->archive().fits()) target_.reset();
}

bool ZYNXArchive::WriteOut() noexcept {
  try {
    if (!target_) return false;
    if (target_->Commit()) return true;
    AssertOption::IsAssertEnabled();
  } catch (...) {
    // Out of memory, most likely: a failure like any other.
  }
  return false;
}

void ZYNXArchive::Extract(const zip::Entry& entry, const UTF16String& folder) {
  const UTF8String name = NameOf(entry);
  if (!StaysInsideFolder(entry.name) || IsTooDeep(entry.name)) {
    return Report(ArchiveProblem::kEntryUnreadable, name);
  }
  // With U+FFFD for ill-formed UTF-8, slashes for backslashes and no "." or "..", two names can
  // land on one file. MakeFile then keeps the first.
  const fs::path relative = NativePath(NormalizeEntryPath(UTF16String(name)));
  std::optional<zip::File> file = MakeFile(NativePath(folder) / relative.lexically_normal());
  if (!file) return Report(ArchiveProblem::kEntryNotExtracted, name);
  const zip::Verdict verdict = Copy(*reader_, entry, *file);
  if (verdict == zip::Verdict::kUnreadable) Report(ArchiveProblem::kEntryUnreadable, name);
  if (verdict == zip::Verdict::kWrongCrc) Report(ArchiveProblem::kEntryDamaged, name);
}

void ZYNXArchive::Report(ArchiveProblem problem, const UTF8String& subject) const {
  if (on_problem_) on_problem_(problem, subject);
}

}  // namespace ZYN
