#include "render/bilinear_blit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#include "render/simd_ops.h"

namespace eng {

namespace {

constexpr int32_t kOne = 1 << 16;  // 1.0 in 16.16 fixed point
// Largest region side, inverse transform entry and atlas width the stepping can hold: sample
// points stay within 31 bits (even a few pixels past a run's loosely found ends), and tap offsets
// are formed from 16-bit halves.
constexpr int kLimit = 1 << 14;
constexpr int kScaleLimit = 1 << 12;
constexpr int kStrideLimit = 32767;
// When padding, pixels are drawn only while the sample point stays this near the region.
constexpr int64_t kPadReach = int64_t(1) << 29;
// Regions up to this many pixels, border included, are copied with a transparent border.
constexpr int kSmallArea = 64 * 64;

// Along a row the sample point a + x * d moves linearly, so the pixels x of [x0, x1) where it
// stays within [lo, hi] form one run. Its ends are estimated in floating point (truncation is
// within a pixel of the true end) and then made safe for what the caller does with them.
struct RunEnds {
  double t0, t1;  // where the sample point crosses lo and hi, in increasing order
};

RunEnds crossings(int64_t a, int64_t d, double reciprocal, int64_t lo, int64_t hi, int x0, int x1) {
  double t0 = double(lo - a) * reciprocal, t1 = double(hi - a) * reciprocal;
  if (t0 > t1) std::swap(t0, t1);
  // Kept just beyond the row, where the integer conversions and tests cannot overflow.
  const double below = x0 - 3.0, above = x1 + 2.0;
  return {std::min(std::max(t0, below), above), std::min(std::max(t1, below), above)};
}

// Narrows [x0, x1) to a run holding at least every passing pixel, perhaps with a pixel or two more
// at each end: those sample nothing but transparent taps and change nothing.
void narrowAround(int64_t a, int64_t d, double reciprocal, int64_t lo, int64_t hi, int& x0,
                  int& x1) {
  if (d == 0) {
    if (a < lo || a > hi) x1 = x0;
    return;
  }
  const RunEnds e = crossings(a, d, reciprocal, lo, hi, x0, x1);
  x0 = std::max(x0, static_cast<int>(e.t0) - 1);
  x1 = std::max(x0, std::min(x1, static_cast<int>(e.t1) + 2));
}

#if QM_SIMD
// Narrows [x0, x1) to exactly the passing pixels: the estimated ends are moved until they pass,
// and the sample point moves linearly, so every pixel between passes too.
void narrowWithin(int64_t a, int64_t d, double reciprocal, int64_t lo, int64_t hi, int& x0,
                  int& x1) {
  auto inside = [&](int64_t x) {
    const int64_t s = a + x * d;
    return s >= lo && s <= hi;
  };
  if (d == 0) {
    if (!inside(0)) x1 = x0;
    return;
  }
  const RunEnds e = crossings(a, d, reciprocal, lo, hi, x0, x1);
  int64_t first = std::max<int64_t>(x0, static_cast<int64_t>(e.t0));
  int64_t last = std::min<int64_t>(x1 - 1, static_cast<int64_t>(e.t1));
  while (first <= last && !inside(first)) ++first;
  while (last >= first && !inside(last)) --last;
  if (first > last) {
    x1 = x0;
    return;
  }
  x0 = static_cast<int>(first);
  x1 = static_cast<int>(last + 1);
}
#endif  // QM_SIMD

enum class Mode {
  Over,
  Add,
  Copy,      // an opaque, padded, unmultiplied source going over: every sample hides the frame
  Multiply,  // the frame times the sample, sampled with pixman's truncated weights
};

struct Source {
  const uint32_t* base;  // the region's top-left pixel
  std::ptrdiff_t stride;
  int w, h;
  bool pad;  // taps outside repeat the nearest edge pixel instead of being transparent

  uint32_t tap(int x, int y) const {
    if (pad) return base[std::clamp(y, 0, h - 1) * stride + std::clamp(x, 0, w - 1)];
    return x >= 0 && x < w && y >= 0 && y < h ? base[y * stride + x] : 0u;
  }
  // Row y of the region, or null where it counts as transparent.
  const uint32_t* row(int y) const {
    if (pad) return base + std::clamp(y, 0, h - 1) * stride;
    return y >= 0 && y < h ? base + y * stride : nullptr;
  }
};

// A run of pixels along a row: the sample point of its first pixel and the step per pixel, in
// 16.16 fixed point, already moved half a pixel back so the whole part names the top-left tap.
struct Run {
  uint32_t* dst;
  int n;
  int64_t u, v, du, dv;

  int32_t uAt(int i) const { return static_cast<int32_t>(u + i * du); }
  int32_t vAt(int i) const { return static_cast<int32_t>(v + i * dv); }
};

// ---- portable path ------------------------------------------------------------------------------
// Every step of the SIMD path below computes exactly these numbers.

int channel(uint32_t p, int shift) {
  return static_cast<int>((p >> shift) & 0xff);
}

// a * b / 255, rounded, for a, b in 0..255.
int mul255(int a, int b) {
  const int t = a * b + 128;
  return (t + (t >> 8)) >> 8;
}

// Taps top-left, top-right, bottom-left, bottom-right; 7-bit weights wx, wy pull towards the
// right and bottom taps. First down each column, then across.
// Rounded, or truncated as pixman does (`exact`).
uint32_t lerp(uint32_t tl, uint32_t tr, uint32_t bl, uint32_t br, int wx, int wy,
              bool exact = false) {
  const int half = exact ? 0 : 1 << 13;
  uint32_t out = 0;
  for (int c = 0; c < 32; c += 8) {
    const int t0 = channel(tl, c), t1 = channel(tr, c), b0 = channel(bl, c), b1 = channel(br, c);
    const int left = (t0 << 7) + (b0 - t0) * wy, right = (t1 << 7) + (b1 - t1) * wy;
    out |= uint32_t((left * (128 - wx) + right * wx + half) >> 14) << c;
  }
  return out;
}

uint32_t multiply(uint32_t s, Color4B m) {
  return Image::pack(mul255(channel(s, 0), m.r), mul255(channel(s, 8), m.g),
                     mul255(channel(s, 16), m.b), mul255(channel(s, 24), m.a));
}

uint32_t blend(uint32_t s, uint32_t d, bool additive) {
  const int keep = 255 - channel(s, 24);
  uint32_t out = 0;
  for (int c = 0; c < 32; c += 8) {
    const int sum = channel(s, c) + (additive ? channel(d, c) : mul255(channel(d, c), keep));
    out |= uint32_t(std::min(sum, 255)) << c;
  }
  return out;
}

uint32_t multiplyOnto(uint32_t s, uint32_t d) {
  return Image::pack(mul255(channel(s, 0), channel(d, 0)), mul255(channel(s, 8), channel(d, 8)),
                     mul255(channel(s, 16), channel(d, 16)),
                     mul255(channel(s, 24), channel(d, 24)));
}

void portableRun(const Run& r, const Source& src, Color4B m, bool tinted, Mode mode) {
  const bool exact = mode == Mode::Multiply;
  for (int i = 0; i < r.n; ++i) {
    const int32_t u = r.uAt(i), v = r.vAt(i);
    const int x = u >> 16, y = v >> 16;
    uint32_t s = lerp(src.tap(x, y), src.tap(x + 1, y), src.tap(x, y + 1), src.tap(x + 1, y + 1),
                      (u >> 9) & 127, (v >> 9) & 127, exact);
    if (tinted) s = multiply(s, m);
    if (exact)
      r.dst[i] = multiplyOnto(s, r.dst[i]);
    else if (s != 0)
      r.dst[i] = blend(s, r.dst[i], mode == Mode::Add);
  }
}

// ---- SIMD path: four pixels at a time (SSE2, or SSE2 through SIMDe) ---------------------------
#if QM_SIMD

// The pixel kernels are inlined into their loops: as calls they would pass every vector through
// memory.
#define QM_INLINE [[gnu::always_inline]] inline

// a * b / 255, rounded, in each 16-bit lane.
QM_INLINE __m128i mul255x8(__m128i a, __m128i b) {
  const __m128i t = _mm_add_epi16(_mm_mullo_epi16(a, b), _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Pixel K of a group: its taps (top pair at p, bottom pair at p + below) mixed with the K-th
// weights, rounded (truncated for kExact, as pixman does); the four channels in 32-bit lanes.
template <int K, bool kExact = false>
QM_INLINE __m128i mixOne(const uint32_t* p, std::ptrdiff_t below, __m128i xw, __m128i yw) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
  const __m128i bottom =
      _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + below)), zero);
  const __m128i wy = _mm_shuffle_epi32(yw, K * 0x55);
  const __m128i down =
      _mm_add_epi16(_mm_slli_epi16(top, 7), _mm_mullo_epi16(_mm_sub_epi16(bottom, top), wy));
  // Left and right columns side by side per channel, then across in one multiply-add.
  const __m128i pairs = _mm_unpacklo_epi16(down, _mm_srli_si128(down, 8));
  const __m128i sum = _mm_madd_epi16(pairs, _mm_shuffle_epi32(xw, K * 0x55));
  if constexpr (kExact) return _mm_srli_epi32(sum, 14);
  return _mm_srli_epi32(_mm_add_epi32(sum, _mm_set1_epi32(1 << 13)), 14);
}

// Blends four mixed pixels (lo holds pixels 0 and 1, hi pixels 2 and 3, as 16-bit channels)
// into d[0..3], after the multiplier.
template <Mode kMode, bool kTinted>
QM_INLINE void finish4(uint32_t* d, __m128i lo, __m128i hi, __m128i mult) {
  if constexpr (kTinted) {
    lo = mul255x8(lo, mult);
    hi = mul255x8(hi, mult);
  }
  const __m128i zero = _mm_setzero_si128();
  __m128i* out = reinterpret_cast<__m128i*>(d);
  if constexpr (kMode == Mode::Multiply) {
    const __m128i dst = _mm_loadu_si128(out);
    _mm_storeu_si128(out, _mm_packus_epi16(mul255x8(lo, _mm_unpacklo_epi8(dst, zero)),
                                           mul255x8(hi, _mm_unpackhi_epi8(dst, zero))));
    return;
  }
  const __m128i s = _mm_packus_epi16(lo, hi);
  if constexpr (kMode == Mode::Copy) {
    _mm_storeu_si128(out, s);
    return;
  }
  if (_mm_movemask_epi8(_mm_cmpeq_epi8(s, zero)) == 0xffff) return;  // nothing to add
  if constexpr (kMode == Mode::Add) {
    _mm_storeu_si128(out, _mm_adds_epu8(_mm_loadu_si128(out), s));
  } else {
    // All four opaque: they hide the frame.
    if ((_mm_movemask_epi8(_mm_cmpeq_epi8(s, _mm_set1_epi8(-1))) & 0x8888) == 0x8888) {
      _mm_storeu_si128(out, s);
      return;
    }
    const __m128i full = _mm_set1_epi16(255);
    const __m128i keepLo =
        _mm_sub_epi16(full, _mm_shufflehi_epi16(_mm_shufflelo_epi16(lo, 0xff), 0xff));
    const __m128i keepHi =
        _mm_sub_epi16(full, _mm_shufflehi_epi16(_mm_shufflelo_epi16(hi, 0xff), 0xff));
    const __m128i dst = _mm_loadu_si128(out);
    const __m128i keptLo = mul255x8(_mm_unpacklo_epi8(dst, zero), keepLo);
    const __m128i keptHi = mul255x8(_mm_unpackhi_epi8(dst, zero), keepHi);
    _mm_storeu_si128(out, _mm_adds_epu8(_mm_packus_epi16(keptLo, keptHi), s));
  }
}

// The same for up to four pixels: the rest of the lanes are mixed but never written.
template <Mode kMode, bool kTinted>
QM_INLINE void finishFew(uint32_t* d, int n, __m128i lo, __m128i hi, __m128i mult) {
  uint32_t px[4] = {};
  std::memcpy(px, d, n * sizeof(uint32_t));
  finish4<kMode, kTinted>(px, lo, hi, mult);
  std::memcpy(d, px, n * sizeof(uint32_t));
}

// 7-bit weights from bits 9..15 of the sample points: (128 - w, w) pairs for mixing across, and
// w twice for mixing down.
QM_INLINE __m128i acrossWeights(__m128i u) {
  const __m128i w = _mm_srli_epi32(_mm_slli_epi32(u, 16), 25);
  return _mm_or_si128(_mm_slli_epi32(w, 16), _mm_sub_epi32(_mm_set1_epi32(128), w));
}
QM_INLINE __m128i downWeights(__m128i v) {
  const __m128i w = _mm_srli_epi32(_mm_slli_epi32(v, 16), 25);
  return _mm_or_si128(_mm_slli_epi32(w, 16), w);
}

// True when four frame pixels are all transparent black: multiplying leaves them so.
QM_INLINE bool blank4(const uint32_t* d) {
  const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
  return _mm_movemask_epi8(_mm_cmpeq_epi8(px, _mm_setzero_si128())) == 0xffff;
}

// The same for sixteen.
QM_INLINE bool blank16(const uint32_t* d) {
  auto at = [&](int k) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + 4 * k)); };
  const __m128i any = _mm_or_si128(_mm_or_si128(at(0), at(1)), _mm_or_si128(at(2), at(3)));
  return _mm_movemask_epi8(_mm_cmpeq_epi8(any, _mm_setzero_si128())) == 0xffff;
}

// True when the taps of four pixels (at p[k] and p[k] + below) are all opaque white: every
// sample is then opaque white too, whatever the weights.
QM_INLINE bool white4(const uint32_t* const p[4], std::ptrdiff_t below) {
  __m128i all = _mm_set1_epi32(-1);
  for (int k = 0; k < 4; ++k) {
    all = _mm_and_si128(all, _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p[k])));
    all = _mm_and_si128(all, _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p[k] + below)));
  }
  return (_mm_movemask_epi8(_mm_cmpeq_epi8(all, _mm_set1_epi32(-1))) & 0xff) == 0xff;
}

// Samples four pixels (taps at p[k] and p[k] + below, sample points in the lanes of u and v) and
// blends them into d[0..n), n <= 4.
template <Mode kMode, bool kTinted>
QM_INLINE void shade4(uint32_t* d, int n, const uint32_t* const p[4], std::ptrdiff_t below,
                      __m128i u, __m128i v, __m128i mult) {
  constexpr bool kExact = kMode == Mode::Multiply;
  const __m128i xw = acrossWeights(u), yw = downWeights(v);
  const __m128i lo = _mm_packs_epi32((mixOne<0, kExact>(p[0], below, xw, yw)),
                                     (mixOne<1, kExact>(p[1], below, xw, yw)));
  const __m128i hi = _mm_packs_epi32((mixOne<2, kExact>(p[2], below, xw, yw)),
                                     (mixOne<3, kExact>(p[3], below, xw, yw)));
  if (n == 4)
    finish4<kMode, kTinted>(d, lo, hi, mult);
  else
    finishFew<kMode, kTinted>(d, n, lo, hi, mult);
}

// Pixels near the region's rim (or padded rows reaching far past it): taps are gathered one by one,
// those outside the region transparent (or clamped to its edge), four pixels at a time.
template <Mode kMode, bool kTinted>
void gatherRun(const Run& r, const Source& src, __m128i mult) {
  for (int i = 0; i < r.n; i += 4) {
    const int m = std::min(4, r.n - i);
    int32_t u[4] = {}, v[4] = {};
    uint32_t taps[4][4] = {};
    for (int k = 0; k < m; ++k) {
      u[k] = r.uAt(i + k);
      v[k] = r.vAt(i + k);
      const int x = u[k] >> 16, y = v[k] >> 16;
      taps[k][0] = src.tap(x, y);
      taps[k][1] = src.tap(x + 1, y);
      taps[k][2] = src.tap(x, y + 1);
      taps[k][3] = src.tap(x + 1, y + 1);
    }
    const uint32_t* const p[4] = {taps[0], taps[1], taps[2], taps[3]};
    shade4<kMode, kTinted>(r.dst + i, m, p, 2, _mm_setr_epi32(u[0], u[1], u[2], u[3]),
                           _mm_setr_epi32(v[0], v[1], v[2], v[3]), mult);
  }
}

// A run whose four taps all lie inside the region: tap offsets come straight from the sample
// points, with no bounds checks.
template <Mode kMode, bool kTinted>
void innerRun(const Run& r, const Source& src, __m128i mult) {
  __m128i u = _mm_setr_epi32(r.uAt(0), r.uAt(1), r.uAt(2), r.uAt(3));
  __m128i v = _mm_setr_epi32(r.vAt(0), r.vAt(1), r.vAt(2), r.vAt(3));
  // Lanes step by four pixels; they wrap only past the run's end, where nothing reads them.
  const __m128i du = _mm_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(r.du) * 4u));
  const __m128i dv = _mm_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(r.dv) * 4u));
  // (y, x) as 16-bit halves times (stride, 1) gives each tap offset in one multiply-add.
  const __m128i rowsAndOne = _mm_set1_epi32((1 << 16) | static_cast<int32_t>(src.stride));
  const __m128i highHalf = _mm_set1_epi32(static_cast<int32_t>(0xffff0000u));
  int i = 0;
  for (; i + 4 <= r.n; i += 4) {
    const __m128i yx = _mm_or_si128(_mm_srli_epi32(v, 16), _mm_and_si128(u, highHalf));
    alignas(16) int32_t off[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(off), _mm_madd_epi16(yx, rowsAndOne));
    const uint32_t* const p[4] = {src.base + off[0], src.base + off[1], src.base + off[2],
                                  src.base + off[3]};
    shade4<kMode, kTinted>(r.dst + i, 4, p, src.stride, u, v, mult);
    u = _mm_add_epi32(u, du);
    v = _mm_add_epi32(v, dv);
  }
  if (i < r.n) {  // the last few: lanes past the end reuse the first lane's taps
    const int m = r.n - i;
    const uint32_t* p[4];
    for (int k = 0; k < 4; ++k) {
      const int j = i + (k < m ? k : 0);
      p[k] = src.base + (r.vAt(j) >> 16) * src.stride + (r.uAt(j) >> 16);
    }
    shade4<kMode, kTinted>(r.dst + i, m, p, src.stride, u, v, mult);
  }
}

// A run multiplied onto the frame, sampling a padded region of at least 2 x 2 pixels. A tap pair
// reaching past the region's edge would repeat the edge pixel; the pair is moved inside instead,
// with the weight all on that pixel, which gives the same sums (either way the edge pixel
// counts 128 of 128).
template <bool kTinted>
void multiplyRun(const Run& r, const Source& src, __m128i mult) {
  __m128i u = _mm_setr_epi32(r.uAt(0), r.uAt(1), r.uAt(2), r.uAt(3));
  __m128i v = _mm_setr_epi32(r.vAt(0), r.vAt(1), r.vAt(2), r.vAt(3));
  const __m128i du = _mm_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(r.du) * 4u));
  const __m128i dv = _mm_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(r.dv) * 4u));
  const __m128i rowsAndOne = _mm_set1_epi32((1 << 16) | static_cast<int32_t>(src.stride));
  const __m128i lastX = _mm_set1_epi32(src.w - 2), lastY = _mm_set1_epi32(src.h - 2);
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi32(128);
  // Whole-pixel position and 7-bit weight of each lane, the pair kept within [0, last + 1].
  auto clamped = [&](__m128i s, __m128i last, __m128i& at, __m128i& w) {
    at = _mm_srai_epi32(s, 16);
    w = _mm_srli_epi32(_mm_slli_epi32(s, 16), 25);
    const __m128i before = _mm_cmplt_epi32(at, zero);
    at = _mm_andnot_si128(before, at);
    w = _mm_andnot_si128(before, w);
    const __m128i past = _mm_cmpgt_epi32(at, last);
    at = _mm_or_si128(_mm_and_si128(past, last), _mm_andnot_si128(past, at));
    w = _mm_or_si128(_mm_and_si128(past, full), _mm_andnot_si128(past, w));
  };
  const int32_t ru = static_cast<int32_t>(r.du), rv = static_cast<int32_t>(r.dv);
  const __m128i uSteps = _mm_setr_epi32(0, ru, 2 * ru, 3 * ru);
  const __m128i vSteps = _mm_setr_epi32(0, rv, 2 * rv, 3 * rv);
  for (int i = 0; i < r.n; i += 4, u = _mm_add_epi32(u, du), v = _mm_add_epi32(v, dv)) {
    if (r.n - i >= 4 && blank4(r.dst + i)) {
      // Transparent black stays so: a run of it is passed over whole.
      i += 4;
      while (i + 16 <= r.n && blank16(r.dst + i)) i += 16;
      while (i + 4 <= r.n && blank4(r.dst + i)) i += 4;
      while (i < r.n && r.dst[i] == 0) ++i;
      if (i >= r.n) break;
      u = _mm_add_epi32(_mm_set1_epi32(r.uAt(i)), uSteps);
      v = _mm_add_epi32(_mm_set1_epi32(r.vAt(i)), vSteps);
    }
    const int m = std::min(4, r.n - i);
    __m128i x, y, wx, wy;
    clamped(u, lastX, x, wx);
    clamped(v, lastY, y, wy);
    alignas(16) int32_t off[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(off),
                    _mm_madd_epi16(_mm_or_si128(y, _mm_slli_epi32(x, 16)), rowsAndOne));
    const uint32_t* const p[4] = {src.base + off[0], src.base + off[1], src.base + off[2],
                                  src.base + off[3]};
    // Opaque white multiplies nothing: a brush's plain corners leave the frame as it is.
    if (!kTinted && white4(p, src.stride)) continue;
    const __m128i xw = _mm_or_si128(_mm_slli_epi32(wx, 16), _mm_sub_epi32(full, wx));
    const __m128i yw = _mm_or_si128(_mm_slli_epi32(wy, 16), wy);
    const __m128i lo = _mm_packs_epi32((mixOne<0, true>(p[0], src.stride, xw, yw)),
                                       (mixOne<1, true>(p[1], src.stride, xw, yw)));
    const __m128i hi = _mm_packs_epi32((mixOne<2, true>(p[2], src.stride, xw, yw)),
                                       (mixOne<3, true>(p[3], src.stride, xw, yw)));
    if (m == 4)
      finish4<Mode::Multiply, kTinted>(r.dst + i, lo, hi, mult);
    else
      finishFew<Mode::Multiply, kTinted>(r.dst + i, m, lo, hi, mult);
  }
}

// One column of a flat row mixed down: the four channels of top and bottom as 16-bit lanes.
QM_INLINE __m128i downPair(const uint32_t* top, const uint32_t* bottom, int c, __m128i wy) {
  const __m128i zero = _mm_setzero_si128();
  auto load = [&](const uint32_t* row) {
    return row ? _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + c)), zero)
               : zero;
  };
  const __m128i t = load(top), b = load(bottom);
  return _mm_add_epi16(_mm_slli_epi16(t, 7), _mm_mullo_epi16(_mm_sub_epi16(b, t), wy));
}

// A row of an unturned quad, where the sample point moves along x only. Each source column the
// row touches is mixed down once into a scratch row; each pixel then mixes two neighbouring
// columns across. Handles the rim too: columns and rows outside the region are transparent (or
// repeat the edge when padding).
// A flat row stepping whole pixels across from a whole column (a quad scaled only vertically):
// each pixel is one column mixed down, four straight from the source rows at a time.
template <Mode kMode, bool kTinted>
void shiftedRun(const Run& r, const Source& src, __m128i mult) {
  const int32_t v = r.vAt(0);
  const int c0 = r.uAt(0) >> 16;  // the column of the run's first pixel
  // Pixels whose column lies outside the region: transparent, or the padded edge.
  const int from = std::clamp(-c0, 0, r.n), to = std::clamp(src.w - c0, from, r.n);
  if (src.pad) {
    if (from > 0) gatherRun<kMode, kTinted>({r.dst, from, r.u, r.v, r.du, r.dv}, src, mult);
    if (to < r.n)
      gatherRun<kMode, kTinted>(
          {r.dst + to, r.n - to, r.u + to * r.du, r.v + to * r.dv, r.du, r.dv}, src, mult);
  }
  const uint32_t* top = src.row(v >> 16);
  const uint32_t* bottom = src.row((v >> 16) + 1);
  const __m128i wy = _mm_set1_epi16(static_cast<int16_t>((v >> 9) & 127));
  const __m128i zero = _mm_setzero_si128(), round = _mm_set1_epi16(64);
  auto load = [&](const uint32_t* row, int c, int n) {
    if (!row) return zero;
    if (n == 4) return _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + c));
    uint32_t few[4] = {};
    std::memcpy(few, row + c, n * sizeof(uint32_t));
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(few));
  };
  // The across weight is zero, so mixing across reduces to rounding away the 7 bits of down.
  auto down = [&](__m128i t, __m128i b) {
    const __m128i d = _mm_add_epi16(_mm_slli_epi16(t, 7), _mm_mullo_epi16(_mm_sub_epi16(b, t), wy));
    return _mm_srai_epi16(_mm_add_epi16(d, round), 7);
  };
  int i = from;
  if (top && bottom) {  // the common case, without the checks
    for (; i + 4 <= to; i += 4) {
      const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + c0 + i));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + c0 + i));
      finish4<kMode, kTinted>(r.dst + i,
                              down(_mm_unpacklo_epi8(t, zero), _mm_unpacklo_epi8(b, zero)),
                              down(_mm_unpackhi_epi8(t, zero), _mm_unpackhi_epi8(b, zero)), mult);
    }
  }
  for (; i < to; i += 4) {
    const int n = std::min(4, to - i);
    const __m128i t = load(top, c0 + i, n), b = load(bottom, c0 + i, n);
    const __m128i lo = down(_mm_unpacklo_epi8(t, zero), _mm_unpacklo_epi8(b, zero));
    const __m128i hi = down(_mm_unpackhi_epi8(t, zero), _mm_unpackhi_epi8(b, zero));
    if (n == 4)
      finish4<kMode, kTinted>(r.dst + i, lo, hi, mult);
    else
      finishFew<kMode, kTinted>(r.dst + i, n, lo, hi, mult);
  }
}

template <Mode kMode, bool kTinted>
void flatRun(const Run& whole, const Source& src, __m128i mult) {
  Run r = whole;
  if (!src.pad) {
    // Pixels whose taps all lie in columns outside the region add nothing: trim the run's
    // loosely found ends.
    auto off = [&](int i) {
      const int64_t x = (r.u + i * r.du) >> 16;
      return x < -1 || x > src.w - 1;
    };
    int from = 0, to = r.n;
    while (from < to && off(from)) ++from;
    while (to > from && off(to - 1)) --to;
    if (from == to) return;
    r = {r.dst + from, to - from, r.u + from * r.du, r.v + from * r.dv, r.du, r.dv};
  }
  const int32_t v = r.vAt(0), uFirst = r.uAt(0), uLast = r.uAt(r.n - 1);
  if (r.du == kOne && (uFirst & 0xffff) == 0) {
    shiftedRun<kMode, kTinted>(r, src, mult);
    return;
  }
  const int lo = std::min(uFirst, uLast) >> 16, hi = (std::max(uFirst, uLast) >> 16) + 1;
  if (lo < -1 || hi > src.w) {  // a padded row reaching far past the region
    gatherRun<kMode, kTinted>(r, src, mult);
    return;
  }
  const int y = v >> 16, wy = (v >> 9) & 127;
  const uint32_t* top = src.row(y);
  const uint32_t* bottom = src.row(y + 1);
  const __m128i wys = _mm_set1_epi16(static_cast<int16_t>(wy));

  // columns[c - lo] holds column c mixed down; spare columns keep the last loads in bounds.
  thread_local std::vector<int64_t> scratch;
  const int count = hi - lo + 1;
  // (Four spare columns: the last loads of a row stepping one column a pixel read past its end
  // into lanes that are never written.)
  if (scratch.size() < static_cast<std::size_t>(count) + 4) scratch.resize(count + 4);
  int64_t* columns = scratch.data();
  auto lone = [&](int sc) {  // one column alone: its pixel loaded twice keeps the load inside
    const uint32_t t2[2] = {top ? top[sc] : 0u, top ? top[sc] : 0u};
    const uint32_t b2[2] = {bottom ? bottom[sc] : 0u, bottom ? bottom[sc] : 0u};
    int64_t out;
    _mm_storel_epi64(reinterpret_cast<__m128i*>(&out), downPair(t2, b2, 0, wys));
    return out;
  };
  const int inA = std::max(lo, 0), inB = std::min(hi, src.w - 1);  // columns inside the region
  for (int c = lo; c < inA; ++c) columns[c - lo] = src.pad ? lone(0) : 0;
  int c = inA;
  if (top && bottom) {  // the common case: four columns at a time, without the checks
    const __m128i zero = _mm_setzero_si128();
    for (; c + 3 <= inB; c += 4) {
      const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + c));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + c));
      auto down = [&](__m128i t16, __m128i b16) {
        return _mm_add_epi16(_mm_slli_epi16(t16, 7), _mm_mullo_epi16(_mm_sub_epi16(b16, t16), wys));
      };
      __m128i* out = reinterpret_cast<__m128i*>(columns + (c - lo));
      _mm_storeu_si128(out, down(_mm_unpacklo_epi8(t, zero), _mm_unpacklo_epi8(b, zero)));
      _mm_storeu_si128(out + 1, down(_mm_unpackhi_epi8(t, zero), _mm_unpackhi_epi8(b, zero)));
    }
  }
  for (; c + 1 <= inB; c += 2)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(columns + (c - lo)), downPair(top, bottom, c, wys));
  for (; c <= hi; ++c) columns[c - lo] = c <= inB ? lone(c) : src.pad ? lone(src.w - 1) : 0;

  // Going over or onto the frame, a pixel whose two columns are both transparent adds nothing:
  // only pixels reaching a column between the first and the last with colour are drawn (a
  // mostly transparent picture, such as a layer the player paints on, costs little where bare).
  int firstLit = 0, lastLit = count - 1;
  if constexpr (kMode == Mode::Over || kMode == Mode::Add) {
    while (firstLit <= lastLit && columns[firstLit] == 0) ++firstLit;
    while (lastLit >= firstLit && columns[lastLit] == 0) --lastLit;
    if (firstLit > lastLit) return;
  }
  const __m128i half = _mm_set1_epi32(1 << 13);
  auto across = [&](int index, __m128i w) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(columns + index));
    const __m128i pairs = _mm_unpacklo_epi16(d, _mm_srli_si128(d, 8));
    return _mm_srli_epi32(_mm_add_epi32(_mm_madd_epi16(pairs, w), half), 14);
  };
  if (r.du == kOne) {
    // A row stepping one column a pixel (a quad scaled only vertically, at a fractional x: most
    // of a screen squeezed to fit): pixel i mixes columns i and i + 1 with one weight, four
    // pixels from four straight loads.
    const __m128i xw = acrossWeights(_mm_set1_epi32(uFirst));
    auto two = [&](int at) {  // pixels at and at + 1
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(columns + at));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(columns + at + 1));
      const __m128i p0 = _mm_madd_epi16(_mm_unpacklo_epi16(a, b), xw);
      const __m128i p1 = _mm_madd_epi16(_mm_unpackhi_epi16(a, b), xw);
      return _mm_packs_epi32(_mm_srli_epi32(_mm_add_epi32(p0, half), 14),
                             _mm_srli_epi32(_mm_add_epi32(p1, half), 14));
    };
    // Pixels mixing only bare columns are left out (see above).
    const int from = std::max(0, firstLit - 1), to = std::min(r.n, lastLit + 1);
    for (int i = from; i < to; i += 4) {
      const __m128i a = two(i), b = two(i + 2);
      if (to - i >= 4)
        finish4<kMode, kTinted>(r.dst + i, a, b, mult);
      else
        finishFew<kMode, kTinted>(r.dst + i, to - i, a, b, mult);
    }
    return;
  }
  // Sample points of four pixels at a time, in vector lanes (filled lane by lane they would stall
  // the vector load that follows).
  const int32_t du = static_cast<int32_t>(r.du);
  __m128i u = _mm_add_epi32(_mm_set1_epi32(uFirst), _mm_setr_epi32(0, du, 2 * du, 3 * du));
  const __m128i step = _mm_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(du) * 4u));
  const __m128i first = _mm_set1_epi32(lo);
  for (int i = 0; i < r.n; i += 4, u = _mm_add_epi32(u, step)) {
    const __m128i xw = acrossWeights(u);
    const __m128i at = _mm_sub_epi32(_mm_srai_epi32(u, 16), first);
    int index[4] = {_mm_cvtsi128_si32(at), _mm_cvtsi128_si32(_mm_shuffle_epi32(at, 0x55)),
                    _mm_cvtsi128_si32(_mm_shuffle_epi32(at, 0xaa)),
                    _mm_cvtsi128_si32(_mm_shuffle_epi32(at, 0xff))};
    const int m = std::min(4, r.n - i);
    if constexpr (kMode == Mode::Over || kMode == Mode::Add) {
      bool bare = true;
      for (int k = 0; k < m; ++k) bare = bare && (index[k] + 1 < firstLit || index[k] > lastLit);
      if (bare) continue;
    }
    for (int k = m; k < 4; ++k) index[k] = 0;  // lanes past the run's end
    const __m128i a = _mm_packs_epi32(across(index[0], _mm_shuffle_epi32(xw, 0x00)),
                                      across(index[1], _mm_shuffle_epi32(xw, 0x55)));
    const __m128i b = _mm_packs_epi32(across(index[2], _mm_shuffle_epi32(xw, 0xaa)),
                                      across(index[3], _mm_shuffle_epi32(xw, 0xff)));
    if (m == 4)
      finish4<kMode, kTinted>(r.dst + i, a, b, mult);
    else
      finishFew<kMode, kTinted>(r.dst + i, m, a, b, mult);
  }
}

struct Kernels {
  void (*inner)(const Run&, const Source&, __m128i);
  void (*edge)(const Run&, const Source&, __m128i);
  void (*flat)(const Run&, const Source&, __m128i);
};

template <Mode kMode, bool kTinted>
constexpr Kernels kernels() {
  // Multiplying samples every row with its own kernel (or, for a region one pixel wide or high,
  // tap by tap): the flat kernels mix rounded.
  if constexpr (kMode == Mode::Multiply)
    return {multiplyRun<kTinted>, gatherRun<kMode, kTinted>, nullptr};
  else
    return {innerRun<kMode, kTinted>, gatherRun<kMode, kTinted>, flatRun<kMode, kTinted>};
}

#endif  // QM_SIMD

// 16.16 fixed point, truncated towards zero as pixman converts its transforms.
bool toFixed(double d, int32_t& out) {
  if (!(std::abs(d) < kScaleLimit)) return false;
  out = static_cast<int32_t>(d * kOne);
  return true;
}

// Draws into the pixels of `clip` (frame pixels) of `target`, whose pixel (0, 0) is frame pixel
// (ox, oy). With `sampleOnly` the samples are stored as they are, blended with nothing (they are
// what a blend of the same blit goes over or adds to the frame with).
bool draw(Image& target, RectI clip, const BilinearBlit& blit, bool portable,
          bool sampleOnly = false, int ox = 0, int oy = 0) {
  const Image& im = *blit.source;
  const RectI& r = blit.region;
  if (r.w <= 0 || r.h <= 0 || r.w > kLimit || r.h > kLimit || im.width > kStrideLimit) return false;
  int32_t f[6];
  for (int i = 0; i < 6; ++i)
    if (!toFixed(blit.inverse[i], f[i])) return false;
  const int x0 = std::max(clip.x, ox), x1 = std::min(clip.x + clip.w, ox + target.width);
  const int y0 = std::max(clip.y, oy), y1 = std::min(clip.y + clip.h, oy + target.height);
  if (x0 >= x1 || y0 >= y1) return true;

  const Source src{im.pixels.data() + static_cast<std::size_t>(r.y) * im.width + r.x, im.width, r.w,
                   r.h, blit.pad};
  if (blit.multiply && (!blit.rowSpans || !blit.pad)) return false;
  const bool tinted = !(blit.multiplier == Color4B{});
  const Color4B m = blit.multiplier;
  const Mode mode = blit.multiply ? Mode::Multiply : blit.additive ? Mode::Add : Mode::Over;
#if QM_SIMD
  if (sampleOnly && (blit.multiply || blit.pad)) return false;
  const Kernels k =
      sampleOnly ? (tinted ? kernels<Mode::Copy, true>() : kernels<Mode::Copy, false>())
      : blit.multiply
          ? (tinted ? kernels<Mode::Multiply, true>() : kernels<Mode::Multiply, false>())
      : blit.additive         ? (tinted ? kernels<Mode::Add, true>() : kernels<Mode::Add, false>())
      : tinted                ? kernels<Mode::Over, true>()
      : im.opaque && blit.pad ? kernels<Mode::Copy, false>()
                              : kernels<Mode::Over, false>();
  const __m128i mult = _mm_setr_epi16(m.r, m.g, m.b, m.a, m.r, m.g, m.b, m.a);
#else
  if (sampleOnly) return false;
  portable = true;
#endif
#if QM_SIMD
  // A small region (a particle, say) is first copied with a transparent border, one pixel wide:
  // then every pixel that samples it has all four taps inside the copy, and none needs the slower
  // rim path. The copy costs less than the rim would.
  Source fast = src;
  int64_t shift = 0;
  thread_local std::vector<uint32_t> bordered;
  if (!portable && !blit.pad && (r.w + 2) * (r.h + 2) <= kSmallArea) {
    const int bw = r.w + 2, bh = r.h + 2;
    bordered.resize(static_cast<std::size_t>(bw) * bh);
    uint32_t* out = bordered.data();
    std::fill(out, out + bw, 0u);
    for (int y = 0; y < r.h; ++y) {
      uint32_t* line = out + static_cast<std::size_t>(y + 1) * bw;
      line[0] = line[bw - 1] = 0;
      std::memcpy(line + 1, src.base + y * src.stride, r.w * sizeof(uint32_t));
    }
    std::fill(out + static_cast<std::size_t>(bh - 1) * bw, out + static_cast<std::size_t>(bh) * bw,
              0u);
    fast = {bordered.data(), bw, bw, bh, false};
    shift = kOne;
  }
#endif
  const int64_t du = f[0], dv = f[3];
  const double ru = du ? 1.0 / double(du) : 0, rv = dv ? 1.0 / double(dv) : 0;
  for (int y = y0; y < y1; ++y) {
    // The sample point of pixel (0, y)'s centre, rounded as pixman rounds it, less half a pixel.
    const int64_t u0 = int64_t(y) * f[1] + f[2] + ((int64_t(f[0]) + f[1] + 1) >> 1) - kOne / 2;
    const int64_t v0 = int64_t(y) * f[4] + f[5] + ((int64_t(f[3]) + f[4] + 1) >> 1) - kOne / 2;
    // Pixels with any tap inside the region (when padding, all that stay within reach of it),
    // and within them those with every tap inside.
    int a = x0, b = x1;
    if (blit.multiply) {  // the given pixels
      const int* span = blit.rowSpans + 2 * (y - clip.y);
      a = std::max(a, span[0]);
      b = std::min(b, span[1]);
    } else {
      const int64_t reach = blit.pad ? kPadReach : kOne;
      narrowAround(u0, du, ru, -reach, int64_t(r.w) * kOne - kOne - 1 + reach, a, b);
      narrowAround(v0, dv, rv, -reach, int64_t(r.h) * kOne - kOne - 1 + reach, a, b);
    }
    if (a >= b) continue;
    uint32_t* row = target.row(y - oy) - ox;
    auto run = [&](int from, int to) {
      return Run{row + from, to - from, u0 + from * du, v0 + from * dv, du, dv};
    };
    if (portable) {
      portableRun(run(a, b), src, m, tinted, mode);
      continue;
    }
#if QM_SIMD
    const int64_t fu = u0 + shift, fv = v0 + shift;
    auto fastRun = [&](int from, int to) {
      return Run{row + from, to - from, fu + from * du, fv + from * dv, du, dv};
    };
    if (blit.multiply) {
      (fast.w >= 2 && fast.h >= 2 ? k.inner : k.edge)(fastRun(a, b), fast, mult);
      continue;
    }
    if (dv == 0) {
      k.flat(fastRun(a, b), fast, mult);
      continue;
    }
    int ia = a, ib = b;
    narrowWithin(fu, du, ru, 0, int64_t(fast.w - 1) * kOne - 1, ia, ib);
    narrowWithin(fv, dv, rv, 0, int64_t(fast.h - 1) * kOne - 1, ia, ib);
    if (ia >= ib) ia = ib = b;
    // With a border, pixels outside the inner run sample the border or beyond: nothing.
    if (a < ia && !shift) k.edge(fastRun(a, ia), fast, mult);
    if (ia < ib) k.inner(fastRun(ia, ib), fast, mult);
    if (ib < b && !shift) k.edge(fastRun(ib, b), fast, mult);
#endif
  }
  return true;
}

}  // namespace

bool blitBilinear(Image& target, RectI clip, const BilinearBlit& blit) {
#if QM_SIMD
  return draw(target, clip, blit, false);
#else
  // Without the SIMD kernels one pixel at a time loses to pixman's own vector paths, so the
  // compositor is told to use pixman.
  (void)target;
  (void)clip;
  (void)blit;
  return false;
#endif
}

bool blitBilinearPortable(Image& target, RectI clip, const BilinearBlit& blit) {
  return draw(target, clip, blit, true);
}

bool sampleBilinear(Image& samples, int ox, int oy, const BilinearBlit& blit) {
  return draw(samples, {ox, oy, samples.width, samples.height}, blit, false, true, ox, oy);
}

void blendSamples(Image& target, RectI clip, const Image& samples, int ox, int oy, bool additive) {
#if QM_SIMD
  const int x0 = std::max({clip.x, ox, 0});
  const int x1 = std::min({clip.x + clip.w, ox + samples.width, target.width});
  const int y0 = std::max({clip.y, oy, 0});
  const int y1 = std::min({clip.y + clip.h, oy + samples.height, target.height});
  const __m128i zero = _mm_setzero_si128(), mult = _mm_set1_epi16(255);
  for (int y = y0; y < y1; ++y) {
    uint32_t* d = target.row(y);
    const uint32_t* s = samples.row(y - oy) - ox;
    for (int x = x0; x < x1; x += 4) {
      const int n = std::min(4, x1 - x);
      uint32_t few[4] = {};
      const uint32_t* at = s + x;
      if (n < 4) {
        std::memcpy(few, at, n * sizeof(uint32_t));
        at = few;
      }
      const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
      const __m128i lo = _mm_unpacklo_epi8(px, zero), hi = _mm_unpackhi_epi8(px, zero);
      if (additive) {
        if (n == 4)
          finish4<Mode::Add, false>(d + x, lo, hi, mult);
        else
          finishFew<Mode::Add, false>(d + x, n, lo, hi, mult);
      } else if (n == 4) {
        finish4<Mode::Over, false>(d + x, lo, hi, mult);
      } else {
        finishFew<Mode::Over, false>(d + x, n, lo, hi, mult);
      }
    }
  }
#else
  (void)target;
  (void)clip;
  (void)samples;
  (void)ox;
  (void)oy;
  (void)additive;
#endif
}

}  // namespace eng
