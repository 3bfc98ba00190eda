// Every named sprite frame the game can look up (atlas frames register here when an atlas loads).
#pragma once

#include <string>
#include <unordered_map>

#include "resources/sprite_frame.h"

namespace eng {

class SpriteFrameCache {
 public:
  static SpriteFrameCache& instance();

  // Registers (or replaces) a frame under a name; the stored frame's name is set to it.
  void add(const std::string& name, SpriteFrame frame);
  // The frame of that name, or null. The pointer stays valid until the frame is removed.
  const SpriteFrame* find(const std::string& name) const;
  bool has(const std::string& name) const { return find(name) != nullptr; }
  void remove(const std::string& name);
  void removeAll();
  std::size_t size() const { return frames_.size(); }

 private:
  std::unordered_map<std::string, SpriteFrame> frames_;
};

}  // namespace eng
