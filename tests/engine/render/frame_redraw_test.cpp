/*
 * Holds a partial redraw to the result of a whole one: after a change to the draw list or its
 * pictures, the frame must equal, pixel for pixel, one cleared and composited from nothing. Each
 * test keeps a FrameRedraw and its frame Image across several draw() calls, because what is
 * redrawn depends on what the call before left behind. redrawn() then tells how much was touched,
 * so a test can fail for stale pixels as well as for needless work.
 */
#include "render/frame_redraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <random>

#include "render/compositor.h"

namespace eng {
namespace {

constexpr Color4B kBackground{0, 0, 0, 255};

// A picture with a pattern, so that a pixel drawn from the wrong place shows.
std::shared_ptr<Image> pattern(int w, int h, unsigned seed, bool opaque) {
  auto im = std::make_shared<Image>(w, h);
  std::mt19937 rng(seed);
  for (uint32_t& p : im->pixels) {
    const uint8_t a = opaque ? 255 : static_cast<uint8_t>(rng() % 256);
    // Colours are drawn from 0 to a, so no channel exceeds its alpha, as premultiplied pixels
    // require: a = 0 gives rng() % 1, which is 0, and a = 255 gives the full 0 to 255.
    auto c = [&] { return static_cast<uint8_t>(rng() % (a + 1u)); };
    p = Image::pack(c(), c(), c(), a);
  }
  im->opaque = opaque;
  return im;
}

Matrix3 placed(double x, double y, double sx, double sy, double degrees) {
  const double r = degrees * std::numbers::pi / 180, c = std::cos(r), s = std::sin(r);
  // Row-major: scale, then turn, then move, with x in m[2] and y in m[5]. placed(0, 0, 4, 4, 0)
  // takes the corner (80, 64) to (320, 256).
  return {{sx * c, -sy * s, x, sx * s, sy * c, y, 0, 0, 1}};
}

DrawQuad quad(ImagePtr image, Matrix3 t) {
  DrawQuad q;
  // The size has to be read before the move below empties `image`.
  q.src = {0, 0, image->width, image->height};
  q.image = std::move(image);
  q.transform = t;
  return q;
}

Image fullRedraw(int w, int h, const DrawList& list) {
  Image im(w, h);
  Compositor::clear(im, kBackground);
  Compositor(1).composite(im, list);
  return im;
}

// Summed as doubles, which hold these whole numbers exactly, so a full redraw compares equal to
// 1.0. Overlapping rectangles would be counted twice.
double redrawnShare(const FrameRedraw& r, const Image& frame) {
  double area = 0;
  for (const RectI& b : r.redrawn()) area += double(b.w) * b.h;
  return area / (double(frame.width) * frame.height);
}

// Every kind of change redraws a part of the frame, and the frame is then the full redraw; an
// unchanged list redraws nothing.
TEST(FrameRedraw, EveryChangeRedrawsItsTilesAndOnlyThem) {
  constexpr int kW = 320, kH = 256;
  const ImagePtr back = pattern(80, 64, 1, true);
  const ImagePtr sprite = pattern(40, 30, 2, false);
  const ImagePtr other = pattern(40, 30, 3, false);
  const auto canvas = pattern(64, 64, 4, false);  // drawn into in place, as a render texture
  // Each call builds a new list with equal values around the same shared pictures, so an unchanged
  // frame has to be recognised by content and not by the list's address.
  auto base = [&] {
    DrawList l;
    l.push_back(quad(back, placed(0, 0, 4, 4, 0)));
    l.push_back(quad(sprite, placed(60, 50, 1.3, 1.1, 17)));
    l.push_back(quad(canvas, placed(150, 120, 1, 1, 0)));
    DrawQuad spark = quad(other, placed(170, 130, 0.5, 0.5, 40));  // over the canvas
    spark.tint = {255, 128, 0, 255};
    spark.blend = Blend::Additive;
    l.push_back(spark);
    return l;
  };
  const struct Case {
    const char* change;
    std::function<void(DrawList&)> apply;
  } cases[] = {
      {"moves by a fraction of a pixel", [](DrawList& l) { l[1].transform.m[2] += 0.3; }},
      {"turns", [](DrawList& l) { l[1].transform = placed(60, 50, 1.3, 1.1, 18); }},
      {"fades", [](DrawList& l) { l[1].opacity = 200; }},
      {"is tinted",
       [](DrawList& l) {
         l[3].tint = {255, 255, 0, 255};
       }},
      {"blends otherwise", [](DrawList& l) { l[3].blend = Blend::Normal; }},
      {"shows another frame", [&](DrawList& l) { l[1].image = other; }},
      {"shows another part of its picture",
       [](DrawList& l) {
         l[1].src = {2, 2, 30, 20};
       }},
      {"vanishes", [](DrawList& l) { l.erase(l.begin() + 1); }},
      {"appears", [&](DrawList& l) { l.push_back(quad(sprite, placed(250, 200, 1, 1, 5))); }},
      {"changes places in the drawing order", [](DrawList& l) { std::swap(l[2], l[3]); }},
      {"has its picture drawn into, saying where",
       [&](DrawList&) {
         // Pixel 100 of a 64 wide picture is x = 36, y = 1. The old and new lists share this
         // picture, so comparing pointers cannot show the change.
         canvas->pixels[100] = Image::pack(9, 9, 9, 255);
         canvas->touch({100 % 64, 100 / 64, 1, 1});
       }},
      {"has its picture drawn into, not saying where",
       [&](DrawList&) {
         canvas->pixels[64 * 63 + 63] = Image::pack(9, 9, 9, 255);
         ++canvas->version;
       }},
      {"has its picture turn opaque", [&](DrawList&) { canvas->opaque = !canvas->opaque; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    Compositor compositor(2);
    FrameRedraw redraw;
    Image frame(kW, kH);
    redraw.draw(frame, base(), kBackground, compositor);
    EXPECT_EQ(redrawnShare(redraw, frame), 1.0);  // the first frame
    redraw.draw(frame, base(), kBackground, compositor);
    EXPECT_TRUE(redraw.redrawn().empty());
    DrawList changed = base();
    c.apply(changed);
    // Taken after the change, since some cases alter the canvas itself and not the list.
    const Image expected = fullRedraw(kW, kH, changed);
    redraw.draw(frame, changed, kBackground, compositor);
    EXPECT_GT(redrawnShare(redraw, frame), 0.0);
    EXPECT_LT(redrawnShare(redraw, frame), 0.5);
    EXPECT_TRUE(frame.pixels == expected.pixels);
  }
}

// A picture drawn into redraws only the tiles where the drawing shows, as long as its newest
// drawings say where; after more drawings than it remembers, everywhere it shows.
TEST(FrameRedraw, APictureDrawnIntoRedrawsWhereItsDrawingsShow) {
  const auto canvas = pattern(256, 256, 6, false);
  DrawList list{quad(canvas, placed(0, 0, 1, 1, 0))};
  Compositor compositor(1);
  FrameRedraw redraw;
  Image frame(256, 256);
  redraw.draw(frame, list, kBackground, compositor);
  canvas->pixels[10 * 256 + 200] = Image::pack(1, 2, 3, 255);
  canvas->touch({200, 10, 1, 1});
  redraw.draw(frame, list, kBackground, compositor);
  ASSERT_EQ(redraw.redrawn().size(), 1u);
  constexpr int kTile = FrameRedraw::kTile;  // the tile holding pixel (200, 10)
  // Integer division rounds down to the tile's corner; with a tile of 64, x = 200 would give 192
  // and y = 10 would give 0.
  EXPECT_EQ(redraw.redrawn()[0], (RectI{200 / kTile * kTile, 10 / kTile * kTile, kTile, kTile}));
  EXPECT_TRUE(frame.pixels == fullRedraw(256, 256, list).pixels);
  // `<=` makes kChanges + 1 calls, one more than are remembered. Though they name just pixel (0,
  // 0), the whole picture then counts as changed, and it fills the frame.
  for (int i = 0; i <= Image::kChanges; ++i) canvas->touch({0, 0, 1, 1});
  redraw.draw(frame, list, kBackground, compositor);
  EXPECT_EQ(redrawnShare(redraw, frame), 1.0);
}

// A frame someone else drew into, a new frame buffer, a redraw after invalidate() or with the
// tracking off: the whole frame is redrawn.
TEST(FrameRedraw, RedrawsEverythingWhenTheFrameIsNotAsItLeftIt) {
  const ImagePtr back = pattern(32, 32, 5, true);
  // The picture covers 64 of the 96 columns, so a right result also needs the background cleared
  // in the rest.
  DrawList list{quad(back, placed(0, 0, 2, 2, 0))};
  Compositor compositor(1);
  const struct Case {
    const char* why;
    std::function<void(FrameRedraw&, Image&)> apply;
  } cases[] = {
      {"drawn into",
       [](FrameRedraw&, Image& f) {
         Compositor::clear(f, {1, 2, 3, 255});
       }},
      {"a new buffer", [](FrameRedraw&, Image& f) { f = Image(f.width, f.height); }},
      {"invalidated", [](FrameRedraw& r, Image&) { r.invalidate(); }},
      {"tracking off", [](FrameRedraw& r, Image&) { r.setEnabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    FrameRedraw redraw;
    Image frame(96, 64);
    redraw.draw(frame, list, kBackground, compositor);
    int first = 0, end = 0;
    ASSERT_TRUE(redraw.takeChangedRows(first, end));
    // Taking the rows uses them up, so this second call finds none and the check at the end sees
    // the second draw alone.
    EXPECT_FALSE(redraw.takeChangedRows(first, end));
    c.apply(redraw, frame);
    redraw.draw(frame, list, kBackground, compositor);
    EXPECT_EQ(redrawnShare(redraw, frame), 1.0);
    EXPECT_TRUE(frame.pixels == fullRedraw(96, 64, list).pixels);
    ASSERT_TRUE(redraw.takeChangedRows(first, end));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(end, 64);
  }
}

}  // namespace
}  // namespace eng
