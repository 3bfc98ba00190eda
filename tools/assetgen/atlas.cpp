#include "atlas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

namespace assetgen {

Trimmed trim(const eng::Image& src) {
  Trimmed t;
  t.sourceWidth = src.width;
  t.sourceHeight = src.height;
  int minX = src.width, minY = src.height, maxX = -1, maxY = -1;
  for (int y = 0; y < src.height; ++y) {
    const uint32_t* row = src.row(y);
    for (int x = 0; x < src.width; ++x) {
      if (eng::Image::alpha(row[x]) == 0) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  if (maxX < 0) {
    minX = maxX = std::max(0, src.width / 2);
    minY = maxY = std::max(0, src.height / 2);
  }
  t.sourceRect = {minX, minY, maxX - minX + 1, maxY - minY + 1};
  t.pixels = eng::Image(t.sourceRect.w, t.sourceRect.h);
  for (int y = 0; y < t.sourceRect.h; ++y) {
    if (minY + y >= src.height) break;
    const uint32_t* from = src.row(minY + y) + minX;
    std::copy(from, from + std::min(t.sourceRect.w, src.width - minX), t.pixels.row(y));
  }
  t.offsetX = (minX + t.sourceRect.w / 2.0) - src.width / 2.0;
  t.offsetY = src.height / 2.0 - (minY + t.sourceRect.h / 2.0);
  return t;
}

namespace {

// Packs the padded rectangles into a texture of w x h. The padding of a frame on the texture's
// border may hang outside it: sampling clamps to the edge there, which is the same as extruding.
// So the packing area is the texture grown by the padding on every side.
bool tryPack(std::vector<stbrp_rect>& rects, int w, int h, int heuristic) {
  if (rects.empty()) return true;
  w += 2 * kPadding;
  h += 2 * kPadding;
  stbrp_context ctx;
  std::vector<stbrp_node> nodes(static_cast<std::size_t>(w));
  stbrp_init_target(&ctx, w, h, nodes.data(), static_cast<int>(nodes.size()));
  stbrp_setup_heuristic(&ctx, heuristic);
  return stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size())) == 1;
}

// Copies the frame into the atlas and fills its padding: a side that is the picture's own edge
// repeats its outermost pixels outwards, a trimmed side stays transparent as in the picture.
void blit(eng::Image& atlas, const Placed& p) {
  const Trimmed& t = p.frame;
  const bool extendL = t.sourceRect.x == 0, extendT = t.sourceRect.y == 0;
  const bool extendR = t.sourceRect.x + t.sourceRect.w == t.sourceWidth;
  const bool extendB = t.sourceRect.y + t.sourceRect.h == t.sourceHeight;
  const int x0 = p.rect.x - (extendL ? kPadding : 0);
  const int x1 = p.rect.x + p.rect.w + (extendR ? kPadding : 0);
  const int y0 = p.rect.y - (extendT ? kPadding : 0);
  const int y1 = p.rect.y + p.rect.h + (extendB ? kPadding : 0);
  for (int y = std::max(0, y0); y < std::min(atlas.height, y1); ++y) {
    const int sy = std::clamp(y - p.rect.y, 0, p.rect.h - 1);
    const uint32_t* src = t.pixels.row(sy);
    uint32_t* dst = atlas.row(y);
    for (int x = std::max(0, x0); x < std::min(atlas.width, x1); ++x)
      dst[x] = src[std::clamp(x - p.rect.x, 0, p.rect.w - 1)];
  }
}

}  // namespace

bool packAtlas(std::vector<Placed> frames, Atlas& out, std::string& error) {
  std::sort(frames.begin(), frames.end(),
            [](const Placed& a, const Placed& b) { return a.name < b.name; });
  std::vector<stbrp_rect> rects(frames.size());
  long long area = 0;
  int widest = 1;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    rects[i].id = static_cast<int>(i);
    rects[i].w = frames[i].frame.pixels.width + 2 * kPadding;
    rects[i].h = frames[i].frame.pixels.height + 2 * kPadding;
    area += static_cast<long long>(rects[i].w) * rects[i].h;
    widest = std::max(widest, frames[i].frame.pixels.width);
  }
  // The compositor draws on the CPU, so a texture of any size is as good as a power of two: try
  // widths from the narrowest that can hold the frames up to the largest side, let the packer
  // stack the frames as low as it can in each, and keep the smallest texture. Ties keep the
  // narrower one, so the result never depends on the order of the tries.
  const int firstWidth =
      std::clamp(static_cast<int>(std::sqrt(static_cast<double>(area))) / 2, widest, kMaxAtlasSide);
  long long best = -1;
  std::vector<stbrp_rect> bestRects;
  for (int w = firstWidth;; w = std::min(kMaxAtlasSide, w + kWidthStep)) {
    for (int heuristic :
         {STBRP_HEURISTIC_Skyline_BF_sortHeight, STBRP_HEURISTIC_Skyline_BL_sortHeight}) {
      std::vector<stbrp_rect> tried = rects;
      if (!tryPack(tried, w, kMaxAtlasSide, heuristic)) continue;
      // The padding of a frame on the texture's edge hangs outside it (see tryPack).
      int right = 1, bottom = 1;
      for (const stbrp_rect& r : tried) {
        right = std::max(right, r.x + r.w - 2 * kPadding);
        bottom = std::max(bottom, r.y + r.h - 2 * kPadding);
      }
      const long long size = static_cast<long long>(right) * bottom;
      if (best < 0 || size < best) {
        best = size;
        out.width = right;
        out.height = bottom;
        bestRects = std::move(tried);
      }
    }
    if (w == kMaxAtlasSide) break;
  }
  if (best < 0) {
    error = std::to_string(frames.size()) + " frames with " + std::to_string(area) +
            " pixels (padding included) do not fit in " + std::to_string(kMaxAtlasSide) + " x " +
            std::to_string(kMaxAtlasSide);
    return false;
  }
  rects = std::move(bestRects);
  out.image = eng::Image(out.width, out.height);
  for (const stbrp_rect& r : rects) {
    Placed& p = frames[static_cast<std::size_t>(r.id)];
    // The packing area starts kPadding before the texture, and the frame kPadding into its rect.
    p.rect = {r.x, r.y, p.frame.pixels.width, p.frame.pixels.height};
    blit(out.image, p);
  }
  out.frames = std::move(frames);
  return true;
}

}  // namespace assetgen
