// Where the game's files live: the read-only assets directory (atlases, sounds, particle files)
// and the writable directory (screenshots, settings). Both are set once at start-up.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Directories are stored with a trailing '/', so writableDir() + "screenshot.png" is a full path.
// An empty directory means the current working directory.
void setAssetsDir(std::string_view dir);
std::string assetsDir();
void setWritableDir(std::string_view dir);
std::string writableDir();

// The full path of an asset: absolute paths pass through unchanged, anything else is taken
// relative to the assets directory.
std::string assetPath(std::string_view name);

// Reads a whole file. On failure returns nullopt and, if `error` is given, a message naming the
// file and the reason ("cannot read /a/b.plist: No such file or directory").
std::optional<std::vector<uint8_t>> readFile(const std::string& path, std::string* error = nullptr);

// Writes a whole file (replacing it) through a temporary file in the same directory and a rename:
// readers see the old file or the new one, a failed write leaves no partial file, and a symbolic
// link at `path` is replaced, never followed. On failure returns false with a message naming the
// file and the reason ("cannot write /d/x.png: No space left on device").
bool writeFile(const std::string& path, std::span<const uint8_t> bytes,
               std::string* error = nullptr);

bool fileExists(const std::string& path);

// The user's home: $HOME when it is an absolute path, else the account's home directory from the
// password database; empty when neither is known. Default folders are built from it, so that none
// is ever relative to wherever the program happens to start.
std::filesystem::path homeDirectory();

// The permission bits of every file the game writes (settings, captures, pictures): 0644 less
// the process's umask, so a private umask keeps them private and nothing is group-writable.
unsigned fileMode();

}  // namespace eng
