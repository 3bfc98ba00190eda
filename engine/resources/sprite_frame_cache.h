// Every named sprite frame the game can look up (atlas frames register here when an atlas loads).
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "resources/sprite_frame.h"

namespace eng {
struct FrameList;
}

namespace eng {

class SpriteFrameCache {
 public:
  static SpriteFrameCache& instance();

  // Registers (or replaces) a frame under a name; the stored frame's name is set to it.
  void add(const std::string& name, SpriteFrame frame);
  // The frame of that name as registered, or null. The pointer stays valid until the frame is
  // removed. A frame of a sheet registered without its pixels has no texture here.
  const SpriteFrame* find(const std::string& name) const;
  // The frame of that name ready to draw: a frame of a sheet gets the sheet's pixels, decoded
  // now if nothing holds them (SheetCache::pixels). Its texture stays null when the sheet cannot
  // be opened. Nullopt when there is no such frame.
  std::optional<SpriteFrame> get(const std::string& name) const;
  bool has(const std::string& name) const { return find(name) != nullptr; }
  void remove(const std::string& name);
  void removeAll();

  // Registers every frame of a frame list file, cut from a texture file: the texture first, the
  // frame list second. A missing or damaged texture still registers the frames (they draw as
  // placeholders of the right size); a missing or damaged frame list gives one warning naming
  // the file. Returns the number of frames registered. (Defined in atlas_loader.cpp.)
  std::size_t addFramesFromFiles(const std::string& textureFile, const std::string& plistFile);
  // The same, but the texture stays undecoded: it is registered in the SheetCache with the size
  // the frame list gives, and its pixels are decoded when a frame of it is first drawn or a
  // screen holds the sheet. A frame list without the texture size falls back to
  // addFramesFromFiles. (Defined in atlas_loader.cpp.)
  std::size_t addSheetFromFiles(const std::string& textureFile, const std::string& plistFile);
  // Registers the frames of an already parsed list (aliases included) cut from `texture`. A frame
  // whose rectangle lies outside the texture is left out with a warning naming `sheet` (the
  // frame list's file) and the frame.
  std::size_t addFrames(const FrameList& list, const ImagePtr& texture,
                        const std::string& sheet = "(frame list)");
  std::size_t size() const { return frames_.size(); }

 private:
  std::size_t addFramesSized(const FrameList& list, const ImagePtr& texture, int width, int height,
                             const std::string& sheetFile, const std::string& listFile);
  std::unordered_map<std::string, SpriteFrame> frames_;
};

}  // namespace eng
