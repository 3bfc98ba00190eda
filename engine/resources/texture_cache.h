// Images loaded from files, kept by name so each file is read once.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "render/image.h"

namespace eng {

class TextureCache {
 public:
  static TextureCache& instance();

  // The image of a file (a name relative to the assets directory, or an absolute path). A file
  // that cannot be read gives null and one warning per name.
  ImagePtr load(const std::string& name);
  // Registers an image made in memory under a name; load(name) returns it.
  void add(const std::string& name, ImagePtr image);
  // Forgets every image: the next load reads the file anew.
  void removeAll();

 private:
  std::unordered_map<std::string, ImagePtr> images_;
  std::unordered_set<std::string> warned_;
};

}  // namespace eng
