/*
 * Converts a node tree into quads for the compositor. buildDrawList() starts the visit with an
 * identity matrix, and each addQuad() call joins the quad's placement, the node's 4x4 matrix and
 * the camera into one 3x3 projective transform.
 */
#include "scene/draw.h"

#include <cmath>
#include <numbers>

#include "scene/node.h"

namespace eng {

Mat4 Mat4::fromAffine(const Affine& a) {
  Mat4 r;
  r.m[0] = a.a;
  r.m[1] = a.b;
  r.m[4] = a.c;
  r.m[5] = a.d;
  r.m[12] = a.tx;
  r.m[13] = a.ty;
  return r;
}

// A positive angle tips the upper side towards the eye: at 90 degrees the point y = 1 ends at z =
// 1.
Mat4 Mat4::rotationX(double degrees) {
  double t = degrees * std::numbers::pi / 180.0, c = std::cos(t), s = std::sin(t);
  Mat4 r;
  r.m[5] = c;
  r.m[6] = s;
  r.m[9] = -s;
  r.m[10] = c;
  return r;
}

// A positive angle turns the right side away from the eye: at 90 degrees the point x = 1 ends at z
// = -1.
Mat4 Mat4::rotationY(double degrees) {
  double t = degrees * std::numbers::pi / 180.0, c = std::cos(t), s = std::sin(t);
  Mat4 r;
  r.m[0] = c;
  r.m[2] = -s;
  r.m[8] = s;
  r.m[10] = c;
  return r;
}

// The product applies `o` first and this matrix second, so the order of the operands matters.
Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 4; ++row) {
      double v = 0;
      for (int k = 0; k < 4; ++k) v += m[k * 4 + row] * o.m[col * 4 + k];
      r.m[col * 4 + row] = v;
    }
  return r;
}

Vec3 Mat4::apply(Vec2 p) const {
  return {static_cast<float>(m[0] * p.x + m[4] * p.y + m[12]),
          static_cast<float>(m[1] * p.x + m[5] * p.y + m[13]),
          static_cast<float>(m[2] * p.x + m[6] * p.y + m[14])};
}

// With a design height of 320 and a frame height of 640, y = 0 lands on row 640 and y = 320 on row
// 0. A design size of zero gives scale 1 instead of a division by zero.
Affine designToFrame(Size designSize, Size frameSize) {
  float sx = designSize.width > 0 ? frameSize.width / designSize.width : 1;
  float sy = designSize.height > 0 ? frameSize.height / designSize.height : 1;
  return {sx, 0, 0, -sy, 0, frameSize.height};
}

DrawContext::DrawContext(DrawList& out, const Affine& designToFramePixels, Size designSize)
    : out_(out),
      toFrame_(designToFramePixels),
      cx_(designSize.width * 0.5),
      cy_(designSize.height * 0.5),
      eye_(designSize.height * 0.5 / std::tan(std::numbers::pi / 6)) {}

Matrix3 DrawContext::projection(const Mat4& w) const {
  // Columns: x, y and the constant term of content space. A point at depth z (towards the eye)
  // is pulled away from the centre by eye / (eye - z).
  const int cols[3] = {0, 4, 12};
  Matrix3 p;
  for (int k = 0; k < 3; ++k) {
    double X = w.m[cols[k]], Y = w.m[cols[k] + 1], Z = w.m[cols[k] + 2];
    // Only the constant column carries the 1, so a whole point gets the weight 1 - Z / eye. At
    // half the eye distance that is 0.5, and a point 100 right of the centre lands 200 right of
    // it. At Z = 0 the weight is 1 and the map stays affine.
    double hw = (k == 2 ? 1.0 : 0.0) - Z / eye_;
    double hx = X - cx_ * Z / eye_;
    double hy = Y - cy_ * Z / eye_;
    p.m[0 * 3 + k] = toFrame_.a * hx + toFrame_.c * hy + toFrame_.tx * hw;
    p.m[1 * 3 + k] = toFrame_.b * hx + toFrame_.d * hy + toFrame_.ty * hw;
    p.m[2 * 3 + k] = hw;
  }
  return p;
}

void DrawContext::addQuad(const ImagePtr& image, RectI src, const Affine& q,
                          const Mat4& nodeToWorld, uint8_t opacity, Color4B tint, Blend blend,
                          bool bilinear) {
  if (opacity == 0 || src.w <= 0 || src.h <= 0) return;
  Matrix3 p = projection(nodeToWorld);
  // Laid out row by row like Matrix3, not by columns like Mat4; the product below takes quad
  // pixels to content space first, then to the frame.
  const double qa[9] = {q.a, q.c, q.tx, q.b, q.d, q.ty, 0, 0, 1};
  DrawQuad d;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      double v = 0;
      for (int k = 0; k < 3; ++k) v += p.m[r * 3 + k] * qa[k * 3 + c];
      d.transform.m[r * 3 + c] = v;
    }
  d.image = image;
  d.src = src;
  d.opacity = opacity;
  d.tint = tint;
  d.blend = blend;
  d.bilinear = bilinear;
  out_.push_back(std::move(d));
}

void buildDrawList(Node* root, const Affine& parentToFrame, DrawList& out, Size designSize) {
  if (!root) return;
  DrawContext ctx(out, parentToFrame, designSize);
  root->visit(ctx, Mat4::identity());
}

}  // namespace eng
