#include "resources/file_locations.h"

#include <sys/stat.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace eng {
namespace {

std::mutex g_mutex;
std::string g_assets;
std::string g_writable;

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
  if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
    std::fclose(f);
    return fail("not a regular file");
  }
  std::vector<uint8_t> bytes(static_cast<std::size_t>(st.st_size));
  std::size_t got = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), f);
  bool bad = std::ferror(f) != 0;
  std::fclose(f);
  if (bad || got != bytes.size()) return fail("read error");
  return bytes;
}

bool writeFile(const std::string& path, std::span<const uint8_t> bytes, std::string* error) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  std::size_t put = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), f);
  bool ok = put == bytes.size();
  ok = (std::fclose(f) == 0) && ok;
  if (!ok && error) *error = "cannot write " + path + ": write error";
  return ok;
}

bool fileExists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace eng
