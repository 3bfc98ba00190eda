// Draws a premultiplied image region through an affine map with bilinear filtering, blended over
// (or added to, or multiplied onto) a frame buffer. This is the compositor's own path for scaled
// and turned quads, several times faster than pixman's general bilinear path; it samples as
// pixman does (pixel centres, 16.16 fixed point, 7-bit weights, transparent outside the region),
// so the two agree to within a unit per channel (exactly when multiplying).
#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "render/image.h"
#include "render/simd.h"

namespace eng {

struct BilinearBlit {
  const Image* source = nullptr;
  RectI region;  // the sampled pixels of source; everything outside counts as transparent
  // Frame pixel to region pixel: u = inverse[0] x + inverse[1] y + inverse[2],
  //                              v = inverse[3] x + inverse[4] y + inverse[5].
  double inverse[6] = {1, 0, 0, 0, 1, 0};
  // Per-channel factor on every sample, in memory order R, G, B, A (tint times opacity, already
  // premultiplied by the tint's alpha); white leaves the samples as they are.
  Color4B multiplier;
  bool additive = false;  // add to the frame instead of going over it
  // Taps outside the region repeat its nearest edge pixel (pixman's PAD) instead of being
  // transparent, and every pixel of the clip is drawn: for opaque images copied edge to edge.
  // (Pixels whose sample point lies more than 8192 source pixels off the region are left alone.)
  bool pad = false;
  // Multiplies the frame by the samples (each channel times the frame's, over 255, rounded) in
  // place of going over it, sampling with pixman's own arithmetic (its weights' products
  // truncated, not rounded), so the pixels are exactly those of pixman's SRC into a scratch image
  // multiplied onto the frame. Only with `pad` and `rowSpans`: row i of the clip multiplies only
  // its pixels x with rowSpans[2 i] <= x < rowSpans[2 i + 1], which must be pixels whose sample
  // point lies within the region.
  bool multiply = false;
  const int* rowSpans = nullptr;
};

// Draws into the pixels of `clip` (clipped to the target). Returns false, drawing nothing, when
// the blit lies outside what the fixed-point stepping can hold (a region side beyond 16384, an
// image shrunk more than 4096 times, an atlas wider than 32767), and always without the SIMD
// kernels (kSimdKernels false: a build with QM_SIMD off): there pixman's own vector paths are
// faster than the portable path.
bool blitBilinear(Image& target, RectI clip, const BilinearBlit& blit);

// A blit's samples, before they go over or onto the frame: `samples` stands for the frame
// pixels from (ox, oy) on, and each gets the very value the blit would blend there (transparent
// where it would draw nothing). Blending them with blendSamples then gives the blit's pixels
// without filtering again: for a quad drawn the same way frame after frame. False (nothing
// sampled) for what blitBilinear cannot draw, for multiplying and for padding.
bool sampleBilinear(Image& samples, int ox, int oy, const BilinearBlit& blit);
// Blends samples of sampleBilinear (stored for the frame pixels from (ox, oy) on) over or onto
// the pixels of `clip`, as the blit they came from would (`additive` as the blit's).
void blendSamples(Image& target, RectI clip, const Image& samples, int ox, int oy, bool additive);

// The same drawing in plain C++, built everywhere; its pixels are identical to the SIMD path's.
bool blitBilinearPortable(Image& target, RectI clip, const BilinearBlit& blit);

}  // namespace eng
