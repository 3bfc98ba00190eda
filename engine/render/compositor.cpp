#include "render/compositor.h"

#include <pixman.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "render/bilinear_blit.h"

namespace eng {

namespace {

// Our pixels are R, G, B, A in memory (a8b8g8r8), but pixman keeps its fast paths (scaled and
// turned bilinear, SIMD combiners) for a8r8g8b8. Every operation used here treats red and blue
// alike, so the pixels are handed to pixman as a8r8g8b8; only solid colours swap red and blue.
constexpr pixman_format_code_t kFormat = PIXMAN_a8r8g8b8;

// Rows per strip when a turned quad is drawn strip by strip.
constexpr int kStripRows = 8;

struct Box {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // half-open
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

Box intersect(Box a, Box b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// The missing-frame placeholder: magenta and white squares, 8 pixels each, repeated over the quad.
const Image& checkerImage() {
  static const Image image = [] {
    Image im(16, 16);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        im.at(x, y) = ((x / 8 + y / 8) % 2 == 0) ? Image::pack(255, 0, 255, 255)
                                                 : Image::pack(255, 255, 255, 255);
    return im;
  }();
  return image;
}

bool invert(const Matrix3& in, double out[9]) {
  const double* m = in.m;
  double c00 = m[4] * m[8] - m[5] * m[7];
  double c01 = m[5] * m[6] - m[3] * m[8];
  double c02 = m[3] * m[7] - m[4] * m[6];
  double det = m[0] * c00 + m[1] * c01 + m[2] * c02;
  if (!std::isfinite(det) || std::abs(det) < 1e-12) return false;
  double id = 1.0 / det;
  out[0] = c00 * id;
  out[1] = (m[2] * m[7] - m[1] * m[8]) * id;
  out[2] = (m[1] * m[5] - m[2] * m[4]) * id;
  out[3] = c01 * id;
  out[4] = (m[0] * m[8] - m[2] * m[6]) * id;
  out[5] = (m[2] * m[3] - m[0] * m[5]) * id;
  out[6] = c02 * id;
  out[7] = (m[1] * m[6] - m[0] * m[7]) * id;
  out[8] = (m[0] * m[4] - m[1] * m[3]) * id;
  return true;
}

bool isAffine(const Matrix3& t) {
  return t.m[6] == 0 && t.m[7] == 0 && t.m[8] == 1;
}

// True when the transform moves the quad by whole pixels and nothing else: drawn unfiltered.
bool integerTranslation(const Matrix3& t, int& dx, int& dy) {
  const double* m = t.m;
  if (m[0] != 1 || m[1] != 0 || m[3] != 0 || m[4] != 1 || !isAffine(t)) return false;
  double rx = std::round(m[2]), ry = std::round(m[5]);
  if (std::abs(m[2] - rx) > 1e-4 || std::abs(m[5] - ry) > 1e-4) return false;
  if (std::abs(rx) > 1e7 || std::abs(ry) > 1e7) return false;
  dx = static_cast<int>(rx);
  dy = static_cast<int>(ry);
  return true;
}

// Where the quad lands in the frame: its corners (in the order (0,0), (w,0), (w,h), (0,h)), their
// exact bounds and the pixel box around them. False when the quad is degenerate or passes behind
// the eye (a 3D turn edge-on).
struct Footprint {
  double px[4], py[4];
  double x0, y0, x1, y1;
  Box box;
};

bool footprint(const DrawQuad& q, Footprint& f) {
  const double* m = q.transform.m;
  const double w = q.src.w, h = q.src.h;
  const double corners[4][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
  f.x0 = f.y0 = 1e300;
  f.x1 = f.y1 = -1e300;
  for (int i = 0; i < 4; ++i) {
    const double u = corners[i][0], v = corners[i][1];
    double hw = m[6] * u + m[7] * v + m[8];
    if (!(hw > 1e-9)) return false;
    f.px[i] = (m[0] * u + m[1] * v + m[2]) / hw;
    f.py[i] = (m[3] * u + m[4] * v + m[5]) / hw;
    f.x0 = std::min(f.x0, f.px[i]);
    f.x1 = std::max(f.x1, f.px[i]);
    f.y0 = std::min(f.y0, f.py[i]);
    f.y1 = std::max(f.y1, f.py[i]);
  }
  if (!std::isfinite(f.x0) || !std::isfinite(f.x1) || !std::isfinite(f.y0) || !std::isfinite(f.y1))
    return false;
  constexpr double kLimit = 1 << 24;
  f.box.x0 = static_cast<int>(std::floor(std::clamp(f.x0, -kLimit, kLimit)));
  f.box.y0 = static_cast<int>(std::floor(std::clamp(f.y0, -kLimit, kLimit)));
  f.box.x1 = static_cast<int>(std::ceil(std::clamp(f.x1, -kLimit, kLimit)));
  f.box.y1 = static_cast<int>(std::ceil(std::clamp(f.y1, -kLimit, kLimit)));
  return !f.box.empty();
}

// Horizontal extent of the quad's outline within the rows y0..y1 (exact coordinates).
bool spanInRows(const Footprint& f, double y0, double y1, double& xmin, double& xmax) {
  xmin = 1e300;
  xmax = -1e300;
  for (int i = 0; i < 4; ++i) {
    const double ax = f.px[i], ay = f.py[i];
    const double bx = f.px[(i + 1) % 4], by = f.py[(i + 1) % 4];
    // The part of edge a-b inside the rows.
    double t0 = 0, t1 = 1;
    if (ay == by) {
      if (ay < y0 || ay > y1) continue;
    } else {
      double ta = (y0 - ay) / (by - ay), tb = (y1 - ay) / (by - ay);
      if (ta > tb) std::swap(ta, tb);
      t0 = std::max(t0, ta);
      t1 = std::min(t1, tb);
      if (t0 > t1) continue;
    }
    const double xa = ax + (bx - ax) * t0, xb = ax + (bx - ax) * t1;
    xmin = std::min({xmin, xa, xb});
    xmax = std::max({xmax, xa, xb});
  }
  return xmin <= xmax;
}

// pixman maps destination pixel centres to source coordinates, so it wants the inverse of the
// quad transform, in 16.16 fixed point. pixman keeps the homogeneous source point in 16.16 as
// well, so a projective matrix is scaled (it only matters up to scale) to make the largest w over
// the destination box 1: the point then stays within the source's size. False when an entry does
// not fit 16.16 (a quad shrunk to far less than a pixel, drawn far from the origin): such a quad
// covers nothing visible.
bool toPixman(const double inv[9], bool affine, const Box& box, pixman_transform_t& t) {
  double k = 1.0;
  if (!affine) {
    double big = 0;
    for (double x : {double(box.x0), double(box.x1)})
      for (double y : {double(box.y0), double(box.y1)})
        big = std::max(big, std::abs(inv[6] * x + inv[7] * y + inv[8]));
    if (big > 0) k = 1.0 / big;
  }
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      if (affine && r == 2) continue;
      const double v = inv[r * 3 + c] * k;
      if (!(std::abs(v) < 32767.0)) return false;
      t.matrix[r][c] = pixman_double_to_fixed(v);
    }
  if (affine) {
    t.matrix[2][0] = 0;
    t.matrix[2][1] = 0;
    t.matrix[2][2] = pixman_fixed_1;
  }
  return true;
}

uint16_t wide(unsigned v) {
  return static_cast<uint16_t>(v * 257u);
}

uint8_t mul255(unsigned a, unsigned b) {
  unsigned t = a * b + 128;
  return static_cast<uint8_t>((t + (t >> 8)) >> 8);
}

// Everything one thread needs to draw one quad into its band.
class BandPainter {
 public:
  BandPainter(Image& target, Box band) : target_(target), band_(band) {
    dst_ = pixman_image_create_bits(kFormat, target.width, target.height, target.pixels.data(),
                                    target.width * 4);
  }
  ~BandPainter() { pixman_image_unref(dst_); }
  BandPainter(const BandPainter&) = delete;
  BandPainter& operator=(const BandPainter&) = delete;

  // `samples`: the quad's samples over its box from (sx, sy) on, when kept (see SampleCache).
  void draw(const DrawQuad& q, const Image* samples = nullptr, int sx = 0, int sy = 0);

 private:
  pixman_image_t* makeSource(const DrawQuad& q, const double inv[9], const Box& box, bool pad,
                             int& ox, int& oy);
  pixman_image_t* makeMask(const DrawQuad& q);
  void drawThroughScratch(const DrawQuad& q, pixman_image_t* src, pixman_image_t* mask, Box box,
                          const double inv[9]);

  bool multiplyOwnWay(const DrawQuad& q, const double inv[9], Box box);

  Image& target_;
  Box band_;
  pixman_image_t* dst_ = nullptr;
  std::vector<uint32_t> scratch_;
  std::vector<int> spans_;
};

bool whiteTint(const DrawQuad& q) {
  return q.tint == Color4B{};
}

pixman_image_t* BandPainter::makeMask(const DrawQuad& q) {
  if (whiteTint(q)) {
    if (q.opacity == 255) return nullptr;
    pixman_color_t c{0, 0, 0, wide(q.opacity)};
    return pixman_image_create_solid_fill(&c);
  }
  unsigned a = mul255(q.opacity, q.tint.a);
  // Red and blue trade places: see kFormat.
  pixman_color_t c{wide(mul255(q.tint.b, a)), wide(mul255(q.tint.g, a)), wide(mul255(q.tint.r, a)),
                   wide(a)};
  pixman_image_t* m = pixman_image_create_solid_fill(&c);
  pixman_image_set_component_alpha(m, 1);
  return m;
}

pixman_image_t* BandPainter::makeSource(const DrawQuad& q, const double inv[9], const Box& box,
                                        bool pad, int& ox, int& oy) {
  ox = oy = 0;
  pixman_image_t* src = nullptr;
  bool placeholder = !q.image;
  if (placeholder) {
    const Image& c = checkerImage();
    src = pixman_image_create_bits(kFormat, c.width, c.height,
                                   const_cast<uint32_t*>(c.pixels.data()), c.width * 4);
  } else {
    const Image& im = *q.image;
    // The source image covers just the quad's region of the texture, so filtering never pulls
    // in a neighbouring frame of the atlas.
    uint32_t* base = const_cast<uint32_t*>(im.pixels.data()) +
                     static_cast<std::size_t>(q.src.y) * im.width + q.src.x;
    src = pixman_image_create_bits(kFormat, q.src.w, q.src.h, base, im.width * 4);
  }
  int dx = 0, dy = 0;
  if (integerTranslation(q.transform, dx, dy)) {
    ox = -dx;
    oy = -dy;
    pixman_image_set_filter(src, PIXMAN_FILTER_NEAREST, nullptr, 0);
  } else {
    pixman_transform_t t;
    if (!toPixman(inv, isAffine(q.transform), box, t)) {
      pixman_image_unref(src);
      return nullptr;
    }
    pixman_image_set_transform(src, &t);
    pixman_image_set_filter(src, q.bilinear ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST,
                            nullptr, 0);
  }
  pixman_image_set_repeat(
      src, placeholder ? PIXMAN_REPEAT_NORMAL : (pad ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE));
  return src;
}

std::atomic<bool> pixmanMultiply{false};

// Whether the centre of frame pixel (x, y) lies inside the quad, by the inverse transform: a
// multiply changes only such pixels. (Dividing by a w of exactly 1 changes nothing.)
bool centreInside(const double inv[9], double qw, double qh, int x, int y) {
  const double px = x + 0.5, py = y + 0.5;
  const double ww = inv[6] * px + inv[7] * py + inv[8];
  const double uw = inv[0] * px + inv[1] * py + inv[2];
  const double vw = inv[3] * px + inv[4] * py + inv[5];
  const double u = ww == 1.0 ? uw : uw / ww, v = ww == 1.0 ? vw : vw / ww;
  return u >= 0 && u < qw && v >= 0 && v < qh;
}

// Source and tint are first resolved into a scratch buffer; the scratch pixels then go over
// (Normal) or multiply (Multiply) the target. Normal needs this when tinted, since the target's
// share must fall with the source alpha alone, not with each tinted channel.
void BandPainter::drawThroughScratch(const DrawQuad& q, pixman_image_t* src, pixman_image_t* mask,
                                     Box box, const double inv[9]) {
  int w = box.x1 - box.x0, h = box.y1 - box.y0;
  scratch_.assign(static_cast<std::size_t>(w) * h, 0u);
  pixman_image_t* tmp = pixman_image_create_bits(kFormat, w, h, scratch_.data(), w * 4);
  pixman_image_composite32(PIXMAN_OP_SRC, src, mask, tmp, box.x0, box.y0, 0, 0, 0, 0, w, h);
  if (q.blend != Blend::Multiply) {
    pixman_image_composite32(q.blend == Blend::Additive ? PIXMAN_OP_ADD : PIXMAN_OP_OVER, tmp,
                             nullptr, dst_, 0, 0, 0, 0, box.x0, box.y0, w, h);
    pixman_image_unref(tmp);
    return;
  }
  pixman_image_unref(tmp);
  // Multiply touches only pixels whose centre lies inside the quad: everywhere else the target
  // stays as it was, even where the padded source would have had colour.
  const double qw = q.src.w, qh = q.src.h;
  for (int y = box.y0; y < box.y1; ++y) {
    uint32_t* row = target_.row(y);
    const uint32_t* s = scratch_.data() + static_cast<std::size_t>(y - box.y0) * w;
    for (int x = box.x0; x < box.x1; ++x) {
      if (!centreInside(inv, qw, qh, x, y)) continue;
      uint32_t sp = s[x - box.x0];
      uint32_t dp = row[x];
      row[x] = Image::pack(
          mul255(Image::red(sp), Image::red(dp)), mul255(Image::green(sp), Image::green(dp)),
          mul255(Image::blue(sp), Image::blue(dp)), mul255(Image::alpha(sp), Image::alpha(dp)));
    }
  }
}

// An opaque, untinted, unturned image drawn at full opacity hides everything below it, so it is
// copied (SRC) rather than blended, with the edge pixels padded. That is exact only where the
// quad's edges fall on pixel boundaries or outside the drawn box.
bool copiesOpaque(const DrawQuad& q, const Footprint& f, const Box& box) {
  if (q.blend != Blend::Normal || q.opacity != 255 || !whiteTint(q)) return false;
  if (!(q.image ? q.image->opaque : true)) return false;
  const double* m = q.transform.m;
  if (m[1] != 0 || m[3] != 0 || !isAffine(q.transform)) return false;
  auto edgeOk = [](double exact, int drawn, bool low) {
    if (std::abs(exact - std::round(exact)) < 1e-6) return true;
    return low ? exact < drawn : exact > drawn;
  };
  return edgeOk(f.x0, box.x0, true) && edgeOk(f.y0, box.y0, true) && edgeOk(f.x1, box.x1, false) &&
         edgeOk(f.y1, box.y1, false);
}

// Filtered images that are scaled or turned, going over or onto the frame, take our own bilinear
// path (opaque copies padded, as pixman would pad them); pixman keeps whole-pixel moves (its fast
// path), unfiltered and projective quads and the placeholder. (Filtered affine multiplies take
// our own path too: see multiplyOwnWay.)
bool drawsOwnWay(const DrawQuad& q) {
  int dx, dy;
  return q.image && q.bilinear && q.blend != Blend::Multiply && isAffine(q.transform) &&
         !integerTranslation(q.transform, dx, dy);
}

// floor and ceil of a value well within int, without a call into the maths library.
int floorToInt(double v) {
  const int i = static_cast<int>(v);
  return i - (v < i);
}
int ceilToInt(double v) {
  const int i = static_cast<int>(v);
  return i + (v > i);
}

// The pixels of each row whose centre lies inside an affine quad: inside an affine quad they form
// one run, whose ends are estimated (with the quad's constants worked out once) and then found
// exactly with centreInside.
class InsideRuns {
 public:
  InsideRuns(const double inv[9], double qw, double qh) : inv_(inv), qw_(qw), qh_(qh) {
    // An affine inverse has no x or y in w: w is the same on every row.
    ww_ = inv[8];
    ru_ = inv[0] == 0 ? 0 : 1 / inv[0];
    rv_ = inv[3] == 0 ? 0 : 1 / inv[3];
  }

  // The run [lo, hi) of row y within the box.
  void row(Box box, int y, int& lo, int& hi) const {
    const double py = y + 0.5;
    double from = box.x0, to = box.x1 - 1;
    keep(inv_[0], ru_, inv_[1] * py + inv_[2], qw_, from, to);
    keep(inv_[3], rv_, inv_[4] * py + inv_[5], qh_, from, to);
    lo = hi = box.x0;
    // The exact ends lie within the box, the estimates within rounding of them.
    from = std::clamp(from, box.x0 - 3.0, box.x1 + 2.0);
    to = std::clamp(to, box.x0 - 3.0, box.x1 + 2.0);
    const int near0 = std::max(box.x0, floorToInt(from) - 2);
    const int near1 = std::min(box.x1 - 1, ceilToInt(to) + 2);
    auto inside = [&](int x) { return centreInside(inv_, qw_, qh_, x, y); };
    int a = std::max(box.x0, ceilToInt(from));
    int b = std::min(box.x1 - 1, floorToInt(to));
    if (a > b) {  // nothing, or a pixel or two: look around the estimate
      a = near0;
      b = near1;
      while (a <= b && !inside(a)) ++a;
      while (b >= a && !inside(b)) --b;
    } else {
      if (inside(a)) {
        while (a > box.x0 && inside(a - 1)) --a;
      } else {
        while (a <= b && !inside(a)) ++a;
      }
      if (inside(b)) {
        while (b < box.x1 - 1 && inside(b + 1)) ++b;
      } else {
        while (b >= a && !inside(b)) --b;
      }
    }
    if (a <= b) {
      lo = a;
      hi = b + 1;
    }
  }

 private:
  // Narrows [from, to] to the columns where a coordinate (a px + c) / w stays in [0, size).
  void keep(double a, double reciprocal, double c, double size, double& from, double& to) const {
    if (a == 0) {
      const double t = c / ww_;
      if (!(t >= 0 && t < size)) to = from - 1;
      return;
    }
    double t0 = -c * reciprocal - 0.5, t1 = (size * ww_ - c) * reciprocal - 0.5;
    if (t0 > t1) std::swap(t0, t1);
    from = std::max(from, t0);
    to = std::min(to, t1);
  }

  const double* inv_;
  double qw_, qh_, ww_, ru_, rv_;
};

BilinearBlit ownBlit(const DrawQuad& q, const double inv[9]) {
  BilinearBlit b;
  b.source = q.image.get();
  b.region = q.src;
  std::copy(inv, inv + 6, b.inverse);
  b.additive = q.blend == Blend::Additive;
  if (whiteTint(q)) {
    b.multiplier = {q.opacity, q.opacity, q.opacity, q.opacity};
  } else {
    const unsigned a = mul255(q.opacity, q.tint.a);
    b.multiplier = {mul255(q.tint.r, a), mul255(q.tint.g, a), mul255(q.tint.b, a),
                    static_cast<uint8_t>(a)};
  }
  return b;
}

// A filtered affine multiply (a mask-brush stamp) through our own bilinear path, which gives
// exactly pixman's samples, on just the pixels whose centre lies inside the quad. False when
// that path cannot draw it.
bool BandPainter::multiplyOwnWay(const DrawQuad& q, const double inv[9], Box box) {
#if QM_SIMD
  if (!q.image || !q.bilinear || !isAffine(q.transform) ||
      pixmanMultiply.load(std::memory_order_relaxed))
    return false;
  spans_.resize(2 * static_cast<std::size_t>(box.y1 - box.y0));
  const InsideRuns runs(inv, q.src.w, q.src.h);
  for (int y = box.y0; y < box.y1; ++y) {
    int* span = spans_.data() + 2 * (y - box.y0);
    runs.row(box, y, span[0], span[1]);
  }
  BilinearBlit b = ownBlit(q, inv);
  b.pad = true;
  b.multiply = true;
  b.rowSpans = spans_.data();
  return blitBilinear(target_, {box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0}, b);
#else
  // Without the SIMD kernels our bilinear path draws nothing (render/bilinear_blit.h): no spans
  // to find.
  (void)q;
  (void)inv;
  (void)box;
  return false;
#endif
}

void BandPainter::draw(const DrawQuad& q, const Image* samples, int sx, int sy) {
  if (q.src.w <= 0 || q.src.h <= 0) return;
  if (q.image) {
    const Image& im = *q.image;
    if (q.src.x < 0 || q.src.y < 0 || q.src.x + q.src.w > im.width || q.src.y + q.src.h > im.height)
      return;
  }
  if (q.opacity == 0 && q.blend != Blend::Multiply) return;
  Footprint f;
  if (!footprint(q, f)) return;
  const Box box = intersect(f.box, band_);
  if (box.empty()) return;
  double inv[9];
  if (!invert(q.transform, inv)) return;

  const bool multiply = q.blend == Blend::Multiply;
  const bool copy = copiesOpaque(q, f, box);
  if (multiply && multiplyOwnWay(q, inv, box)) return;
  if (samples) {
    blendSamples(target_, {box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0}, *samples, sx, sy,
                 q.blend == Blend::Additive);
    return;
  }
  if (drawsOwnWay(q)) {
    BilinearBlit b = ownBlit(q, inv);
    b.pad = copy;
    if (blitBilinear(target_, {box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0}, b)) return;
  }
  int ox = 0, oy = 0;
  // A projective source is scaled by the quad's whole box in the frame, not by this band's
  // share of it, so every band and clip samples with the same fixed-point matrix.
  const Box whole = intersect(f.box, {0, 0, target_.width, target_.height});
  pixman_image_t* src = makeSource(q, inv, whole, multiply || copy, ox, oy);
  if (!src) return;
  pixman_image_t* mask = makeMask(q);
  const bool tinted = !whiteTint(q);
  if (multiply || (tinted && q.blend == Blend::Normal)) {
    if (ox != 0 || oy != 0) {
      // Scratch drawing wants the source in frame coordinates; an offset translation becomes a
      // transform.
      pixman_transform_t t;
      pixman_transform_init_translate(&t, pixman_int_to_fixed(ox), pixman_int_to_fixed(oy));
      pixman_image_set_transform(src, &t);
    }
    drawThroughScratch(q, src, mask, box, inv);
  } else {
    const pixman_op_t op =
        copy ? PIXMAN_OP_SRC : (q.blend == Blend::Additive ? PIXMAN_OP_ADD : PIXMAN_OP_OVER);
    const double* m = q.transform.m;
    const bool turned = (m[1] != 0 || m[3] != 0) && isAffine(q.transform);
    if (!turned || f.box.y1 - f.box.y0 < 2 * kStripRows) {
      pixman_image_composite32(op, src, mask, dst_, box.x0 + ox, box.y0 + oy, 0, 0, box.x0, box.y0,
                               box.x1 - box.x0, box.y1 - box.y0);
    } else {
      // A turned quad leaves the corners of its box empty, and pixman would still filter every
      // pixel there: draw it in strips of rows, each as wide as the outline within it. Strips
      // start at fixed rows of the frame, so bands cut them without changing any pixel.
      for (int y = box.y0 - ((box.y0 % kStripRows) + kStripRows) % kStripRows; y < box.y1;
           y += kStripRows) {
        double xmin, xmax;
        if (!spanInRows(f, y, y + kStripRows, xmin, xmax)) continue;
        // Within the box first: the outline's exact ends may lie far beyond any int.
        xmin = std::clamp(xmin, double(box.x0), double(box.x1));
        xmax = std::clamp(xmax, double(box.x0), double(box.x1));
        Box strip{static_cast<int>(std::floor(xmin)), y, static_cast<int>(std::ceil(xmax)),
                  y + kStripRows};
        strip = intersect(strip, box);
        if (strip.empty()) continue;
        pixman_image_composite32(op, src, mask, dst_, strip.x0, strip.y0, 0, 0, strip.x0, strip.y0,
                                 strip.x1 - strip.x0, strip.y1 - strip.y0);
      }
    }
  }
  if (mask) pixman_image_unref(mask);
  pixman_image_unref(src);
}

}  // namespace

// Large quads drawn the same way frame after frame (a screen's stretched background, a big
// figure standing still) keep their samples, so a redrawn box blends them without filtering
// again: the same pixels (render/bilinear_blit.h, sampleBilinear), for a fraction of the work.
struct SampleCache {
  // A quad is sampled once it has been drawn the same way this many clipped composites running,
  // and only when its box is this large; the samples kept stay within the budget (pixels).
  static constexpr int kSteady = 30;
  static constexpr long kLargeBox = 32 * 1024;
  static constexpr long kBudget = 2 * 1024 * 1024;

  struct Entry {
    // Everything that decides the quad's samples.
    // Held, so that no other picture can take its address while the samples are kept.
    ImagePtr image;
    const uint32_t* pixels = nullptr;
    uint64_t version = 0;
    RectI src;
    double m[9] = {};
    uint8_t opacity = 0;
    Color4B tint;
    Blend blend = Blend::Normal;
    int width = 0, height = 0;  // the target's size
    int steady = 0;             // clipped composites running that drew it so
    bool used = false;
    bool failed = false;  // the blit cannot be sampled
    Box box;
    Image samples;

    bool same(const DrawQuad& q) const {
      return q.image && image == q.image && pixels == q.image->pixels.data() &&
             version == q.image->version && src == q.src && std::equal(m, m + 9, q.transform.m) &&
             opacity == q.opacity && tint == q.tint && blend == q.blend;
    }
  };
  std::vector<std::unique_ptr<Entry>> entries;

  // The kept samples for each quad of the list (null where none), sampling the quads that have
  // become steady. Quads the list no longer has are let go.
  std::vector<const Entry*> prepare(const Image& target, const DrawList& list);
  // Lets go of the samples of quads the list does not have (on another target size: all).
  void keepOnly(const Image& target, const DrawList& list) {
    std::erase_if(entries, [&](const std::unique_ptr<Entry>& e) {
      return e->width != target.width || e->height != target.height ||
             std::none_of(list.begin(), list.end(), [&](const DrawQuad& q) { return e->same(q); });
    });
  }
};

std::vector<const SampleCache::Entry*> SampleCache::prepare(const Image& target,
                                                            const DrawList& list) {
  std::vector<const Entry*> out(list.size(), nullptr);
  for (auto& e : entries) e->used = false;
  const Box frame{0, 0, target.width, target.height};
  long kept = 0;
  for (const auto& e : entries) kept += long(e->samples.width) * e->samples.height;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const DrawQuad& q = list[i];
    // Filtered, scaled or turned, blended or added, not opaque (which may be copied instead).
    if (!drawsOwnWay(q) || q.image->opaque || q.opacity == 0 || q.src.w <= 0 || q.src.h <= 0)
      continue;
    const Image& im = *q.image;
    if (q.src.x < 0 || q.src.y < 0 || q.src.x + q.src.w > im.width || q.src.y + q.src.h > im.height)
      continue;
    Footprint f;
    if (!footprint(q, f)) continue;
    const Box box = intersect(f.box, frame);
    if (box.empty() || long(box.x1 - box.x0) * (box.y1 - box.y0) < kLargeBox) continue;
    auto it = std::find_if(entries.begin(), entries.end(), [&](const std::unique_ptr<Entry>& e) {
      return !e->used && e->width == target.width && e->height == target.height && e->same(q);
    });
    if (it == entries.end()) {
      auto e = std::make_unique<Entry>();
      e->image = q.image;
      e->width = target.width;
      e->height = target.height;
      e->pixels = im.pixels.data();
      e->version = im.version;
      e->src = q.src;
      std::copy(q.transform.m, q.transform.m + 9, e->m);
      e->opacity = q.opacity;
      e->tint = q.tint;
      e->blend = q.blend;
      entries.push_back(std::move(e));
      it = entries.end() - 1;
    }
    Entry& e = **it;
    e.used = true;
    ++e.steady;
    const long area = long(box.x1 - box.x0) * (box.y1 - box.y0);
    if (e.samples.empty() && !e.failed && e.steady >= kSteady && kept + area <= kBudget) {
      double inv[9];
      e.failed = true;
      if (invert(q.transform, inv)) {
        Image samples(box.x1 - box.x0, box.y1 - box.y0);
        if (sampleBilinear(samples, box.x0, box.y0, ownBlit(q, inv))) {
          e.samples = std::move(samples);
          e.box = box;
          e.failed = false;
          kept += area;
        }
      }
    }
    if (!e.samples.empty()) out[i] = &e;
  }
  // Quads the list no longer has are let go (the others keep their addresses).
  std::erase_if(entries, [](const std::unique_ptr<Entry>& e) { return !e->used; });
  return out;
}

// A small persistent pool: each composite hands every thread one band of the frame.
struct Compositor::Impl {
  SampleCache samples;
  int threads = 1;
  std::vector<std::thread> workers;
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable finished;
  std::function<void(int)> job;
  unsigned generation = 0;
  int pending = 0;
  bool stopping = false;

  void start(int n) {
    stop();
    threads = std::max(1, n);
    stopping = false;
    // A new worker has seen every job handed out so far: the last one is done and cleared.
    for (int i = 1; i < threads; ++i)
      workers.emplace_back([this, i, seen = generation] { run(i, seen); });
  }

  void stop() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    for (auto& t : workers) t.join();
    workers.clear();
  }

  void run(int index, unsigned seen) {
    for (;;) {
      std::function<void(int)> todo;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [&] { return stopping || generation != seen; });
        if (stopping) return;
        seen = generation;
        todo = job;
      }
      todo(index);
      {
        std::lock_guard lock(mutex);
        if (--pending == 0) finished.notify_one();
      }
    }
  }

  void parallel(const std::function<void(int)>& f) {
    if (threads == 1) {
      f(0);
      return;
    }
    {
      std::lock_guard lock(mutex);
      job = f;
      pending = threads - 1;
      ++generation;
    }
    wake.notify_all();
    f(0);
    std::unique_lock lock(mutex);
    finished.wait(lock, [&] { return pending == 0; });
    job = nullptr;
  }
};

Compositor::Compositor(int threads) : impl_(std::make_unique<Impl>()) {
  impl_->start(threads);
}

Compositor::~Compositor() {
  impl_->stop();
}

void Compositor::setThreads(int threads) {
  if (std::max(1, threads) != impl_->threads) impl_->start(threads);
}

int Compositor::threads() const {
  return impl_->threads;
}

void Compositor::setPixmanMultiply(bool on) {
  pixmanMultiply.store(on, std::memory_order_relaxed);
}

void Compositor::clear(Image& target, Color4B color) {
  std::fill(target.pixels.begin(), target.pixels.end(),
            Image::pack(color.r, color.g, color.b, color.a));
  target.touch({0, 0, target.width, target.height});
}

namespace {

// Rough cost of one pixel of a quad's box, relative to a plain blended copy (see the benchmark).
double pixelCost(const DrawQuad& q, const Footprint& f) {
  const double* m = q.transform.m;
  int dx, dy;
  if (integerTranslation(q.transform, dx, dy)) return 1;
  if (!isAffine(q.transform)) return 12;
  const bool turned = m[1] != 0 || m[3] != 0;
  if (!drawsOwnWay(q)) return (turned ? 8 : 3) * (q.blend == Blend::Multiply ? 2 : 1);
  if (!turned) return m[0] == 1 ? 1 : 3;  // rows stepping whole columns only mix down
  // A turned quad fills only part of its box.
  const double area = std::abs(m[0] * m[4] - m[1] * m[3]) * q.src.w * q.src.h;
  return 5 * std::min(1.0, area / std::max(1.0, (f.x1 - f.x0) * (f.y1 - f.y0)));
}

// Where each quad lands in the frame, found once per frame: its box (empty when it draws
// nothing) and its estimated cost per row of that box.
struct Placed {
  Box box;
  double rowCost = 0;
};

std::vector<Placed> place(const Image& target, const DrawList& list) {
  std::vector<Placed> placed(list.size());
  const Box frame{0, 0, target.width, target.height};
  for (std::size_t i = 0; i < list.size(); ++i) {
    const DrawQuad& q = list[i];
    Footprint f;
    if (q.src.w <= 0 || q.src.h <= 0 || !footprint(q, f)) continue;
    placed[i].box = intersect(f.box, frame);
    // Plus a little per row for finding the row's run and per quad for the call itself.
    placed[i].rowCost = (placed[i].box.x1 - placed[i].box.x0) * pixelCost(q, f) + 64;
  }
  return placed;
}

// Band edges (n + 1 rows) that share the estimated work of the list evenly between n bands.
// Any edges give the same pixels; these only balance the time.
std::vector<int> balancedBands(const Image& target, const std::vector<Placed>& placed, int n) {
  std::vector<double> rows(static_cast<std::size_t>(target.height) + 1, 0.0);
  for (const Placed& p : placed) {
    if (p.box.empty()) continue;
    rows[p.box.y0] += p.rowCost;
    rows[p.box.y1] -= p.rowCost;
  }
  // rows[] holds changes of the cost per row; turn it into a running total of work.
  std::vector<double> total(static_cast<std::size_t>(target.height) + 1, 0.0);
  double rate = 0;
  for (int y = 0; y < target.height; ++y) {
    rate += rows[y];
    total[y + 1] = total[y] + rate + 1;
  }
  std::vector<int> edges(static_cast<std::size_t>(n) + 1, 0);
  edges[n] = target.height;
  int y = 0;
  for (int i = 1; i < n; ++i) {
    const double want = total[target.height] * i / n;
    while (y < target.height && total[y + 1] < want) ++y;
    edges[i] = std::max(edges[i - 1], y);
  }
  return edges;
}

// The box of the target that a list's quads can reach.
RectI reached(const Image& target, const DrawList& list) {
  const Box frame{0, 0, target.width, target.height};
  Box all{target.width, target.height, 0, 0};
  for (const DrawQuad& q : list) {
    Footprint f;
    if (q.src.w <= 0 || q.src.h <= 0 || !footprint(q, f)) continue;
    const Box b = intersect(f.box, frame);
    if (b.empty()) continue;
    all = {std::min(all.x0, b.x0), std::min(all.y0, b.y0), std::max(all.x1, b.x1),
           std::max(all.y1, b.y1)};
  }
  return all.empty() ? RectI{} : RectI{all.x0, all.y0, all.x1 - all.x0, all.y1 - all.y0};
}

}  // namespace

void Compositor::composite(Image& target, const DrawList& list) {
  // Samples of quads this list no longer has go, and with them the pictures they hold (a screen
  // that has gone keeps no sheet alive through them).
  impl_->samples.keepOnly(target, list);
  if (target.empty() || list.empty()) return;
  target.touch(reached(target, list));
  const int n = std::min(impl_->threads, target.height);
  if (n == 1) {
    BandPainter painter(target, {0, 0, target.width, target.height});
    for (const DrawQuad& q : list) painter.draw(q);
    return;
  }
  // A few bands per thread, taken in turn by whichever thread is free: estimates are rough, and a
  // thread the system holds back for a moment leaves its share to the others.
  const int bands = std::min(4 * n, target.height);
  const std::vector<Placed> placed = place(target, list);
  const std::vector<int> edges = balancedBands(target, placed, bands);
  std::atomic<int> next{0};
  impl_->parallel([&](int) {
    for (int i; (i = next.fetch_add(1, std::memory_order_relaxed)) < bands;) {
      const Box band{0, edges[i], target.width, edges[i + 1]};
      if (band.empty()) continue;
      BandPainter painter(target, band);
      for (std::size_t k = 0; k < list.size(); ++k)
        if (!intersect(placed[k].box, band).empty()) painter.draw(list[k]);
    }
  });
}

void Compositor::composite(Image& target, const DrawList& list, std::span<const RectI> clips) {
  if (target.empty() || list.empty() || clips.empty()) return;
  const Box frame{0, 0, target.width, target.height};
  Box all{target.width, target.height, 0, 0};
  for (const RectI& c : clips) {
    const Box b = intersect({c.x, c.y, c.x + c.w, c.y + c.h}, frame);
    if (!b.empty())
      all = {std::min(all.x0, b.x0), std::min(all.y0, b.y0), std::max(all.x1, b.x1),
             std::max(all.y1, b.y1)};
  }
  target.touch(all.empty() ? RectI{} : RectI{all.x0, all.y0, all.x1 - all.x0, all.y1 - all.y0});
  const std::vector<Placed> placed = place(target, list);
  const std::vector<const SampleCache::Entry*> kept = impl_->samples.prepare(target, list);
  // Each clip is drawn by one thread, with only the quads that reach it; the clips are taken in
  // turn by whichever thread is free.
  auto paint = [&](const RectI& c) {
    const Box clip = intersect({c.x, c.y, c.x + c.w, c.y + c.h}, frame);
    if (clip.empty()) return;
    BandPainter painter(target, clip);
    for (std::size_t k = 0; k < list.size(); ++k) {
      if (intersect(placed[k].box, clip).empty()) continue;
      if (const SampleCache::Entry* e = kept[k])
        painter.draw(list[k], &e->samples, e->box.x0, e->box.y0);
      else
        painter.draw(list[k]);
    }
  };
  if (impl_->threads == 1 || clips.size() == 1) {
    for (const RectI& c : clips) paint(c);
    return;
  }
  std::atomic<std::size_t> next{0};
  impl_->parallel([&](int) {
    for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < clips.size();)
      paint(clips[i]);
  });
}

}  // namespace eng
