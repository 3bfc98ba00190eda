#include "scene/sprite.h"

#include <unordered_set>

#include "base/log.h"
#include "resources/sprite_frame_cache.h"
#include "resources/texture_cache.h"
#include "scene/draw.h"

namespace eng {

namespace {
std::unordered_set<std::string>& warnedNames() {
  static std::unordered_set<std::string> names;
  return names;
}
constexpr Color4B kPlaceholderColor{255, 0, 255, 255};
}  // namespace

Sprite::Sprite() {
  setAnchorPoint({0.5f, 0.5f});
}

Sprite* Sprite::create() {
  return createNode<Sprite>();
}

Sprite* Sprite::createWithFrameName(const std::string& frameName) {
  Sprite* s = create();
  s->setSpriteFrame(frameName);
  return s;
}

Sprite* Sprite::createWithFile(const std::string& file) {
  Sprite* s = create();
  s->setTextureFile(file);
  return s;
}

Sprite* Sprite::createWithFrame(const SpriteFrame& frame) {
  Sprite* s = create();
  s->setSpriteFrame(frame);
  return s;
}

SpriteFrame Sprite::placeholderFrame(const std::string& name) {
  SpriteFrame f;
  f.rect = {0, 0, static_cast<int>(kPlaceholderSize), static_cast<int>(kPlaceholderSize)};
  f.originalSize = {kPlaceholderSize, kPlaceholderSize};
  f.name = name;
  return f;
}

SpriteFrame Sprite::frameByName(const std::string& frameName, bool* missing) {
  const std::optional<SpriteFrame> f = SpriteFrameCache::instance().get(frameName);
  if (missing) *missing = !f || !f->texture;
  if (f && f->texture) return *f;
  if (f) {
    // Listed, but its atlas texture did not open (that atlas was reported when it loaded): the
    // placeholder keeps the frame's own size, so boxes and hits stay as they should be.
    if (warnedNames().insert(frameName).second)
      warn("sprite frame \"%s\" has no texture; drawing a placeholder", frameName.c_str());
    return *f;
  }
  if (warnedNames().insert(frameName).second)
    warn("missing sprite frame \"%s\"", frameName.c_str());
  return placeholderFrame(frameName);
}

SpriteFrame Sprite::frameFromFile(const std::string& file, bool* missing) {
  // The texture cache warns once per missing file itself.
  ImagePtr img = TextureCache::instance().load(file);
  if (missing) *missing = !img;
  if (!img) return placeholderFrame(file);
  SpriteFrame f;
  f.texture = img;
  f.rect = {0, 0, img->width, img->height};
  f.originalSize = {static_cast<float>(img->width), static_cast<float>(img->height)};
  f.name = file;
  return f;
}

void Sprite::resetMissingWarnings() {
  warnedNames().clear();
}

void Sprite::apply(const SpriteFrame& frame, bool placeholder, const std::string& resource) {
  frame_ = frame;
  placeholder_ = placeholder;
  resource_ = resource;
  setContentSize(frame.originalSize);
}

void Sprite::setSpriteFrame(const std::string& frameName) {
  bool missing = false;
  SpriteFrame f = frameByName(frameName, &missing);
  apply(f, missing, frameName);
}

void Sprite::setSpriteFrame(const SpriteFrame& frame) {
  apply(frame, !frame.texture, frame.name);
}

void Sprite::setTextureFile(const std::string& file) {
  bool missing = false;
  SpriteFrame f = frameFromFile(file, &missing);
  apply(f, missing, file);
}

void Sprite::draw(DrawContext& ctx, const Mat4& nodeToWorld) {
  if (placeholder_) {
    // The compositor draws a missing image as a checker over the whole content box.
    const Size size = getContentSize();
    RectI src{0, 0, static_cast<int>(kPlaceholderSize), static_cast<int>(kPlaceholderSize)};
    Affine q{size.width / kPlaceholderSize, 0, 0, -size.height / kPlaceholderSize, 0, size.height};
    ctx.addQuad(nullptr, src, q, nodeToWorld, static_cast<uint8_t>(getOpacity()), kPlaceholderColor,
                blend_, true);
    return;
  }
  if (!frame_.texture) return;
  const RectI& r = frame_.rect;
  float tw = static_cast<float>(frame_.rotated ? r.h : r.w);
  float th = static_cast<float>(frame_.rotated ? r.w : r.h);
  float w = frame_.originalSize.width, h = frame_.originalSize.height;
  float ox = w * 0.5f + frame_.offset.x - tw * 0.5f;
  float oy = h * 0.5f + frame_.offset.y - th * 0.5f;
  // Quad pixels (y down) to content points (y up). An atlas frame stored turned clockwise has its
  // upright bottom left corner at the stored top left.
  Affine q = frame_.rotated ? Affine{0, 1, 1, 0, ox, oy} : Affine{1, 0, 0, -1, ox, oy + th};
  if (flipX_ || flipY_) {
    Affine flip{flipX_ ? -1.0f : 1.0f, 0, 0, flipY_ ? -1.0f : 1.0f, flipX_ ? w : 0, flipY_ ? h : 0};
    q = flip * q;
  }
  ctx.addQuad(frame_.texture, r, q, nodeToWorld, static_cast<uint8_t>(getOpacity()), color_, blend_,
              true);
}

}  // namespace eng
