// Turning a node tree into a draw list. Nodes are placed in design space (points, y up); the draw
// context maps design space to frame pixels (y down) through a perspective camera, so nodes tilted
// by their x/y angles are drawn foreshortened: the eye looks at the centre of the design plane
// with a 60 degree vertical field of view, from a distance of (design height / 2) / tan(30 deg).
// Untilted trees come out as plain affine quads.
#pragma once

#include "base/geometry.h"
#include "render/draw_list.h"

namespace eng {

class Node;

// Column-major 4x4 transform (double precision): m[col * 4 + row].
struct Mat4 {
  double m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Mat4 identity() { return {}; }
  static Mat4 fromAffine(const Affine& a);
  static Mat4 rotationX(double degrees);
  static Mat4 rotationY(double degrees);
  Mat4 operator*(const Mat4& o) const;
  // (x, y, 0, 1) through the matrix.
  Vec3 apply(Vec2 p) const;
};

// The design plane to frame pixels: y flipped, `frameSize` pixels for `designSize` points.
Affine designToFrame(Size designSize, Size frameSize);

class DrawContext {
 public:
  // `designToFramePixels` maps design points to the target's pixels; `designSize` places the
  // camera.
  DrawContext(DrawList& out, const Affine& designToFramePixels, Size designSize);

  // Appends a quad: `quadToNode` maps the quad's pixels (0..src.w, 0..src.h, y down) into the
  // node's content space, `nodeToWorld` the content space into design space.
  void addQuad(const ImagePtr& image, RectI src, const Affine& quadToNode, const Mat4& nodeToWorld,
               uint8_t opacity, Color4B tint = {}, Blend blend = Blend::Normal,
               bool bilinear = true);
  // The projective map from content space to frame pixels.
  Matrix3 projection(const Mat4& nodeToWorld) const;

  DrawList& list() { return out_; }
  const Affine& designToFramePixels() const { return toFrame_; }

 private:
  DrawList& out_;
  Affine toFrame_;
  double cx_, cy_, eye_;
};

// Draws `root` (with its own position, scale, rotation...) into a draw list. `parentToFrame` maps
// the space the root stands in (design space for a scene) to target pixels; `designSize` places
// the perspective camera (the director's design resolution for a scene).
void buildDrawList(Node* root, const Affine& parentToFrame, DrawList& out, Size designSize);

}  // namespace eng
