/*
 * Turns image files into shared images and remembers the outcome by name, successes in one table
 * and failures in another. load() consults both tables before it calls decodeFile(), which touches
 * neither and picks a decoder from the file's first bytes or its name.
 */
#include "resources/texture_cache.h"

#include <cstring>

#include "base/log.h"
#include "resources/atlas_container.h"
#include "resources/file_locations.h"
#include "resources/png.h"

namespace eng {

TextureCache& TextureCache::instance() {
  static TextureCache cache;
  return cache;
}

std::optional<Image> TextureCache::decodeFile(const std::string& name, std::string* error) {
  std::string path = assetPath(name);
  auto bytes = readFile(path, error);
  if (!bytes) return std::nullopt;
  // The size test comes first so that memcmp never reads past the end of a file shorter than four
  // bytes.
  bool sealed = bytes->size() >= 4 && std::memcmp(bytes->data(), "QMAT", 4) == 0;
  if (sealed || name.ends_with(".pvr.ccz")) {
    if (!atlasKeyComplete()) {
      if (error) *error = "cannot open atlas " + name + ": the atlas key was not set";
      return std::nullopt;
    }
    return openAtlas(*bytes, atlasKey(), error, name);
  }
  std::string why;
  auto image = decodePng(*bytes, &why);
  if (!image && error) *error = "cannot load image " + path + ": " + why;
  return image;
}

ImagePtr TextureCache::load(const std::string& name) {
  if (auto it = images_.find(name); it != images_.end()) return it->second;
  if (failed_.count(name)) return nullptr;  // said once; reading it again would fail again
  std::string error;
  auto image = decodeFile(name, &error);
  if (!image) {
    failed_.insert(name);
    warn("%s", error.c_str());
    return nullptr;
  }
  auto ptr = std::make_shared<const Image>(std::move(*image));
  images_[name] = ptr;
  return ptr;
}

ImagePtr TextureCache::find(const std::string& name) const {
  auto it = images_.find(name);
  return it == images_.end() ? nullptr : it->second;
}

void TextureCache::add(const std::string& name, ImagePtr image) {
  // A null image changes nothing: an earlier image or a remembered failure under the name stays.
  if (!image) return;
  images_[name] = std::move(image);
  // Keeps a name out of both tables at once, so after a remove() the next load() reads the file
  // again.
  failed_.erase(name);
}

void TextureCache::remove(const std::string& name) {
  images_.erase(name);
  failed_.erase(name);
}

void TextureCache::removeAll() {
  images_.clear();
  failed_.clear();
}

}  // namespace eng
