#include "zip/target.h"

#include <random>
#include <string>
#include <system_error>
#include <utility>

#include "zip/os.h"

namespace ZYN::zip {
namespace {

namespace fs = std::filesystem;

// Empty when a link leads nowhere.
fs::path FollowLinks(const fs::path& path) {
  std::error_code error;
  return fs::is_symlink(path, error) ? fs::canonical(path, error) : path;
}

// A file under a random name, removed unless it has been renamed.
class Draft {
 public:
  Draft(const fs::path& folder, const File& model)
      : path_(folder / RandomName()), file_(File::CreateLike(path_, model)), exists_(file_) {}

  ~Draft() {
    file_.Close();
    std::error_code ignored;
    if (exists_) fs::remove(path_, ignored);
  }

  File& file() { return file_; }

  bool Replace(const fs::path& path) {
    exists_ = !(file_.Sync() && file_.Close() && RenameOver(path_, path));
    return !exists_;
  }

 private:
  // Not derived from the target's name, which may already be as long as a name can be.
  static std::string RandomName() {
    std::random_device random;
    return std::to_string(random()) + std::to_string(random()) + ".tmp";
  }

  fs::path path_;
  File file_;
  bool exists_;
};

bool Overwrite(File& file, std::uint64_t old_size, const Writer& archive) {
  if (!file.Reserve(archive.size())) {
    file.Resize(old_size);
    return false;
  }
  return archive.WriteTo(file) && file.Resize(archive.size()) && file.Sync() && file.Close();
}

}  // namespace

std::unique_ptr<Target> Target::Claim(const fs::path& path) {
  std::error_code error;
  std::unique_ptr<Target> target(new Target(fs::absolute(path, error)));
  if (error || !target->CreateIfMissing()) return nullptr;
  // A pipe is not opened on trial: its other end would notice.
  const fs::file_status status = fs::status(path, error);
  if (fs::is_directory(status)) return nullptr;
  if (fs::is_regular_file(status) && !File::Open(path, File::Mode::kRead)) return nullptr;
  return target;
}

Target::Target(fs::path path) : path_(std::move(path)) {}

Target::~Target() {
  // A file that someone else has filled in the meantime is theirs.
  std::error_code error;
  if (!placeholder_.empty() && fs::file_size(placeholder_, error) == 0) {
    fs::remove(placeholder_, error);
  }
}

bool Target::Write(const Writer& archive) {
  if (!archive.fits() || !CreateIfMissing()) return false;
  File earlier = File::Open(path_, File::Mode::kWrite);
  if (!earlier) return false;
  const std::optional<std::uint64_t> old_size = earlier.RegularSize();
  if (!old_size) return archive.WriteTo(earlier) && earlier.Close();

  const fs::path path = FollowLinks(path_);
  if (path.empty()) return false;
  Draft draft(path.parent_path(), earlier);
  if (!draft.file()) {
    const std::error_code error = draft.file().error();
    const bool forbidden =
        error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
    return forbidden && Overwrite(earlier, *old_size, archive);
  }
  earlier.Close();  // Windows does not replace an open file
  return archive.WriteTo(draft.file()) && draft.Replace(path);
}

bool Target::CreateIfMissing() {
  std::error_code error;
  if (fs::exists(path_, error) || error) return !error;
  if (!File::Open(path_, File::Mode::kWriteOrCreate)) return false;
  placeholder_ = FollowLinks(path_);
  return true;
}

}  // namespace ZYN::zip
