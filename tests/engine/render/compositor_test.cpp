/*
 * Draws small hand-built and seeded random quads into in-memory images through Compositor and
 * checks the pixels that come out. The helpers at the top build 3x3 transforms, one-colour
 * pictures and a default DrawQuad, which a test then adjusts before passing it to composite.
 * Simple cases compare against colours worked out by hand. The multiply, threading and kept-sample
 * cases have no such table: they draw the same list a second way and demand identical pixels.
 * Colours are premultiplied, so a channel does not exceed its alpha.
 */
#include "render/compositor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string_view>

#include "render/simd.h"

namespace eng {
namespace {

constexpr uint32_t kRed = Image::pack(255, 0, 0, 255);
constexpr uint32_t kBlue = Image::pack(0, 0, 255, 255);
constexpr uint32_t kGreen = Image::pack(0, 255, 0, 255);
constexpr uint32_t kWhite = Image::pack(255, 255, 255, 255);
constexpr uint32_t kBlack = Image::pack(0, 0, 0, 255);

// Row-major product for column vectors, so b acts first: mul(translate(50, 10), rotate(90)) turns
// about the origin and then moves. Swapping the arguments would turn the offset as well.
Matrix3 mul(const Matrix3& a, const Matrix3& b) {
  Matrix3 r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double s = 0;
      for (int k = 0; k < 3; ++k) s += a.m[i * 3 + k] * b.m[k * 3 + j];
      r.m[i * 3 + j] = s;
    }
  return r;
}
Matrix3 translate(double x, double y) {
  return {{1, 0, x, 0, 1, y, 0, 0, 1}};
}
Matrix3 scale(double sx, double sy) {
  return {{sx, 0, 0, 0, sy, 0, 0, 0, 1}};
}
// Because y points down, positive angles turn clockwise on screen: at 90 degrees (40, 0) goes to
// (0, 40) and (0, 20) goes to (-20, 0).
Matrix3 rotate(double degrees) {
  double r = degrees * std::numbers::pi / 180, c = std::cos(r), s = std::sin(r);
  return {{c, -s, 0, s, c, 0, 0, 0, 1}};
}

ImagePtr solid(int w, int h, uint32_t p) {
  auto im = std::make_shared<Image>(w, h);
  std::fill(im->pixels.begin(), im->pixels.end(), p);
  return im;
}

// src is taken from the image before the pointer is moved into the quad; the other order would
// read through an emptied pointer. A null image is allowed and gets a 16x16 source rectangle.
DrawQuad quad(ImagePtr image, Matrix3 t) {
  DrawQuad q;
  q.src = image ? RectI{0, 0, image->width, image->height} : RectI{0, 0, 16, 16};
  q.image = std::move(image);
  q.transform = t;
  return q;
}

Image filled(int w, int h, uint32_t p) {
  Image im(w, h);
  Compositor::clear(im, {Image::red(p), Image::green(p), Image::blue(p), Image::alpha(p)});
  return im;
}

// Matches the whole packed pixel, alpha included, so a blended edge pixel that is off by one does
// not count.
int countEqual(const Image& im, uint32_t p) {
  return static_cast<int>(std::count(im.pixels.begin(), im.pixels.end(), p));
}

TEST(Compositor, IntegerTranslationCopiesExactlyAndClipsToTarget) {
  auto src = std::make_shared<Image>(4, 3);
  // Red steps by 20 from 0 to 220, so each of the 12 pixels has its own value and a shifted or
  // swapped pixel shows.
  for (int i = 0; i < 12; ++i) src->pixels[i] = Image::pack(i * 20, 0, 0, 255);
  struct Case {
    // The first shift keeps the 4x3 picture wholly inside the 8x5 target. The second cuts off two
    // columns on the left and one row at the top. The third leaves one pixel, at the target's
    // corner (7, 4).
    int dx, dy;
  } cases[] = {{2, 1}, {-2, -1}, {7, 4}};
  for (const Case& c : cases) {
    Image target = filled(8, 5, kBlack);
    Compositor comp;
    comp.composite(target, {quad(src, translate(c.dx, c.dy))});
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 8; ++x) {
        // Works backwards from the target: the shift is undone to find the source pixel, and a
        // position outside the source must still show the background.
        int u = x - c.dx, v = y - c.dy;
        uint32_t want = (u >= 0 && u < 4 && v >= 0 && v < 3) ? src->at(u, v) : kBlack;
        ASSERT_EQ(target.at(x, y), want)
            << "shift " << c.dx << "," << c.dy << " at " << x << "," << y;
      }
  }
}

TEST(Compositor, RotatedQuadCoversItsCornersAndNothingOutside) {
  // A 40x20 red bar turned 90 degrees clockwise (y down) about its top-left corner, placed at
  // (50, 10): it covers x 30..50, y 10..50.
  Image target = filled(80, 80, kBlack);
  Compositor comp;
  comp.composite(target, {quad(solid(40, 20, kRed), mul(translate(50, 10), rotate(90)))});
  EXPECT_EQ(target.at(31, 11), kRed);
  EXPECT_EQ(target.at(48, 11), kRed);
  EXPECT_EQ(target.at(31, 48), kRed);
  EXPECT_EQ(target.at(48, 48), kRed);
  EXPECT_EQ(target.at(28, 30), kBlack);
  EXPECT_EQ(target.at(51, 30), kBlack);
  EXPECT_EQ(target.at(40, 8), kBlack);
  EXPECT_EQ(target.at(40, 51), kBlack);
  // The exact count leaves no room for half-covered edge pixels. The cosine of 90 degrees computes
  // to roughly 6e-17 rather than 0, so such rounding must not add or lose a row either.
  EXPECT_EQ(countEqual(target, kRed), 20 * 40);

  // At 45 degrees the corners of the bounding box stay untouched.
  Image diamond = filled(80, 80, kBlack);
  // Half the diagonal of a 30x30 square is 21.2132, so raising the top corner by that much puts
  // the centre at (40, 40). The bounding box then runs from about 18.8 to 61.2 on both axes, and
  // the four black points lie inside it but off the diamond.
  comp.composite(diamond,
                 {quad(solid(30, 30, kRed), mul(translate(40, 40 - 21.2132), rotate(45)))});
  EXPECT_EQ(diamond.at(40, 40), kRed);
  EXPECT_EQ(diamond.at(20, 21), kBlack);
  EXPECT_EQ(diamond.at(59, 21), kBlack);
  EXPECT_EQ(diamond.at(20, 59), kBlack);
  EXPECT_EQ(diamond.at(59, 59), kBlack);
}

TEST(Compositor, FlipMirrorsTheImage) {
  auto src = std::make_shared<Image>(4, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) src->at(x, y) = x < 2 ? kRed : kBlue;
  Image target = filled(4, 2, kBlack);
  Compositor comp;
  // scale(-1, 1) alone would put the picture at x -4..0, off the target; moving it by its width
  // brings it back, with source column 0 landing in target column 3.
  comp.composite(target, {quad(src, mul(translate(4, 0), scale(-1, 1)))});
  EXPECT_EQ(target.at(0, 0), kBlue);
  EXPECT_EQ(target.at(1, 1), kBlue);
  EXPECT_EQ(target.at(2, 0), kRed);
  EXPECT_EQ(target.at(3, 1), kRed);
}

TEST(Compositor, OpacityAndTintFollowTheBlendRules) {
  // Each row gives the pixel below, the sprite's pixel, the quad's settings and the expected
  // result. In "translucent source over" the blue below keeps 255 * (255 - 128) / 255 = 127. In
  // "additive" green is 10 + 250, held at 255. In "multiply" red is 200 * 128 / 255, about 100.
  // Multiplying by a transparent pixel takes the alpha to 0 too, not only the colour.
  struct Case {
    const char* name;
    uint32_t under, sprite;
    uint8_t opacity;
    Color4B tint;
    Blend blend;
    uint32_t want;
  } cases[] = {
      {"half opacity over", kBlack, kRed, 128, {}, Blend::Normal, Image::pack(128, 0, 0, 255)},
      {"translucent source over",
       kBlue,
       Image::pack(0, 128, 0, 128),
       255,
       {},
       Blend::Normal,
       Image::pack(0, 128, 127, 255)},
      // A tinted opaque sprite hides what is below in every channel.
      {"tint over", kBlue, kWhite, 255, {255, 0, 0, 255}, Blend::Normal, kRed},
      {"tint and opacity over",
       kBlack,
       kWhite,
       128,
       {0, 255, 0, 255},
       Blend::Normal,
       Image::pack(0, 128, 0, 255)},
      {"additive",
       Image::pack(100, 10, 0, 255),
       Image::pack(50, 250, 20, 255),
       255,
       {},
       Blend::Additive,
       Image::pack(150, 255, 20, 255)},
      {"additive tinted",
       Image::pack(100, 10, 0, 255),
       kWhite,
       255,
       {0, 64, 0, 255},
       Blend::Additive,
       Image::pack(100, 74, 0, 255)},
      {"multiply",
       Image::pack(200, 100, 50, 255),
       Image::pack(128, 255, 0, 255),
       255,
       {},
       Blend::Multiply,
       Image::pack(100, 100, 0, 255)},
      {"multiply by transparent", kGreen, 0u, 255, {}, Blend::Multiply, 0u},
  };
  Compositor comp;
  // Once moved by whole pixels (drawn unfiltered), once scaled (filtered).
  const Matrix3 placements[] = {translate(1, 1), mul(translate(1, 1), scale(1.25, 1.25))};
  for (const Case& c : cases) {
    for (const Matrix3& t : placements) {
      Image target = filled(7, 7, c.under);
      DrawQuad q = quad(solid(4, 4, c.sprite), t);
      q.opacity = c.opacity;
      q.tint = c.tint;
      q.blend = c.blend;
      comp.composite(target, {q});
      // The 4x4 sprite covers 1..5 unscaled and 1..6 when scaled by 1.25, so (2, 2) is inside both
      // times and a full pixel from the edge, where filtering could mix in the background.
      uint32_t got = target.at(2, 2);
      // Channels are compared one at a time so that each may be off by one from rounding; a
      // difference between packed values would not say that.
      for (int ch = 0; ch < 4; ++ch) {
        int g = (got >> (8 * ch)) & 0xff, w = (c.want >> (8 * ch)) & 0xff;
        EXPECT_NEAR(g, w, 1) << c.name << " scale " << t.m[0] << " channel " << ch;
      }
      // Both corners lie outside both placements, so they must keep the background exactly,
      // without the tolerance.
      EXPECT_EQ(target.at(0, 0), c.under) << c.name;
      EXPECT_EQ(target.at(6, 6), c.under) << c.name;
    }
  }
}

TEST(Compositor, MultiplyStampClearsSnapshotOnlyWhereTheStampIsTransparent) {
  // The stamp: left half transparent, right half opaque white; turned 30 degrees and scaled.
  auto stamp = std::make_shared<Image>(20, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) stamp->at(x, y) = x < 10 ? 0u : kWhite;
  const uint32_t snap = Image::pack(10, 120, 200, 255);
  Image target = filled(64, 64, snap);
  // Read from the inside out: the stamp's middle goes to the origin, is scaled to 30x30 and turned
  // there, and then moves to (32, 32). Without the inner shift it would turn about its corner.
  DrawQuad q = quad(
      stamp, mul(translate(32, 32), mul(rotate(30), mul(scale(1.5, 1.5), translate(-10, -10)))));
  q.blend = Blend::Multiply;
  Compositor comp;
  comp.composite(target, {q});

  // Takes a point in stamp coordinates through the quad's own transform to the target pixel it
  // lands on. For example (4, 10) is 6 left of the middle, becomes 9 after scaling, and ends up
  // near (24.2, 27.5), pixel (24, 27).
  auto atStamp = [&](double u, double v) {
    Matrix3 t = q.transform;
    double x = t.m[0] * u + t.m[1] * v + t.m[2], y = t.m[3] * u + t.m[4] * v + t.m[5];
    return target.at(static_cast<int>(x), static_cast<int>(y));
  };
  EXPECT_EQ(atStamp(4, 10), 0u);  // transparent part: snapshot gone
  EXPECT_EQ(atStamp(4, 3), 0u);
  EXPECT_EQ(atStamp(16, 10), snap);  // opaque white part: unchanged
  EXPECT_EQ(atStamp(16, 16), snap);
  // Outside the turned stamp, even inside its bounding box, nothing changes.
  EXPECT_EQ(target.at(32 - 19, 32 - 19), snap);
  // The turned stamp's box reaches 15 * (cos 30 + sin 30), about 20.5, from the centre, so an
  // offset of 19 is inside it. Turned back, that point is about 26 along the stamp's x axis,
  // beyond its half side of 15.
  EXPECT_EQ(target.at(32 + 19, 32 + 19), snap);
  EXPECT_EQ(target.at(0, 0), snap);
  // Only fully cleared pixels count. Filtering leaves partly cleared ones along the seam and the
  // edge, hence the wide bounds.
  int cleared = countEqual(target, 0u);
  EXPECT_GT(cleared, 200);  // about half the stamp's 900 pixels
  EXPECT_LT(cleared, 500);
}

// Multiply quads take the compositor's own bilinear path; pixman's SRC into a scratch image
// multiplied onto the target (the way they were drawn before) gives the very same bytes, on one
// thread and on bands.
TEST(Compositor, MultiplyGivesPixmansBytesOnEveryShape) {
  if (!kSimdKernels)
    GTEST_SKIP() << "this build has no SIMD kernels (QM_SIMD off): multiplies go to pixman on "
                    "both sides, so there is nothing of our own to compare";
  std::mt19937 rng(77);
  // Makes a valid premultiplied picture: each channel is drawn from 0..a. With withWhite, about a
  // third of the pixels are forced to opaque white, the value that leaves the target unchanged
  // under multiply, so runs of it mix with translucent pixels.
  auto random = [&](int w, int h, bool withWhite) {
    auto im = std::make_shared<Image>(w, h);
    for (auto& p : im->pixels) {
      const uint8_t a = withWhite && rng() % 3 == 0 ? 255 : static_cast<uint8_t>(rng());
      auto c = [&] { return static_cast<uint8_t>(a == 255 && withWhite ? 255 : rng() % (a + 1)); };
      p = Image::pack(c(), c(), c(), a);
    }
    return im;
  };
  struct Case {
    const char* name;
    Matrix3 transform;
    uint8_t opacity = 255;
    Color4B tint{};
  };
  // Brings the middle of the 40x30 picture to the origin, so the cases that use it turn and scale
  // about the centre.
  const Matrix3 centred = translate(-20, -15);
  const Case cases[] = {
      {"turned and scaled",
       mul(translate(60.3, 50.7), mul(rotate(33), mul(scale(1.3, 0.9), centred)))},
      {"turned a little", mul(translate(61.1, 49.2), mul(rotate(-4), centred))},
      {"mirrored", mul(translate(60.5, 50.25), mul(scale(-1.5, 1), centred))},
      {"half-pixel move", translate(30.5, 20.25)},
      {"whole-pixel move", translate(30, 20)},
      {"stretched down", mul(translate(30, 20.4), scale(1, 2.5))},
      {"shrunk", mul(translate(70.7, 40.1), mul(rotate(120), scale(0.2, 0.3)))},
      {"over the corner", mul(translate(4.6, 3.3), mul(rotate(71), centred))},
      {"translucent", mul(translate(60.3, 50.7), mul(rotate(200), centred)), 140},
      {"tinted", mul(translate(60.3, 50.7), mul(rotate(300), centred)), 200, {250, 120, 60, 230}},
      {"placed far off", mul(translate(-300, 40), rotate(10))},
  };
  for (const Case& c : cases) {
    for (bool withWhite : {false, true}) {
      DrawQuad q = quad(random(40, 30, withWhite), c.transform);
      q.blend = Blend::Multiply;
      q.opacity = c.opacity;
      q.tint = c.tint;
      const auto under = random(120, 100, false);
      // A cleared patch: multiplying leaves it clear.
      for (int y = 45; y < 60; ++y)
        for (int x = 50; x < 70; ++x) under->at(x, y) = 0;
      Image pixman = *under;
      // The switch is static and so outlives the Compositor it was set for. It must be off again
      // before the loop below, or both sides would go through pixman and the comparison would
      // prove nothing.
      Compositor::setPixmanMultiply(true);
      // The quad is listed twice so that the second multiply works on the result of the first, not
      // just on the original pixels.
      Compositor(1).composite(pixman, {q, q});
      Compositor::setPixmanMultiply(false);
      for (int threads : {1, 3}) {
        Image own = *under;
        Compositor(threads).composite(own, {q, q});
        ASSERT_TRUE(own.pixels == pixman.pixels) << c.name << ", " << threads << " threads";
      }
      // Guards against two untouched targets passing as equal: each visible case must change
      // something. The far-off quad ends near x = -260, so it is exempt.
      if (std::string_view(c.name) != "placed far off") {
        EXPECT_NE(pixman.pixels, under->pixels) << c.name;
      }
    }
  }
}

TEST(Compositor, MissingImageDrawsAVisibleChecker) {
  Image target = filled(32, 32, kBlack);
  DrawQuad q = quad(nullptr, translate(0, 0));
  // Replaces the 16x16 default that quad() gives a null image, so the checker has to fill the
  // whole target.
  q.src = {0, 0, 32, 32};
  Compositor comp;
  comp.composite(target, {q});
  const uint32_t magenta = Image::pack(255, 0, 255, 255);
  EXPECT_EQ(target.at(0, 0), magenta);
  EXPECT_EQ(target.at(12, 0), kWhite);
  EXPECT_EQ(target.at(12, 12), magenta);
  // The two counts together must make up the whole target, so no third colour and no leftover
  // background is allowed.
  EXPECT_EQ(countEqual(target, magenta) + countEqual(target, kWhite), 32 * 32);
}

TEST(Compositor, ScaledAtlasRegionDoesNotBleedNeighbours) {
  // Frame at (2, 2, 4, 4) of an atlas whose other pixels are blue.
  auto atlas = std::make_shared<Image>(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      atlas->at(x, y) = (x >= 2 && x < 6 && y >= 2 && y < 6) ? kRed : kBlue;
  Image target = filled(40, 40, 0u);
  // The 4x4 frame becomes 32x32 and covers 4..36 on both axes: the transform starts at the corner
  // of src, not at the corner of the atlas.
  DrawQuad q = quad(atlas, mul(translate(4, 4), scale(8, 8)));
  q.src = {2, 2, 4, 4};
  Compositor comp;
  comp.composite(target, {q});
  // The target starts at zero and the frame has no blue, so even a trace of it means that
  // filtering read past the frame's border.
  for (const uint32_t p : target.pixels) EXPECT_EQ(Image::blue(p), 0) << std::hex << p;
  EXPECT_EQ(target.at(20, 20), kRed);
  EXPECT_EQ(target.at(2, 20), 0u);  // outside the 32x32 box
}

TEST(Compositor, PerspectiveQuadDrawsAndEdgeOnQuadDrawsNothing) {
  Image target = filled(100, 100, kBlack);
  Compositor comp;
  // Perspective: the far side shrinks.
  Matrix3 p{{1, 0, 10, 0, 1, 10, 0.004, 0, 1}};
  // The divisor is 1 + 0.004 * u, which reaches 1.32 at the right edge (u = 80). The lower right
  // corner therefore lands at 90 / 1.32, about (68, 68), while the left edge still reaches down to
  // y = 90.
  comp.composite(target, {quad(solid(80, 80, kRed), p)});
  EXPECT_EQ(target.at(12, 50), kRed);
  EXPECT_EQ(target.at(12, 85), kRed);
  EXPECT_EQ(target.at(60, 85), kBlack);  // right side squeezed towards the middle
  EXPECT_GT(countEqual(target, kRed), 3000);

  Image untouched = filled(100, 100, kBlack);
  // Here the divisor 1 - 0.02 * u hits zero at u = 50 and is negative beyond it, inside the 80
  // wide quad. The whole quad is expected to be dropped, not just that part.
  Matrix3 behind{{1, 0, 10, 0, 1, 10, -0.02, 0, 1}};
  comp.composite(untouched, {quad(solid(80, 80, kRed), behind)});
  // The zero y scale sends every row to y = 10, so the matrix has no inverse to sample through.
  Matrix3 flat{{1, 0, 10, 0, 0, 10, 0, 0, 1}};
  comp.composite(untouched, {quad(solid(80, 80, kRed), flat)});
  EXPECT_EQ(countEqual(untouched, kBlack), 100 * 100);
}

// A particle that has shrunk to almost nothing, far from the frame's origin: its inverse
// transform does not fit 16.16 fixed point. It must draw at most its own pixel (the sanitizer
// build stops on an overflowing conversion).
TEST(Compositor, QuadShrunkToNothingFarFromTheOriginDrawsNoMoreThanItsPixel) {
  // Even the largest scale is out of range: at 1e-3 the inverse offset is about 700.3 / 0.001 =
  // 700300, while signed 16.16 ends below 32768. The quad is then 0.064 wide and stays within
  // pixel (700, 500), turned or not.
  for (Blend blend : {Blend::Normal, Blend::Additive, Blend::Multiply})
    for (double s : {1e-3, 1e-5, 1e-9})
      for (bool turned : {false, true}) {
        Image target = filled(800, 600, kBlack);
        DrawQuad q = quad(solid(64, 64, kWhite),
                          mul(translate(700.3, 500.6), mul(rotate(turned ? 30 : 0), scale(s, s))));
        q.blend = blend;
        q.tint = {255, 128, 0, 255};
        Compositor().composite(target, {q});
        for (int y = 0; y < target.height; ++y)
          for (int x = 0; x < target.width; ++x)
            if (target.at(x, y) != kBlack) {
              EXPECT_TRUE(x == 700 && y == 500) << x << "," << y << " scale " << s;
            }
      }
}

TEST(Compositor, BandsGiveTheSamePixelsAsOneThread) {
  std::mt19937 rng(1234);
  auto uni = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
  std::vector<ImagePtr> images;
  for (int i = 0; i < 5; ++i) {
    auto im = std::make_shared<Image>(30 + 17 * i, 25 + 11 * i);
    for (auto& p : im->pixels) {
      uint8_t a = static_cast<uint8_t>(rng() % 256);
      p = Image::pack(static_cast<uint8_t>(rng() % (a + 1)), static_cast<uint8_t>(rng() % (a + 1)),
                      static_cast<uint8_t>(rng() % (a + 1)), a);
    }
    images.push_back(im);
  }
  DrawList list;
  // The settings hang on different remainders of i, so they overlap in many combinations, and
  // every 17th quad has no image.
  for (int i = 0; i < 120; ++i) {
    DrawQuad q =
        quad(i % 17 == 0 ? nullptr : images[rng() % images.size()],
             mul(translate(uni(-40, 300), uni(-40, 260)),
                 mul(rotate(i % 3 == 0 ? 0 : uni(0, 360)), scale(uni(0.5, 2), uni(0.5, 2)))));
    // Replaces the turned and scaled transform with a whole-pixel move. It has to come before the
    // perspective step, which edits the matrix in place: i = 35 meets both conditions and becomes
    // a moved quad with perspective.
    if (i % 5 == 0)
      q.transform = translate(static_cast<int>(uni(-20, 250)), static_cast<int>(uni(-20, 200)));
    if (i % 8 == 3) {  // a card turning in 3D: the far side shrinks
      q.transform.m[6] = uni(-0.004, 0.004);
      q.transform.m[7] = uni(0, 0.004);
    }
    q.opacity = static_cast<uint8_t>(i % 4 == 0 ? 150 : 255);
    // The test on 7 wins over the one on 3: i = 7 meets both and gets value 2.
    q.blend = static_cast<Blend>(i % 7 == 0 ? 2 : i % 3 == 1 ? 1 : 0);
    if (i % 6 == 0) q.tint = {200, 100, 50, 255};
    q.bilinear = i % 9 != 0;
    list.push_back(q);
  }
  // Neither 256 nor 230 divides by 3 or 7, so those thread counts cannot get equal shares of the
  // frame.
  Image one = filled(256, 230, Image::pack(20, 40, 60, 255));
  Compositor single(1);
  single.composite(one, list);
  for (int threads : {2, 3, 7}) {
    Image many = filled(256, 230, Image::pack(20, 40, 60, 255));
    Compositor banded(threads);
    banded.composite(many, list);
    // An empty list must leave the frame alone; the comparison comes after it, so a pixel it
    // changed would show.
    banded.composite(many, {});
    ASSERT_EQ(many.pixels, one.pixels) << threads << " threads";
  }
  // The pool grows and shrinks between composites, after frames were drawn on several threads.
  Compositor switching(1);
  for (int threads : {4, 2, 3, 1, 2, 7}) {
    switching.setThreads(threads);
    EXPECT_EQ(switching.threads(), threads);
    Image again = filled(256, 230, Image::pack(20, 40, 60, 255));
    switching.composite(again, list);
    ASSERT_EQ(again.pixels, one.pixels) << "after changing to " << threads << " threads";
  }
}

// A large quad drawn the same way for many clipped composites keeps its samples; they must follow
// every change of the quad and of its picture.
TEST(Compositor, KeptSamplesFollowTheQuadAndItsPicture) {
  std::mt19937 rng(77);
  auto picture = std::make_shared<Image>(256, 256);
  for (auto& p : picture->pixels) {
    const uint8_t a = static_cast<uint8_t>(rng() % 256);
    p = Image::pack(static_cast<uint8_t>(rng() % (a + 1)), 0, static_cast<uint8_t>(a / 2), a);
  }
  // The fractional offset and the 0.85 scale keep the samples off whole source pixels, so
  // filtering is needed.
  DrawList list{quad(picture, mul(translate(0.5, 3.25), scale(1, 0.85)))};
  list[0].tint = {250, 200, 255, 255};
  Compositor compositor(2);
  Image frame(256, 256);
  const RectI clips[] = {{0, 0, 64, 64}, {96, 128, 160, 64}};
  // Draws the clipped frame 40 times with one long-lived compositor, then compares the clips with
  // a single unclipped draw by a new Compositor, which has nothing kept from earlier frames.
  auto check = [&](const char* what) {
    SCOPED_TRACE(what);
    for (int i = 0; i < 40; ++i) {
      // The clips go back to black before each draw; otherwise the translucent quad would pile up
      // on itself and never match the single reference draw.
      for (const RectI& c : clips)
        for (int y = c.y; y < c.y + c.h; ++y) std::fill_n(frame.row(y) + c.x, c.w, kBlack);
      compositor.composite(frame, list, clips);
    }
    Image whole = filled(256, 256, kBlack);
    Compositor().composite(whole, list);
    for (const RectI& c : clips)
      for (int y = c.y; y < c.y + c.h; ++y)
        ASSERT_TRUE(std::equal(frame.row(y) + c.x, frame.row(y) + c.x + c.w, whole.row(y) + c.x))
            << "row " << y;
  };
  check("steady");
  picture->pixels[10 * 256 + 20] = kWhite;
  // The rectangle names the pixel just written, index 10 * 256 + 20, which is x = 20, y = 10. It
  // lands inside the first clip, so a stale sample would be seen.
  picture->touch({20, 10, 1, 1});
  check("its picture drawn into");
  // The changes add up: each check starts from the samples kept by the previous one and alters one
  // more property.
  list[0].transform.m[2] += 0.25;
  check("moved");
  list[0].opacity = 90;
  check("faded");
  list[0].blend = Blend::Additive;
  check("added");
}

}  // namespace
}  // namespace eng
