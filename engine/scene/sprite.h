// A node that shows a sprite frame: an atlas frame looked up by name, or a whole image file.
// The content size is the frame's untrimmed size; the anchor is the centre.
//
// A frame or file that cannot be found gives one warning per name ("warning: missing sprite frame
// \"x.png\"") and the placeholder: a 40x40 magenta box, so the mistake shows on screen and the
// sprite still has a box to hit. resourceName() stays the name that was asked for.
#pragma once

#include <string>

#include "render/draw_list.h"
#include "resources/sprite_frame.h"
#include "scene/node.h"

namespace eng {

class Sprite : public Node {
 public:
  static constexpr float kPlaceholderSize = 40;

  // An empty sprite (no frame, size 0x0, draws nothing).
  static Sprite* create();
  // From the sprite-frame cache.
  static Sprite* createWithFrameName(const std::string& frameName);
  // From an image file (relative to the assets directory, or absolute) via the texture cache.
  static Sprite* createWithFile(const std::string& file);
  static Sprite* createWithFrame(const SpriteFrame& frame);

  Sprite();
  std::string kind() const override { return "Sprite"; }
  std::string resourceName() const override { return resource_; }

  // Changes the frame (and the content size to the new frame's size).
  void setSpriteFrame(const std::string& frameName);
  void setSpriteFrame(const SpriteFrame& frame);
  // Shows a whole image file.
  void setTextureFile(const std::string& file);
  const SpriteFrame& getSpriteFrame() const { return frame_; }
  // True when the sprite shows the missing-frame placeholder.
  bool isPlaceholder() const { return placeholder_; }

  // Mirrors the picture within the content box (the box itself does not change).
  void setFlippedX(bool f) { flipX_ = f; }
  void setFlippedY(bool f) { flipY_ = f; }
  bool isFlippedX() const { return flipX_; }
  bool isFlippedY() const { return flipY_; }

  void setBlend(Blend b) { blend_ = b; }
  Blend getBlend() const { return blend_; }
  // Per-channel colour multiply (white: none).
  void setColor(Color4B c) { color_ = c; }
  Color4B getColor() const { return color_; }

  void draw(DrawContext& ctx, const Mat4& nodeToWorld) override;

  // The placeholder frame, and the frame of a name or file (the placeholder, after one warning,
  // when missing). Animations use these too.
  static SpriteFrame placeholderFrame(const std::string& name);
  static SpriteFrame frameByName(const std::string& frameName, bool* missing = nullptr);
  static SpriteFrame frameFromFile(const std::string& file, bool* missing = nullptr);
  // Forgets which missing names were already warned about (tests).
  static void resetMissingWarnings();

 private:
  void apply(const SpriteFrame& frame, bool placeholder, const std::string& resource);

  SpriteFrame frame_;
  std::string resource_;
  bool placeholder_ = false;
  bool flipX_ = false;
  bool flipY_ = false;
  Blend blend_ = Blend::Normal;
  Color4B color_;
};

}  // namespace eng
