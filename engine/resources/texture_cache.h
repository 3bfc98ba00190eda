// Images loaded from files, kept by name so each file is read once. PNG files and sealed atlas
// containers (".pvr.ccz", opened with the atlas key handed over at start-up) are understood.
// Main thread only; decodeFile() may run on any thread.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "render/image.h"

namespace eng {

class TextureCache {
 public:
  static TextureCache& instance();

  // The image of a file (a name relative to the assets directory, or an absolute path). A file
  // that cannot be read gives null and one warning naming the file and what is wrong; the failure
  // is remembered, so later loads of the name give null at once (until removeAll() or add()).
  ImagePtr load(const std::string& name);
  // The image already registered under a name, or null (never reads a file, never warns).
  ImagePtr find(const std::string& name) const;
  // Registers an image made in memory under a name; load(name) returns it.
  void add(const std::string& name, ImagePtr image);
  void remove(const std::string& name);
  // Forgets every image and every failure: the next load reads the file anew. Images still in use
  // stay alive with their users.
  void removeAll();
  std::size_t size() const { return images_.size(); }

  // Reads and decodes one file without touching the cache: what load() does on a miss. Safe on
  // any thread. On failure the message names the file.
  static std::optional<Image> decodeFile(const std::string& name, std::string* error);

 private:
  std::unordered_map<std::string, ImagePtr> images_;
  std::unordered_set<std::string> failed_;
};

}  // namespace eng
