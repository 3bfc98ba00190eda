#include "render/frame_redraw.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>

#include "render/compositor.h"

namespace eng {

namespace {

// When more than this share of the tiles changed, the whole frame is redrawn in one go: the
// same pixels, with less work per quad than many small boxes.
constexpr double kMostlyChanged = 0.6;

uint64_t mix(uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ull;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

uint64_t combine(uint64_t h, uint64_t v) {
  return mix(h ^ (v + 0x9e3779b97f4a7c15ull));
}

// Everything about a quad that can change its pixels but the picture's contents (its pixel
// buffer and whether it counts as opaque are in; drawings into it are damaged on their own).
uint64_t quadHash(const DrawQuad& q) {
  uint64_t h = 0x51a3c2e8u;
  const Image* im = q.image.get();
  h = combine(h, reinterpret_cast<uintptr_t>(im));
  if (im) {
    h = combine(h, reinterpret_cast<uintptr_t>(im->pixels.data()));
    h = combine(h, (uint64_t(uint32_t(im->width)) << 32 | uint32_t(im->height)) ^
                       (im->opaque ? 1ull << 63 : 0));
  }
  h = combine(h, uint64_t(uint32_t(q.src.x)) << 32 | uint32_t(q.src.y));
  h = combine(h, uint64_t(uint32_t(q.src.w)) << 32 | uint32_t(q.src.h));
  for (double m : q.transform.m) h = combine(h, std::bit_cast<uint64_t>(m));
  h = combine(h, uint64_t(q.opacity) | uint64_t(q.tint.r) << 8 | uint64_t(q.tint.g) << 16 |
                     uint64_t(q.tint.b) << 24 | uint64_t(q.tint.a) << 32 | uint64_t(q.blend) << 40 |
                     uint64_t(q.bilinear) << 48);
  return h;
}

// The pixels a quad may touch, a pixel wider than its outline each way and within the frame;
// the whole frame when its outline cannot be found (a quad passing behind the eye): in doubt, the
// quad reaches everything.
// The same for the part u0..u1, v0..v1 of the quad (quad pixels).
bool reachOfPart(const DrawQuad& q, double u0, double v0, double u1, double v1, int width,
                 int height, RectI& out) {
  const double* m = q.transform.m;
  const double corners[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  bool known = true;
  for (const auto& c : corners) {
    const double hw = m[6] * c[0] + m[7] * c[1] + m[8];
    if (!(hw > 1e-9)) {
      known = false;
      break;
    }
    const double px = (m[0] * c[0] + m[1] * c[1] + m[2]) / hw;
    const double py = (m[3] * c[0] + m[4] * c[1] + m[5]) / hw;
    x0 = std::min(x0, px);
    x1 = std::max(x1, px);
    y0 = std::min(y0, py);
    y1 = std::max(y1, py);
  }
  if (!known || !std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) ||
      !std::isfinite(y1)) {
    out = {0, 0, width, height};
    return true;
  }
  const double big = 1 << 24;
  const int ix0 = std::max(0, static_cast<int>(std::floor(std::clamp(x0, -big, big))) - 1);
  const int iy0 = std::max(0, static_cast<int>(std::floor(std::clamp(y0, -big, big))) - 1);
  const int ix1 = std::min(width, static_cast<int>(std::ceil(std::clamp(x1, -big, big))) + 1);
  const int iy1 = std::min(height, static_cast<int>(std::ceil(std::clamp(y1, -big, big))) + 1);
  if (ix1 <= ix0 || iy1 <= iy0) return false;
  out = {ix0, iy0, ix1 - ix0, iy1 - iy0};
  return true;
}

bool reach(const DrawQuad& q, int width, int height, RectI& out) {
  return reachOfPart(q, 0, 0, q.src.w, q.src.h, width, height, out);
}

// The pixels a change of the quad's picture within `changed` (picture pixels) may alter: the
// filter reaches a picture pixel further each way.
bool reachOfChange(const DrawQuad& q, const RectI& changed, int width, int height, RectI& out) {
  const int x0 = std::max(changed.x - 1, q.src.x), y0 = std::max(changed.y - 1, q.src.y);
  const int x1 = std::min(changed.x + changed.w + 1, q.src.x + q.src.w);
  const int y1 = std::min(changed.y + changed.h + 1, q.src.y + q.src.h);
  if (x1 <= x0 || y1 <= y0) return false;
  return reachOfPart(q, x0 - q.src.x, y0 - q.src.y, x1 - q.src.x, y1 - q.src.y, width, height, out);
}

void fill(Image& frame, const RectI& r, Color4B c) {
  const uint32_t p = Image::pack(c.r, c.g, c.b, c.a);
  for (int y = r.y; y < r.y + r.h; ++y) std::fill_n(frame.row(y) + r.x, r.w, p);
}

}  // namespace

void FrameRedraw::setEnabled(bool on) {
  if (on != enabled_) valid_ = false;
  enabled_ = on;
}

void FrameRedraw::sign(const Image& frame, const DrawList& list) {
  cols_ = (frame.width + kTile - 1) / kTile;
  rows_ = (frame.height + kTile - 1) / kTile;
  next_.assign(static_cast<std::size_t>(cols_) * rows_, 0x2545f4914f6cdd1dull);
  forced_.assign(next_.size(), 0);
  for (const DrawQuad& q : list) {
    RectI r;
    if (!reach(q, frame.width, frame.height, r)) continue;
    const uint64_t h = quadHash(q);
    const int tx0 = r.x / kTile, tx1 = (r.x + r.w - 1) / kTile;
    const int ty0 = r.y / kTile, ty1 = (r.y + r.h - 1) / kTile;
    for (int ty = ty0; ty <= ty1; ++ty) {
      uint64_t* row = next_.data() + static_cast<std::size_t>(ty) * cols_;
      for (int tx = tx0; tx <= tx1; ++tx) row[tx] = combine(row[tx], h);
    }
    // A picture drawn into since the last frame (a render texture) damages where its drawings
    // show, or everywhere it shows when they are not known. (A picture the last frame did not
    // show is a quad the last frame did not have: its tiles changed anyway.)
    const Image* im = q.image.get();
    auto seen = im ? seen_.find(im) : seen_.end();
    if (seen == seen_.end() || seen->second == im->version) continue;
    RectI changed, d = r;
    if (im->changedSince(seen->second, changed) &&
        (changed.w <= 0 || changed.h <= 0 ||
         !reachOfChange(q, changed, frame.width, frame.height, d)))
      continue;
    for (int ty = d.y / kTile; ty <= (d.y + d.h - 1) / kTile; ++ty)
      for (int tx = d.x / kTile; tx <= (d.x + d.w - 1) / kTile; ++tx)
        forced_[static_cast<std::size_t>(ty) * cols_ + tx] = 1;
  }
}

void FrameRedraw::redrawAll(Image& frame, const DrawList& list, Color4B background,
                            Compositor& compositor) {
  Compositor::clear(frame, background);
  compositor.composite(frame, list);
  redrawn_.assign(1, RectI{0, 0, frame.width, frame.height});
}

void FrameRedraw::draw(Image& frame, DrawList list, Color4B background, Compositor& compositor) {
  redrawn_.clear();
  if (frame.empty()) {
    valid_ = false;
    last_ = std::move(list);
    return;
  }
  const bool same = valid_ && enabled_ && frame.pixels.data() == pixels_ && frame.width == width_ &&
                    frame.height == height_ && frame.version == version_;
  if (enabled_) sign(frame, list);
  if (!same) {
    redrawAll(frame, list, background, compositor);
  } else {
    // Changed tiles, as runs along each row of tiles; a run just below one of the same columns
    // lengthens it (fewer, larger boxes: each box costs every quad in it some set-up).
    std::size_t changed = 0;
    auto dirty = [&](std::size_t t) { return next_[t] != tiles_[t] || forced_[t]; };
    open_.clear();
    for (int ty = 0; ty < rows_; ++ty) {
      const std::size_t at = static_cast<std::size_t>(ty) * cols_;
      const int y = ty * kTile, h = std::min(y + kTile, frame.height) - y;
      std::size_t above = 0;  // open_ holds the boxes ending in the row above, in order of x
      reopened_.clear();
      for (int tx = 0; tx < cols_;) {
        if (!dirty(at + tx)) {
          ++tx;
          continue;
        }
        int end = tx + 1;
        while (end < cols_ && dirty(at + end)) ++end;
        changed += end - tx;
        const int x = tx * kTile, w = std::min(end * kTile, frame.width) - x;
        for (; above < open_.size() && open_[above].x < x; ++above)
          redrawn_.push_back(open_[above]);
        if (above < open_.size() && open_[above].x == x && open_[above].w == w) {
          reopened_.push_back(open_[above++]);
          reopened_.back().h += h;
        } else {
          reopened_.push_back({x, y, w, h});
        }
        tx = end;
      }
      for (; above < open_.size(); ++above) redrawn_.push_back(open_[above]);
      open_.swap(reopened_);
    }
    redrawn_.insert(redrawn_.end(), open_.begin(), open_.end());
    if (changed > kMostlyChanged * tiles_.size()) {
      redrawAll(frame, list, background, compositor);
    } else if (!redrawn_.empty()) {
      for (const RectI& r : redrawn_) fill(frame, r, background);
      compositor.composite(frame, list, redrawn_);
    }
  }
  for (const RectI& r : redrawn_) {
    if (changedFirst_ >= changedEnd_) {
      changedFirst_ = r.y;
      changedEnd_ = r.y + r.h;
    } else {
      changedFirst_ = std::min(changedFirst_, r.y);
      changedEnd_ = std::max(changedEnd_, r.y + r.h);
    }
    const std::size_t bands = static_cast<std::size_t>((frame.height + kTile - 1) / kTile);
    if (changedBands_.size() != bands) changedBands_.assign(bands, RectI{});
    const int y0 = std::max(r.y, 0), y1 = std::min(r.y + r.h, frame.height);
    for (int b = y0 / kTile; y0 < y1 && b <= (y1 - 1) / kTile; ++b) {
      RectI& band = changedBands_[static_cast<std::size_t>(b)];
      if (band.w <= 0) {
        band = {r.x, b * kTile, r.w, std::min(kTile, frame.height - b * kTile)};
      } else {
        const int x1 = std::max(band.x + band.w, r.x + r.w);
        band.x = std::min(band.x, r.x);
        band.w = x1 - band.x;
      }
    }
  }
  tiles_.swap(next_);
  last_ = std::move(list);
  seen_.clear();
  for (const DrawQuad& q : last_)
    if (q.image) seen_[q.image.get()] = q.image->version;
  pixels_ = frame.pixels.data();
  width_ = frame.width;
  height_ = frame.height;
  version_ = frame.version;
  valid_ = enabled_;
}

bool FrameRedraw::takeChangedRows(int& first, int& end) {
  if (changedFirst_ >= changedEnd_) return false;
  first = changedFirst_;
  end = changedEnd_;
  changedFirst_ = changedEnd_ = 0;
  changedBands_.assign(changedBands_.size(), RectI{});
  return true;
}

bool FrameRedraw::takeChangedBoxes(std::vector<RectI>& boxes) {
  boxes.clear();
  for (const RectI& band : changedBands_) {
    if (band.w <= 0) continue;
    RectI* last = boxes.empty() ? nullptr : &boxes.back();
    if (last && last->x == band.x && last->w == band.w && last->y + last->h == band.y)
      last->h += band.h;
    else
      boxes.push_back(band);
  }
  changedFirst_ = changedEnd_ = 0;
  changedBands_.assign(changedBands_.size(), RectI{});
  return !boxes.empty();
}

}  // namespace eng
