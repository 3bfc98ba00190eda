#include "storage/settings_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

#include "base/log.h"
#include "resources/file_locations.h"

namespace fs = std::filesystem;

namespace eng {
namespace {

// Flushes write "settings.txt.tmp-XXXXXX", a name of their own, then rename it over the file.
constexpr const char* kTempPrefix = "settings.txt.tmp";
// A file apart from the settings, because each written flush replaces the settings file by a
// rename and a lock on it would stay with the old one.
constexpr const char* kLockName = "settings.lock";
constexpr const char* kDamagedPrefix = "settings.damaged-";

// Holds an exclusive lock on the store's directory while alive (released by close, or by the
// kernel when the process dies), through the lock file in it. Where that file cannot be opened
// (a read-only directory, or a folder or link in its place) the directory itself is locked, so
// two stores still take turns; an odd lock file is named in a warning once per store.
class DirectoryLock {
 public:
  DirectoryLock(const fs::path& dir, bool* warned) {
    const fs::path file = dir / kLockName;
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW,
                 static_cast<mode_t>(fileMode()));
    if (fd_ < 0) {
      const int err = errno;
      fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      const bool readOnly = err == EACCES || err == EROFS || err == EPERM;
      if ((!readOnly || fd_ < 0) && !*warned) {
        *warned = true;
        warn("settings lock %s cannot be opened (%s); %s", file.c_str(), std::strerror(err),
             fd_ >= 0 ? "the settings folder itself is locked instead"
                      : "flushes go on without a lock");
      }
    }
    if (fd_ < 0) return;
    int r;
    while ((r = ::flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
    }
    held_ = r == 0;
  }
  ~DirectoryLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;
  bool held() const { return held_; }

 private:
  int fd_ = -1;
  bool held_ = false;
};

enum class ReadResult { Ok, Missing, NotRegular, TooBig, Failed };

// Reads a regular file of at most `limit` bytes, without following a link unless `followLink`.
// On TooBig `st.st_size` is the file's size; on Failed `error` says why.
ReadResult readBounded(const fs::path& path, std::size_t limit, std::string& text,
                       std::string& error, struct stat& st, bool followLink = false) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (followLink ? 0 : O_NOFOLLOW));
  if (fd < 0) {
    if (errno == ENOENT) return ReadResult::Missing;
    if (errno == ELOOP) return ReadResult::NotRegular;
    error = std::strerror(errno);
    return ReadResult::Failed;
  }
  auto done = [fd](ReadResult r) {
    ::close(fd);
    return r;
  };
  if (::fstat(fd, &st) != 0) {
    error = std::strerror(errno);
    return done(ReadResult::Failed);
  }
  if (!S_ISREG(st.st_mode)) return done(ReadResult::NotRegular);
  if (static_cast<unsigned long long>(st.st_size) > limit) return done(ReadResult::TooBig);
  text.clear();
  char buf[16384];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = std::strerror(errno);
      return done(ReadResult::Failed);
    }
    if (n == 0) break;
    text.append(buf, static_cast<std::size_t>(n));
    if (text.size() > limit) {  // grew while we read
      st.st_size = static_cast<off_t>(text.size());
      return done(ReadResult::TooBig);
    }
  }
  return done(ReadResult::Ok);
}

// write() may take just a part of the data, so the loop goes on from the first byte not yet
// written.
bool writeAll(int fd, std::string_view data) {
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Makes a rename inside `dir` survive a power cut.
bool syncDirectory(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// Same type and the same bits (so -0 differs from 0 and a NaN equals itself).
bool sameValue(const SettingValue& a, const SettingValue& b) {
  // The type counts as part of the value: int 1, float 1 and true are three different values, so
  // storing one over another is a change.
  if (a.index() != b.index()) return false;
  if (auto* f = std::get_if<float>(&a)) {
    float g = std::get<float>(b);
    return std::memcmp(f, &g, sizeof g) == 0;
  }
  return a == b;
}

// Both maps are sorted by key, so equal maps line up pair by pair. The sizes are compared first
// because std::equal would otherwise run past the end of a shorter b.
bool sameMap(const SettingMap& a, const SettingMap& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
           return x.first == y.first && sameValue(x.second, y.second);
         });
}

// 1572864 bytes gives "1.5 MiB"; below 1048576 the exact count is shown.
std::string sizeText(unsigned long long bytes) {
  char buf[48];
  if (bytes >= (1ull << 20))
    std::snprintf(buf, sizeof buf, "%.1f MiB", static_cast<double>(bytes) / (1 << 20));
  else
    std::snprintf(buf, sizeof buf, "%llu bytes", bytes);
  return buf;
}

// For the trace log, where %g rounds a float to six digits; the file uses the exact text of
// settingValueText().
std::string traceText(const SettingValue& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
  if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(std::get<float>(v)));
  return buf;
}

std::unique_ptr<SettingsStore>& installed() {
  static std::unique_ptr<SettingsStore> store;
  return store;
}

}  // namespace

SettingsStore::SettingsStore(fs::path dir) : dir_(std::move(dir)) {
  load();
}

fs::path SettingsStore::filePath() const {
  return dir_.empty() ? fs::path() : dir_ / kFileName;
}

namespace {

// Tells whether the file is still the one last read or written: a replacement by rename normally
// shows in the inode, an edit in place in the size or the modification time.
SettingsStore::FileId fileId(const struct stat& st) {
  return {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino),
          static_cast<unsigned long long>(st.st_size), static_cast<long long>(st.st_mtim.tv_sec),
          static_cast<long long>(st.st_mtim.tv_nsec)};
}

}  // namespace

void SettingsStore::load() {
  std::error_code ec;
  if (!fs::is_directory(dir_, ec)) return;  // first run: made at the first flush
  DirectoryLock lock(dir_, &lockWarned_);
  // A temporary file seen under the lock was left by a flush that did not finish. Without the
  // lock it may be another store's flush under way: it stays.
  for (auto it = lock.held() ? fs::directory_iterator(dir_, ec) : fs::directory_iterator();
       !ec && it != fs::directory_iterator(); it.increment(ec)) {
    if (it->path().filename().string().starts_with(kTempPrefix)) {
      std::error_code ignored;
      fs::remove(it->path(), ignored);
    }
  }

  fs::path file = filePath();
  std::string text, why;
  struct stat st {};
  ReadResult r = readBounded(file, kMaxFileBytes, text, why, st);
  // A settings file that is a link (made by hand, or by a backup tool) still holds the player's
  // unlocks: its target is read. The store never writes through it: the next flush renames a
  // regular file over the link itself, and the target stays as it was.
  std::string link;
  if (r == ReadResult::NotRegular && fs::is_symlink(fs::symlink_status(file, ec))) {
    fs::path target = fs::read_symlink(file, ec);
    link = ec ? std::string("?") : target.string();
    r = readBounded(file, kMaxFileBytes, text, why, st, true);
  }
  const std::string it = link.empty() ? "it" : "its link target " + link;
  switch (r) {
    case ReadResult::Missing:
      if (link.empty()) return;
      return moveAside(file, it + " does not exist");
    case ReadResult::NotRegular:
      return moveAside(file, it + " is not a regular file");
    case ReadResult::TooBig:
      return moveAside(file, it + " is " + sizeText(static_cast<unsigned long long>(st.st_size)) +
                                 ", more than settings can take (" + sizeText(kMaxFileBytes) + ")");
    case ReadResult::Failed:
      return moveAside(file, it + " cannot be read (" + why + ")");
    case ReadResult::Ok:
      break;
  }
  auto problems = parseSettings(text, values_);
  if (!link.empty() && !values_.empty()) {
    warn(
        "settings file %s is a symbolic link to %s: its settings are read from there, and the "
        "next save writes a regular file in place of the link (%s is left as it is)",
        file.c_str(), link.c_str(), link.c_str());
    dirty_ = true;  // the next flush replaces the link
  }
  if (problems.empty()) {
    if (link.empty()) seen_ = fileId(st);
  } else if (values_.empty()) {
    moveAside(file, "it is damaged (" + describeProblems(problems) + ")");
  } else {
    copyAside(file, text, describeProblems(problems));
    dirty_ = true;  // the next flush writes the file whole again
  }
}

void SettingsStore::moveAside(const fs::path& file, const std::string& problem) {
  values_.clear();
  std::error_code ec;
  for (int n = 1; n < 10000; ++n) {
    fs::path aside = dir_ / (kDamagedPrefix + std::to_string(n));
    // The name is tested first because rename() would silently replace an earlier damaged file.
    // symlink_status() also counts a dangling link as taken.
    if (fs::exists(fs::symlink_status(aside, ec))) continue;
    fs::rename(file, aside, ec);
    if (ec) break;
    syncDirectory(dir_);
    warn("settings file %s: %s; moved aside to %s, starting with empty settings", file.c_str(),
         problem.c_str(), aside.c_str());
    return;
  }
  warn("settings file %s: %s; it could not be moved aside (%s), starting with empty settings",
       file.c_str(), problem.c_str(), ec ? ec.message().c_str() : "no free name");
}

void SettingsStore::copyAside(const fs::path& file, const std::string& text,
                              const std::string& problem) {
  std::string kept =
      std::to_string(values_.size()) + " setting" + (values_.size() == 1 ? "" : "s") + " that read";
  for (int n = 1; n < 10000; ++n) {
    fs::path aside = dir_ / (kDamagedPrefix + std::to_string(n));
    int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                    static_cast<mode_t>(fileMode()));
    if (fd < 0 && errno == EEXIST) continue;
    bool ok = fd >= 0 && writeAll(fd, text) && ::fsync(fd) == 0;
    int err = errno;
    if (fd >= 0) ::close(fd);
    if (!ok) {
      std::error_code ignored;
      if (fd >= 0) fs::remove(aside, ignored);
      warn("settings file %s: %s; kept the %s (no copy of the damaged file: %s)", file.c_str(),
           problem.c_str(), kept.c_str(), std::strerror(err));
      return;
    }
    warn("settings file %s: %s; kept the %s, a copy of the damaged file is %s", file.c_str(),
         problem.c_str(), kept.c_str(), aside.c_str());
    return;
  }
  warn("settings file %s: %s; kept the %s (no free name for a copy)", file.c_str(), problem.c_str(),
       kept.c_str());
}

// The pointer leads into values_, so it must not be kept across a flush, which may replace the
// whole map.
const SettingValue* SettingsStore::find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

bool SettingsStore::contains(std::string_view key) const {
  return find(key) != nullptr;
}

bool SettingsStore::getBool(std::string_view key) const {
  const SettingValue* v = find(key);
  if (!v) return false;
  // A nonzero number of either type counts as true, so 0.5 is true and -0.0 is false; NaN differs
  // from 0 and is true.
  return std::visit([](auto x) { return x != 0; }, *v);
}

int SettingsStore::getInt(std::string_view key) const {
  const SettingValue* v = find(key);
  if (!v) return 0;
  if (auto* f = std::get_if<float>(v)) {
    // Out-of-range floats saturate instead of being undefined.
    if (*f != *f) return 0;
    if (!(*f > -2147483648.0f)) return std::numeric_limits<int>::min();
    // The bound is 2^31, which a float holds exactly; the largest int is one less and would round
    // up to it. Between the bounds the cast drops the fraction, so 2.9 gives 2 and -2.9 gives -2.
    if (!(*f < 2147483648.0f)) return std::numeric_limits<int>::max();
    return static_cast<int>(*f);
  }
  return std::visit([](auto x) { return static_cast<int>(x); }, *v);
}

float SettingsStore::getFloat(std::string_view key) const {
  const SettingValue* v = find(key);
  if (!v) return 0.0f;
  // A float holds whole numbers exactly up to 2^24, so the int 16777217 comes back as 16777216.
  return std::visit([](auto x) { return static_cast<float>(x); }, *v);
}

void SettingsStore::set(std::string_view key, SettingValue v) {
  std::string text = traceText(v);
  trace("store set %.*s %s", static_cast<int>(key.size()), key.data(), text.c_str());
  auto it = values_.find(key);
  if (it == values_.end()) {
    // A missing key is stored even when the value equals the getter's default, so contains() is
    // true afterwards.
    values_.emplace(std::string(key), v);
    dirty_ = true;
  } else if (!sameValue(it->second, v)) {
    it->second = v;
    dirty_ = true;
  }
  // Even an unchanged value counts as written: it wins over what another store flushed since.
  if (!dir_.empty() && written_.find(key) == written_.end()) written_.emplace(key);
}

void SettingsStore::setBool(std::string_view key, bool value) {
  set(key, value);
}
void SettingsStore::setInt(std::string_view key, int value) {
  set(key, value);
}
void SettingsStore::setFloat(std::string_view key, float value) {
  set(key, value);
}

bool SettingsStore::flush() {
  trace("store flush");
  if (dir_.empty() || (!dirty_ && written_.empty())) return true;

  fs::path file = filePath();
  std::string tempName;
  auto failed = [&](const std::string& step, int err) {
    warn("settings file %s could not be written (%s: %s); the settings stay in memory",
         file.c_str(), step.c_str(), std::strerror(err));
    std::error_code ignored;
    if (!tempName.empty()) fs::remove(tempName, ignored);
    return false;
  };

  std::error_code ec;
  fs::create_directories(dir_, ec);
  if (ec) return failed("creating the directory", ec.value());
  DirectoryLock lock(dir_, &lockWarned_);

  // Take in what another store wrote since this one last read or wrote the file.
  std::string text, why;
  struct stat st {};
  ReadResult r = readBounded(file, kMaxFileBytes, text, why, st);
  if (r == ReadResult::Ok && !(seen_ && *seen_ == fileId(st))) {
    SettingMap onDisk;
    bool whole = parseSettings(text, onDisk).empty();
    SettingMap merged = onDisk;
    for (const std::string& key : written_) merged.insert_or_assign(key, values_.find(key)->second);
    values_ = std::move(merged);
    dirty_ = !whole || !sameMap(values_, onDisk);
  } else if (r != ReadResult::Ok) {
    dirty_ = true;  // no file to keep (or one to replace)
  }
  if (!dirty_) {
    if (r == ReadResult::Ok) seen_ = fileId(st);
    written_.clear();
    return true;
  }

  std::string out = formatSettings(values_);
  if (out.size() > kMaxFileBytes)
    return failed(
        "the settings take " + sizeText(out.size()) + ", more than " + sizeText(kMaxFileBytes),
        EFBIG);
  tempName = (dir_ / kTempPrefix).string() + "-XXXXXX";
  int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
  if (fd < 0) {
    int err = errno;
    tempName.clear();
    return failed("creating a temporary file", err);
  }
  auto closeFailed = [&](const char* step) {
    int err = errno;
    ::close(fd);
    return failed(step, err);
  };
  if (::fchmod(fd, static_cast<mode_t>(fileMode())) != 0) return closeFailed("chmod");
  if (!writeAll(fd, out)) return closeFailed("write");
  if (::fsync(fd) != 0) return closeFailed("fsync");
  if (::fstat(fd, &st) != 0) return closeFailed("fstat");
  if (::close(fd) != 0) return failed("close", errno);
  if (::rename(tempName.c_str(), file.c_str()) != 0) return failed("rename", errno);
  tempName.clear();
  if (!syncDirectory(dir_)) return failed("syncing the directory", errno);
  seen_ = fileId(st);
  written_.clear();
  dirty_ = false;
  return true;
}

fs::path SettingsStore::defaultDirectory(std::string_view folder) {
  // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return fs::path(xdg) / folder;
  if (fs::path home = homeDirectory(); !home.empty()) return home / ".local" / "share" / folder;
  // No home at all: beside the working directory, but never as a relative name.
  std::error_code ec;
  fs::path here = fs::current_path(ec);
  return (ec ? fs::temp_directory_path(ec) : here) / (std::string(folder) + "-data");
}

// Makes a default store at the first call if none was installed. A reference from here ends with
// the next setSettings().
SettingsStore& settings() {
  auto& s = installed();
  if (!s) s = std::make_unique<SettingsStore>();
  return *s;
}

// Destroys the store installed before without calling flush() here. After a null store, the next
// settings() makes a default one.
void setSettings(std::unique_ptr<SettingsStore> store) {
  installed() = std::move(store);
}

}  // namespace eng
