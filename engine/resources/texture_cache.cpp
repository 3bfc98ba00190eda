#include "resources/texture_cache.h"

#include "base/log.h"
#include "resources/file_locations.h"
#include "resources/png.h"

namespace eng {

TextureCache& TextureCache::instance() {
  static TextureCache cache;
  return cache;
}

ImagePtr TextureCache::load(const std::string& name) {
  if (auto it = images_.find(name); it != images_.end()) return it->second;
  std::string error;
  auto image = readPng(assetPath(name), &error);
  if (!image) {
    if (warned_.insert(name).second) warn("cannot load image \"%s\": %s", name.c_str(), error.c_str());
    return nullptr;
  }
  auto ptr = std::make_shared<const Image>(std::move(*image));
  images_[name] = ptr;
  return ptr;
}

void TextureCache::add(const std::string& name, ImagePtr image) { images_[name] = std::move(image); }

void TextureCache::removeAll() {
  images_.clear();
  warned_.clear();
}

}  // namespace eng
