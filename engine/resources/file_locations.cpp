/*
 * Keeps the two base directories behind one mutex and does whole-file reads and writes with POSIX
 * calls. The directories are stored with their slash already added, so a path is built by plain
 * concatenation. Reads and writes take a path as given; a name meant for the assets directory has
 * to go through assetPath first. New files get their permission bits from fileMode.
 */
#include "resources/file_locations.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>

namespace eng {
namespace {

std::mutex g_mutex;
std::string g_assets;
std::string g_writable;

// An empty name stays empty: adding a slash would turn the working directory into the root.
std::string withSlash(std::string_view dir) {
  std::string d(dir);
  if (!d.empty() && d.back() != '/') d.push_back('/');
  return d;
}

}  // namespace

void setAssetsDir(std::string_view dir) {
  std::lock_guard lock(g_mutex);
  g_assets = withSlash(dir);
}

std::string assetsDir() {
  std::lock_guard lock(g_mutex);
  return g_assets;
}

void setWritableDir(std::string_view dir) {
  std::lock_guard lock(g_mutex);
  g_writable = withSlash(dir);
}

std::string writableDir() {
  std::lock_guard lock(g_mutex);
  return g_writable;
}

// Takes no lock itself, since assetsDir() locks g_mutex and a std::mutex cannot be locked twice by
// one thread.
std::string assetPath(std::string_view name) {
  if (!name.empty() && name.front() == '/') return std::string(name);
  return assetsDir() + std::string(name);
}

std::optional<std::vector<uint8_t>> readFile(const std::string& path, std::string* error) {
  auto fail = [&](const char* why) -> std::optional<std::vector<uint8_t>> {
    if (error) *error = "cannot read " + path + ": " + why;
    return std::nullopt;
  };
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return fail(std::strerror(errno));
  struct stat st {};
  // Asks the open handle, not the path, so the size belongs to the very file being read.
  if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
    std::fclose(f);
    return fail("not a regular file");
  }
  std::vector<uint8_t> bytes(static_cast<std::size_t>(st.st_size));
  // An empty file is a success with no bytes; a file that shrank after fstat gives a short count
  // and fails below.
  std::size_t got = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), f);
  bool bad = std::ferror(f) != 0;
  std::fclose(f);
  if (bad || got != bytes.size()) return fail("read error");
  return bytes;
}

bool writeFile(const std::string& path, std::span<const uint8_t> bytes, std::string* error) {
  // A temporary file of our own beside the target, renamed over it when complete: a reader never
  // sees half a file, a failed write leaves nothing behind, and a link at `path` is replaced
  // rather than followed.
  std::string::size_type slash = path.rfind('/');
  std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  // "/d/x.png" gives "/d/.x.png.XXXXXX"; mkostemp then overwrites the X's in place, so `temp`
  // holds the real name for the rename.
  std::string temp =
      dir + "." + path.substr(slash == std::string::npos ? 0 : slash + 1) + ".XXXXXX";
  auto fail = [&](int err) {
    if (error) *error = "cannot write " + path + ": " + std::strerror(err);
    return false;
  };
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return fail(errno);
  int err = 0;
  // mkostemp creates the file as 0600, and fchmod ignores the umask, so fileMode() has to subtract
  // it.
  if (::fchmod(fd, static_cast<mode_t>(fileMode())) != 0) err = errno;
  // write may take only part of the bytes; a return of 0 counts as a full disk, which keeps the
  // loop from spinning.
  for (std::size_t done = 0; !err && done < bytes.size();) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      err = n < 0 ? errno : ENOSPC;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  // close can report a late write error, so it comes before the rename; an earlier error is kept.
  if (::close(fd) != 0 && !err) err = errno;
  if (!err && ::rename(temp.c_str(), path.c_str()) != 0) err = errno;
  if (err) {
    ::unlink(temp.c_str());
    return fail(err);
  }
  return true;
}

std::filesystem::path homeDirectory() {
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
  // Holds the strings `pw` points to; the returned path copies pw_dir before it goes.
  std::vector<char> buf(16384);
  struct passwd pw {};
  struct passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found &&
      found->pw_dir && found->pw_dir[0] == '/')
    return found->pw_dir;
  return {};
}

unsigned fileMode() {
  // The umask from the kernel's account of the process: reading it with umask() would change it
  // for a moment under the other threads, so that only where /proc has no line for it.
  std::ifstream status("/proc/self/status");
  // The value is octal: "0077" leaves 0600.
  for (std::string line; std::getline(status, line);)
    if (line.rfind("Umask:", 0) == 0)
      return 0644u & ~static_cast<unsigned>(std::strtoul(line.c_str() + 6, nullptr, 8));
  mode_t old = ::umask(022);
  ::umask(old);
  return 0644u & ~static_cast<unsigned>(old);
}

bool fileExists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace eng
