#include "zip/target.h"

#include <cstdint>
#include <string>
#include <system_error>
#include <utility>

#include <zyn/keyed_hash.h>

#include "zip/os.h"

namespace ZYN::zip {
namespace {

namespace fs = std::filesystem;

// Empty when a link leads nowhere.
fs::path FollowLinks(const fs::path& path) {
  std::error_code error;
  return fs::is_symlink(path, error) ? fs::canonical(path, error) : path;
}

bool Overwrite(File& file, std::uint64_t old_size, Writer& archive) {
  if (!file.Reserve(archive.size())) {
    static_cast<void>(file.Resize(old_size));  // the earlier content is whole either way
    return false;
  }
  return archive.WriteTo(file) && file.Resize(archive.size()) && file.Sync() && file.Close();
}

}  // namespace

// A file under a random name, removed unless it has been renamed.
class Target::Draft {
 public:
  Draft(const fs::path& folder, const File& model) : file_(Create(folder, model, path_)) {}

  ~Draft() {
    static_cast<void>(file_.Close());
    std::error_code ignored;
    if (exists_) fs::remove(path_, ignored);
  }

  File& file() { return file_; }

  bool Replace(const fs::path& path) {
    exists_ = !(file_.Sync() && file_.Close() && RenameOver(path_, path));
    return !exists_;
  }

 private:
  // Names of 64 random bits clash only where something replays them, so a few attempts are plenty.
  static constexpr int kNameAttempts = 16;

  // Under a name that nothing had: creating the file fails where the name is taken, which then
  // gives way to another. Sets `path` to the name last tried.
  static File Create(const fs::path& folder, const File& model, fs::path& path) {
    for (int attempt = 1;; ++attempt) {
      path = folder / RandomName();
      File file = File::CreateLike(path, model);
      if (file || file.error() != std::errc::file_exists || attempt == kNameAttempts) return file;
    }
  }

  // Digits, not derived from the target's name, which may already be as long as a name can be.
  static std::string RandomName() {
    std::uint64_t bits = 0;
    FillRandom({&bits, 1});
    return std::to_string(bits >> 32) + std::to_string(bits & 0xFFFFFFFF) + ".tmp";
  }

  fs::path path_;  // before the file, which sets it
  File file_;
  bool exists_ = static_cast<bool>(file_);
};

std::unique_ptr<Target> Target::Claim(const fs::path& path) {
  std::error_code error;
  std::unique_ptr<Target> target(new Target(fs::absolute(path, error)));
  if (error || !target->CreateIfMissing()) return nullptr;
  // A pipe is not opened on trial: its other end would notice.
  const fs::file_status status = fs::status(path, error);
  if (fs::is_directory(status)) return nullptr;
  const bool regular = fs::is_regular_file(status);
  if (regular && !File::Open(path, File::Mode::kRead)) return nullptr;
  target->Prepare(regular);
  return target;
}

Target::Target(fs::path path) : path_(std::move(path)) {}

Target::~Target() {
  archive_.reset();
  draft_.reset();
  // A file that someone else has filled in the meantime is theirs.
  std::error_code error;
  if (!placeholder_.empty() && fs::file_size(placeholder_, error) == 0) {
    fs::remove(placeholder_, error);
  }
}

// In place, the entries wait in memory, lest a failure spoil the earlier file; into a draft, they
// go at once. A file that may not be written takes none.
void Target::Prepare(bool regular) {
  archive_ = std::make_unique<Writer>();
  if (!regular) return;
  const File earlier = File::Open(path_, File::Mode::kWrite);
  resolved_ = FollowLinks(path_);
  if (!earlier || resolved_.empty()) {
    archive_->Refuse();
    return;
  }
  if (!earlier.RegularSize()) return;
  auto draft = std::make_unique<Draft>(resolved_.parent_path(), earlier);
  if (draft->file()) {
    draft_ = std::move(draft);
    archive_ = std::make_unique<Writer>(draft_->file());
    return;
  }
  const std::error_code error = draft->file().error();
  const bool forbidden =
      error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
  if (!forbidden) archive_->Refuse();  // in place only where the folder forbids a new file
}

bool Target::Commit() {
  if (!archive_->fits()) return false;
  if (draft_) return archive_->Finish() && draft_->Replace(resolved_);
  if (!CreateIfMissing()) return false;
  File earlier = File::Open(path_, File::Mode::kWrite);
  if (!earlier) return false;
  const std::optional<std::uint64_t> old_size = earlier.RegularSize();
  if (!old_size) return archive_->WriteTo(earlier) && earlier.Close();
  return Overwrite(earlier, *old_size, *archive_);
}

bool Target::CreateIfMissing() {
  std::error_code error;
  if (fs::exists(path_, error) || error) return !error;
  if (!File::Open(path_, File::Mode::kWriteOrCreate)) return false;
  placeholder_ = FollowLinks(path_);
  return true;
}

}  // namespace ZYN::zip
