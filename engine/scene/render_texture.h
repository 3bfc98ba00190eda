// An off-screen picture that nodes can be drawn into, shown like a sprite and saved as a PNG.
//
//   rt->beginWithClear({0, 0, 0, 0});
//   rt->render(face);   // the node with its own transform only, in the texture's pixel space
//   rt->end();          // everything drawn since begin() lands in the picture now
//
// Space: one design point is one pixel, y up, origin at the bottom left of the picture (the same
// mapping as the screen for a texture of the design size). As a node it draws its picture
// upright, anchored at its centre like a sprite; its content size is the picture's size.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "render/draw_list.h"
#include "render/image.h"
#include "scene/node.h"

namespace eng {

class RenderTexture : public Node {
 public:
  // A transparent picture of width x height pixels (32-bit RGBA); null if either is not positive.
  static RenderTexture* create(int width, int height);

  RenderTexture() = default;
  std::string kind() const override { return "RenderTexture"; }

  // Starts collecting drawing; beginWithClear() first fills the picture with one colour
  // (straight RGBA, stored premultiplied).
  void begin();
  void beginWithClear(Color4B color);
  // Draws a node and its children into the picture with the node's own transform (its parents
  // play no part). Between begin() and end() the drawing waits for end(); outside it is drawn at
  // once.
  void render(Node* node);
  // Composites everything collected since begin() into the picture.
  void end();
  bool isDrawing() const { return drawing_; }
  // Fills the picture with one colour (straight RGBA), at once.
  void clear(Color4B color);

  // Writes the picture as a PNG with alpha to `fileName` in the writable directory at the end of
  // the next drawn frame; the callback then gets the file's full path on the main thread, at the
  // start of the following frame. The texture stays alive until then even if nobody else keeps
  // it. If the file cannot be written the reason goes to the log and the callback is not called.
  // A callback that works on some other node keeps that node with whileAlive() (base/ref.h).
  using SaveCallback = std::function<void(RenderTexture* texture, const std::string& fullPath)>;
  void saveToFile(const std::string& fileName, SaveCallback callback);

  int pixelWidth() const { return image_ ? image_->width : 0; }
  int pixelHeight() const { return image_ ? image_->height : 0; }
  // The picture (premultiplied, rows from the top). Drawing into the texture changes it in place.
  const Image& image() const { return *image_; }
  ImagePtr sharedImage() const { return image_; }

  void draw(DrawContext& ctx, const Mat4& nodeToWorld) override;

 private:
  bool allocate(int width, int height);

  std::shared_ptr<Image> image_;
  DrawList queued_;
  bool drawing_ = false;
};

}  // namespace eng
