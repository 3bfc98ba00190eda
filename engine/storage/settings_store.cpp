#include "storage/settings_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

#include "base/log.h"

namespace fs = std::filesystem;

namespace eng {
namespace {

constexpr const char* kTempName = "settings.txt.tmp";
constexpr const char* kDamagedPrefix = "settings.damaged-";

// Reads the whole file; on failure returns false with the reason.
bool readWhole(const fs::path& path, std::string& text, std::string& error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  text.clear();
  char buf[16384];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = std::strerror(errno);
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    text.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return true;
}

bool writeAll(int fd, const std::string& data) {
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

void SettingsStore::load() {
  std::error_code ec;
  fs::remove(dir_ / kTempName, ec);  // left over from a flush that did not finish
  fs::path file = filePath();
  auto status = fs::symlink_status(file, ec);
  if (ec || status.type() == fs::file_type::not_found) return;  // first run

  std::string text, problem;
  if (status.type() != fs::file_type::regular) {
    problem = "it is not a regular file";
  } else if (!readWhole(file, text, problem)) {
    problem = "it cannot be read (" + problem + ")";
  } else if (!parseSettings(text, values_, problem)) {
    problem = "it is damaged (" + problem + ")";
  } else {
    return;
  }
  values_.clear();
  moveAside(file, problem);
}

void SettingsStore::moveAside(const fs::path& file, const std::string& problem) {
  std::error_code ec;
  for (int n = 1; n < 10000; ++n) {
    fs::path aside = dir_ / (kDamagedPrefix + std::to_string(n));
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
  return std::visit([](auto x) { return x != 0; }, *v);
}

int SettingsStore::getInt(std::string_view key) const {
  const SettingValue* v = find(key);
  if (!v) return 0;
  if (auto* f = std::get_if<float>(v)) {
    // Out-of-range floats saturate instead of being undefined.
    if (*f != *f) return 0;
    if (!(*f > -2147483648.0f)) return std::numeric_limits<int>::min();
    if (!(*f < 2147483648.0f)) return std::numeric_limits<int>::max();
    return static_cast<int>(*f);
  }
  return std::visit([](auto x) { return static_cast<int>(x); }, *v);
}

float SettingsStore::getFloat(std::string_view key) const {
  const SettingValue* v = find(key);
  if (!v) return 0.0f;
  return std::visit([](auto x) { return static_cast<float>(x); }, *v);
}

void SettingsStore::set(std::string_view key, SettingValue v) {
  std::string text = traceText(v);
  trace("store set %.*s %s", static_cast<int>(key.size()), key.data(), text.c_str());
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), v);
  } else {
    it->second = v;
  }
  dirty_ = true;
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
  if (dir_.empty() || !dirty_) return true;

  fs::path file = filePath(), temp = dir_ / kTempName;
  auto failed = [&](const char* step, int err) {
    warn("settings file %s could not be written (%s: %s); the settings stay in memory",
         file.c_str(), step, std::strerror(err));
    std::error_code ignored;
    fs::remove(temp, ignored);
    return false;
  };

  std::error_code ec;
  fs::create_directories(dir_, ec);
  if (ec) return failed("creating the directory", ec.value());

  std::string text = formatSettings(values_);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return failed("open", errno);
  if (!writeAll(fd, text)) {
    int err = errno;
    ::close(fd);
    return failed("write", err);
  }
  if (::fsync(fd) != 0) {
    int err = errno;
    ::close(fd);
    return failed("fsync", err);
  }
  if (::close(fd) != 0) return failed("close", errno);
  if (::rename(temp.c_str(), file.c_str()) != 0) return failed("rename", errno);
  if (!syncDirectory(dir_)) return failed("syncing the directory", errno);
  dirty_ = false;
  return true;
}

fs::path SettingsStore::defaultDirectory() {
  // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return fs::path(xdg) / "quillmere";
  const char* home = std::getenv("HOME");
  if (home && home[0]) return fs::path(home) / ".local" / "share" / "quillmere";
  return fs::path("quillmere-data");
}

SettingsStore& settings() {
  auto& s = installed();
  if (!s) s = std::make_unique<SettingsStore>();
  return *s;
}

void setSettings(std::unique_ptr<SettingsStore> store) {
  installed() = std::move(store);
}

}  // namespace eng
