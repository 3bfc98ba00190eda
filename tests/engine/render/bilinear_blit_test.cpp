#include "render/bilinear_blit.h"

#include <gtest/gtest.h>
#include <pixman.h>

#include <cmath>
#include <numbers>
#include <random>

namespace eng {
namespace {

// What pixman draws for the same blit: the multiplied source resolved first (SRC through a
// component-alpha mask into a scratch image), then that scratch over or added to the target.
void pixmanBlit(Image& target, RectI clip, const BilinearBlit& b) {
  const Image& im = *b.source;
  // Both sides treat red and blue alike, so a8r8g8b8 stands for our byte order.
  auto* base = const_cast<uint32_t*>(im.pixels.data()) + b.region.y * im.width + b.region.x;
  pixman_image_t* src =
      pixman_image_create_bits(PIXMAN_a8r8g8b8, b.region.w, b.region.h, base, im.width * 4);
  pixman_transform_t t;
  for (int i = 0; i < 6; ++i) t.matrix[i / 3][i % 3] = pixman_double_to_fixed(b.inverse[i]);
  t.matrix[2][0] = t.matrix[2][1] = 0;
  t.matrix[2][2] = pixman_fixed_1;
  pixman_image_set_transform(src, &t);
  pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  pixman_image_set_repeat(src, b.pad ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
  const Color4B m = b.multiplier;
  pixman_color_t c{uint16_t(m.b * 257), uint16_t(m.g * 257), uint16_t(m.r * 257),
                   uint16_t(m.a * 257)};
  pixman_image_t* mask = pixman_image_create_solid_fill(&c);
  pixman_image_set_component_alpha(mask, 1);
  std::vector<uint32_t> scratch(static_cast<std::size_t>(clip.w) * clip.h);
  pixman_image_t* tmp =
      pixman_image_create_bits(PIXMAN_a8r8g8b8, clip.w, clip.h, scratch.data(), clip.w * 4);
  pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, target.width, target.height,
                                                 target.pixels.data(), target.width * 4);
  pixman_image_composite32(PIXMAN_OP_SRC, src, mask, tmp, clip.x, clip.y, 0, 0, 0, 0, clip.w,
                           clip.h);
  if (b.multiply) {  // the scratch multiplied onto the target, within the spans
    auto mul = [](uint32_t s, uint32_t d, int shift) {
      const unsigned p = ((s >> shift) & 0xff) * ((d >> shift) & 0xff) + 128;
      return ((p + (p >> 8)) >> 8) << shift;
    };
    for (int y = clip.y; y < clip.y + clip.h; ++y)
      for (int x = b.rowSpans[2 * (y - clip.y)]; x < b.rowSpans[2 * (y - clip.y) + 1]; ++x) {
        const uint32_t sp = scratch[static_cast<std::size_t>(y - clip.y) * clip.w + (x - clip.x)];
        uint32_t& d = target.at(x, y);
        d = mul(sp, d, 0) | mul(sp, d, 8) | mul(sp, d, 16) | mul(sp, d, 24);
      }
  } else {
    pixman_image_composite32(b.additive ? PIXMAN_OP_ADD : PIXMAN_OP_OVER, tmp, nullptr, dst, 0, 0,
                             0, 0, clip.x, clip.y, clip.w, clip.h);
  }
  for (pixman_image_t* i : {src, mask, tmp, dst}) pixman_image_unref(i);
}

int largestChannelGap(uint32_t a, uint32_t b) {
  int gap = 0;
  for (int s = 0; s < 32; s += 8)
    gap = std::max(gap, std::abs(int((a >> s) & 0xff) - int((b >> s) & 0xff)));
  return gap;
}

uint32_t randomPremultiplied(std::mt19937& rng) {
  const uint8_t a = rng() % 3 == 0 ? 255 : rng() % 4 == 0 ? 0 : static_cast<uint8_t>(rng());
  auto c = [&] { return static_cast<uint8_t>(rng() % (a + 1)); };
  return Image::pack(c(), c(), c(), a);
}

// StretchedDown moves by whole columns; SlidDown by a fraction of one, as most of a screen squeezed
// to fit is drawn, and it may be mostly bare (a layer painted on in a few places).
enum class Shape { Turned, Scaled, StretchedDown, SlidDown, Flipped, Tiny, Huge };

TEST(BilinearBlit, MatchesPixmanAndThePortablePathOnRandomBlits) {
  std::mt19937 rng(20240612);
  auto uni = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
  const Shape shapes[] = {Shape::Turned,  Shape::Scaled, Shape::StretchedDown, Shape::SlidDown,
                          Shape::Flipped, Shape::Tiny,   Shape::Huge};
  for (int round = 0; round < 350; ++round) {
    const Shape shape = shapes[round % 7];
    // A region inside a larger image whose other pixels must never leak in; small regions and
    // large ones take different paths.
    const int most = round % 4 == 3 ? 120 : 40;
    auto image = std::make_shared<Image>(1 + rng() % most, 1 + rng() % most);
    for (auto& p : image->pixels) p = randomPremultiplied(rng);
    if (round % 5 == 4) {  // an opaque image, which may be copied rather than blended
      for (auto& p : image->pixels) p |= 0xff000000u;
      image->opaque = true;
    } else if (shape == Shape::SlidDown && round % 2 == 0) {  // bare but for a box
      const int bx = rng() % image->width, by = rng() % image->height;
      const int bw = 1 + rng() % 9, bh = 1 + rng() % 9;
      for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x)
          if (x < bx || x >= bx + bw || y < by || y >= by + bh) image->at(x, y) = 0;
    }
    BilinearBlit b;
    b.source = image.get();
    b.region.x = rng() % image->width;
    b.region.y = rng() % image->height;
    b.region.w = 1 + rng() % (image->width - b.region.x);
    b.region.h = 1 + rng() % (image->height - b.region.y);

    // Forward map: scale, turn, then place; the blit wants its inverse.
    double sx = uni(0.3, 3), sy = uni(0.3, 3), angle = uni(0, 2 * std::numbers::pi);
    if (shape == Shape::Scaled || shape == Shape::StretchedDown || shape == Shape::SlidDown ||
        shape == Shape::Flipped)
      angle = 0;
    if (shape == Shape::StretchedDown || shape == Shape::SlidDown) sx = 1;
    if (shape == Shape::Flipped) sx = -sx;
    if (shape == Shape::Tiny) sx = sy = uni(0.05, 0.3);
    if (shape == Shape::Huge) sx = sy = uni(4, 9);
    const double ca = std::cos(angle), sa = std::sin(angle);
    const double a = ca * sx, c = -sa * sy, bb = sa * sx, d = ca * sy;
    double tx = uni(-20, 80), ty = uni(-20, 70);
    if (shape == Shape::StretchedDown) tx = std::round(tx);  // whole columns
    const double det = a * d - bb * c;
    const double inv[6] = {d / det,   -c / det, (c * ty - d * tx) / det,
                           -bb / det, a / det,  (bb * tx - a * ty) / det};
    std::copy(inv, inv + 6, b.inverse);
    switch (rng() % 3) {
      case 0:
        break;  // white: samples as they are
      case 1: {
        const uint8_t o = static_cast<uint8_t>(rng());
        b.multiplier = {o, o, o, o};
        break;
      }
      default: {
        const uint8_t al = static_cast<uint8_t>(rng());
        auto ch = [&] { return static_cast<uint8_t>(rng() % (al + 1)); };
        b.multiplier = {ch(), ch(), ch(), al};
      }
    }
    b.additive = rng() % 3 == 0;
    b.pad = rng() % (image->opaque ? 2 : 5) == 0;
    // Every seventh multiplies, on the pixels whose centre maps inside the region (rows of the
    // clip as given, pixels within the target).
    std::vector<int> spans;
    b.multiply = round % 7 == 6;
    if (b.multiply) {
      b.pad = true;
      b.additive = false;
    }

    Image target(96, 80);
    for (auto& p : target.pixels) p = randomPremultiplied(rng);
    const RectI clip{static_cast<int>(rng() % 40) - 10, static_cast<int>(rng() % 30) - 10,
                     static_cast<int>(20 + rng() % 100), static_cast<int>(20 + rng() % 90)};
    const RectI inside{std::max(clip.x, 0), std::max(clip.y, 0),
                       std::min(clip.x + clip.w, 96) - std::max(clip.x, 0),
                       std::min(clip.y + clip.h, 80) - std::max(clip.y, 0)};
    if (b.multiply) {
      for (int y = clip.y; y < clip.y + clip.h; ++y) {
        int lo = 0, hi = 0;
        const bool within = y >= inside.y && y < inside.y + inside.h;
        for (int x = inside.x; within && x < inside.x + inside.w; ++x) {
          const double u = inv[0] * (x + 0.5) + inv[1] * (y + 0.5) + inv[2];
          const double v = inv[3] * (x + 0.5) + inv[4] * (y + 0.5) + inv[5];
          if (u >= 0 && u < b.region.w && v >= 0 && v < b.region.h) {
            if (lo == hi) lo = x;
            hi = x + 1;
          }
        }
        spans.push_back(lo);
        spans.push_back(hi);
      }
      b.rowSpans = spans.data();
    }
    // Without the SIMD kernels blitBilinear draws nothing (the compositor goes to pixman) and
    // the portable path alone is held to pixman.
    Image ours = target, portable = target, reference = target;
    ASSERT_EQ(blitBilinear(ours, clip, b), kSimdKernels);
    ASSERT_TRUE(blitBilinearPortable(portable, clip, b));
    if (!kSimdKernels) {
      ASSERT_EQ(ours.pixels, target.pixels) << "round " << round;
      ours = portable;
    }
    if (b.multiply) {  // multiplying gives pixman's very bytes
      pixmanBlit(reference, clip, b);
      ASSERT_EQ(ours.pixels, reference.pixels) << "round " << round << " shape " << int(shape);
    } else {
      pixmanBlit(reference, inside, b);
    }
    ASSERT_EQ(ours.pixels, portable.pixels) << "round " << round;
    if (kSimdKernels && !b.multiply && !b.pad && inside.w > 0 && inside.h > 0) {
      // The samples kept over the clip's part of the target, blended later, give the same bytes.
      Image samples(inside.w, inside.h), later = target;
      ASSERT_TRUE(sampleBilinear(samples, inside.x, inside.y, b));
      blendSamples(later, clip, samples, inside.x, inside.y, b.additive);
      ASSERT_EQ(later.pixels, ours.pixels) << "round " << round << " from samples";
    }
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 96; ++x) {
        const int gap = largestChannelGap(ours.at(x, y), reference.at(x, y));
        ASSERT_LE(gap, 2) << "round " << round << " shape " << int(shape) << " at " << x << "," << y
                          << std::hex << " ours " << ours.at(x, y) << " pixman "
                          << reference.at(x, y);
      }
  }
}

// Says plainly, in every run of the suite, when the tests above hold only the portable path to
// pixman.
TEST(BilinearBlit, SimdKernelsAreBuilt) {
  if (!kSimdKernels)
    GTEST_SKIP() << "this build has no SIMD kernels (QM_SIMD off): blits and stamps go to pixman, "
                    "and only the portable path is compared with it";
  Image target(4, 4);
  const Image one(1, 1);
  BilinearBlit b;
  b.source = &one;
  b.region = {0, 0, 1, 1};
  EXPECT_TRUE(blitBilinear(target, {0, 0, 4, 4}, b));
}

TEST(BilinearBlit, RefusesWhatItsFixedPointCannotHold) {
  Image target(8, 8);
  const Image wide(20000, 1), small(4, 4);
  BilinearBlit b;
  b.source = &wide;
  b.region = {0, 0, 20000, 1};
  EXPECT_FALSE(blitBilinear(target, {0, 0, 8, 8}, b));
  b.source = &small;
  b.region = {0, 0, 4, 4};
  b.inverse[0] = 5000;  // an image squeezed to almost nothing
  EXPECT_FALSE(blitBilinear(target, {0, 0, 8, 8}, b));
  b.inverse[0] = std::nan("");
  EXPECT_FALSE(blitBilinear(target, {0, 0, 8, 8}, b));
  EXPECT_EQ(target.pixels, Image(8, 8).pixels);
}

}  // namespace
}  // namespace eng
