// The persistent key-value settings store: booleans, integers and floats under plain-text keys.
//
// Values live in memory; flush() writes them to one human-readable file in the store's directory,
// atomically and durably (a crash leaves the old or the new file, never a mix). Writes that are
// not flushed are lost with the process. Bad data never stops the game: a damaged line costs only
// that line (one warning names the file and the line, and a copy of the damaged file is kept); a
// file with nothing readable, or one too big to be settings, is moved aside and the store starts
// empty. A file that is a symbolic link is read through the link, never written through it: the
// next flush puts a regular file in its place.
//
// Two stores on one directory (two instances of the game sharing a data folder) do not undo each
// other: a flush, under a lock on the directory, first takes in what the other wrote to the file
// and then lays its own writes over it. A flush that would not change the file writes nothing.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "storage/settings_format.h"

namespace eng {

class SettingsStore {
 public:
  // The file inside the store's directory.
  static constexpr const char* kFileName = "settings.txt";
  // The game's settings take a few kilobytes; a bigger file is refused unread.
  static constexpr std::size_t kMaxFileBytes = 1u << 20;

  // A store that never touches the disk (flush only traces).
  SettingsStore() = default;
  // Opens the store in `dir` and reads its file if there is one. The directory is created at the
  // first flush.
  explicit SettingsStore(std::filesystem::path dir);

  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Absent keys read false, 0 and 0.0. A key written with another type is converted (a non-zero
  // number reads true, a float reads as an int truncated towards zero).
  bool getBool(std::string_view key) const;
  int getInt(std::string_view key) const;
  float getFloat(std::string_view key) const;
  bool contains(std::string_view key) const;

  void setBool(std::string_view key, bool value);
  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);

  // Writes every value to disk. Returns false (after a warning naming the file) when the file
  // could not be written; the values stay in memory and the next flush tries again. Keys another
  // store wrote to the file since this one read it are taken in (keys set here win).
  bool flush();

  // Empty for an in-memory store.
  const std::filesystem::path& directory() const { return dir_; }
  std::filesystem::path filePath() const;
  std::size_t size() const { return values_.size(); }

  // The desktop default for the game's `folder` name, always absolute: $XDG_DATA_HOME/folder
  // (an absolute one), else HOME/.local/share/folder with the home of homeDirectory(), else
  // folder-data in the working directory.
  static std::filesystem::path defaultDirectory(std::string_view folder);

  // What identifies one version of the file: a rewrite renames a new file over it.
  struct FileId {
    unsigned long long device = 0, inode = 0, size = 0;
    long long mtimeSec = 0, mtimeNsec = 0;
    bool operator==(const FileId&) const = default;
  };

 private:
  void load();
  void moveAside(const std::filesystem::path& file, const std::string& problem);
  void copyAside(const std::filesystem::path& file, const std::string& text,
                 const std::string& problem);
  void set(std::string_view key, SettingValue v);
  const SettingValue* find(std::string_view key) const;

  std::filesystem::path dir_;
  SettingMap values_;
  std::set<std::string, std::less<>> written_;  // keys set since the last flush
  bool dirty_ = false;                          // a value differs from the file's
  std::optional<FileId> seen_;                  // the file as last read whole or written
  bool lockWarned_ = false;                     // the odd lock file has been named
};

// The store the game uses. Until one is installed this is an in-memory store.
SettingsStore& settings();
// Installs the game's store (start-up opens it in the writable directory). Null restores the
// in-memory store.
void setSettings(std::unique_ptr<SettingsStore> store);

}  // namespace eng
