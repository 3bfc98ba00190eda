/*
 * Keeps a picture in memory that nodes can be drawn into and that is itself drawn as a node.
 * Between begin() and end(), render() only queues quads, and end() composites them in one go;
 * outside such a pair render() composites at once. Saving is deferred to frame work, with the
 * callback posted to the main task queue afterwards.
 */
#include "scene/render_texture.h"

#include <utility>

#include "base/log.h"
#include "base/task_queue.h"
#include "render/compositor.h"
#include "render/frame_hooks.h"
#include "resources/png.h"
#include "scene/capture.h"
#include "scene/director.h"
#include "scene/draw.h"

namespace eng {

namespace {

// Render textures are drawn into now and then (a snapshot, brush stamps), so they share one
// compositor of their own rather than the frame's.
Compositor& textureCompositor() {
  static Compositor compositor(1);
  return compositor;
}

// Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100. At alpha 255
// the channels come out unchanged.
Color4B premultiplied(Color4B c) {
  auto m = [&](unsigned v) { return static_cast<unsigned char>((v * c.a + 127) / 255); };
  return {m(c.r), m(c.g), m(c.b), c.a};
}

}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
  auto* rt = new RenderTexture();
  if (!rt->allocate(width, height)) {
    delete rt;
    return nullptr;
  }
  rt->autorelease();
  return rt;
}

// Sizes of zero or less make create() return null, so a texture it does return has an image the
// other methods can use unchecked.
bool RenderTexture::allocate(int width, int height) {
  if (width <= 0 || height <= 0) return false;
  image_ = std::make_shared<Image>(width, height);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize({static_cast<float>(width), static_cast<float>(height)});
  return true;
}

// Quads left from an earlier begin() without an end() are dropped.
void RenderTexture::begin() {
  drawing_ = true;
  queued_.clear();
}

// The clear acts on the image at once and is not queued, so it lies beneath whatever the batch
// adds.
void RenderTexture::beginWithClear(Color4B color) {
  clear(color);
  begin();
}

void RenderTexture::render(Node* node) {
  if (!node) return;
  const Size size{static_cast<float>(image_->width), static_cast<float>(image_->height)};
  DrawList list;
  buildDrawList(node, designToFrame(size, size), list, size);
  if (drawing_) {
    // Appending keeps the order of the render() calls within the batch.
    queued_.insert(queued_.end(), std::make_move_iterator(list.begin()),
                   std::make_move_iterator(list.end()));
  } else {
    textureCompositor().composite(*image_, list);
  }
}

void RenderTexture::end() {
  if (!drawing_) return;
  drawing_ = false;
  DrawList list;
  list.swap(queued_);
  textureCompositor().composite(*image_, list);
  image_->opaque = false;
}

void RenderTexture::clear(Color4B color) {
  Compositor::clear(*image_, premultiplied(color));
  image_->opaque = color.a == 255;
}

// The path is settled now, but the pixels are read when the frame work runs, so drawing done in
// between is saved too. If writing fails, a warning is logged and the callback is not called.
void RenderTexture::saveToFile(const std::string& fileName, SaveCallback callback) {
  RefPtr<RenderTexture> keep(this);
  std::string path = writablePath(fileName);
  addFrameWork([keep, path, callback = std::move(callback)](const Image&) {
    std::string error;
    if (!writePng(keep->image(), path, &error)) {
      warn("render texture not saved: %s", error.c_str());
      return;
    }
    // The reference travels with the callback: the texture lives until it has run.
    TaskQueue::main().post([keep, path, callback] {
      if (callback) callback(keep.get(), path);
    });
  });
  // The work is tied to a frame, so one is asked for.
  Director::instance().requestDraw();
}

void RenderTexture::draw(DrawContext& ctx, const Mat4& nodeToWorld) {
  const float h = static_cast<float>(image_->height);
  // Picture rows run from the top, content space has y up.
  Affine quadToNode{1, 0, 0, -1, 0, h};
  ctx.addQuad(image_, {0, 0, image_->width, image_->height}, quadToNode, nodeToWorld,
              static_cast<uint8_t>(getOpacity()));
}

}  // namespace eng
