/*
 * Keeps registered frames in one map by name and, for a frame stored with a sheet but no texture,
 * fetches the pixels when it is looked up to be drawn.
 */
#include "resources/sprite_frame_cache.h"

#include "resources/sheet_cache.h"

namespace eng {

SpriteFrameCache& SpriteFrameCache::instance() {
  static SpriteFrameCache cache;
  return cache;
}

void SpriteFrameCache::add(const std::string& name, SpriteFrame frame) {
  frame.name = name;
  frames_[name] = std::move(frame);
}

const SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : &it->second;
}

std::optional<SpriteFrame> SpriteFrameCache::get(const std::string& name) const {
  const SpriteFrame* f = find(name);
  if (!f) return std::nullopt;
  SpriteFrame frame = *f;
  // The pixels go into the returned copy only, so this lookup adds no lasting reference to the
  // sheet.
  if (!frame.texture && !frame.sheet.empty())
    frame.texture = SheetCache::instance().pixels(frame.sheet, name);
  return frame;
}

void SpriteFrameCache::remove(const std::string& name) {
  frames_.erase(name);
}

void SpriteFrameCache::removeAll() {
  frames_.clear();
}

}  // namespace eng
