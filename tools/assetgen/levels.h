// The sound mix: one loudness for every effect and one for the music as the game plays it, and
// peaks low enough that the sounds that can meet never clip when the mixer adds them up.
//
// SDL_mixer adds its channels into the output with a saturating sum, so any sum past full scale
// is clipped there and nothing after the mix can undo it: the headroom has to be in the sounds.
// The loudest meeting seen in play is the music under three effects at once (a pluck's snip with
// the burst's sparkle and the success chime; the shutter with the button click and the cheer).
//
// Loudness here is the "active" level: the mean power of the 10 ms blocks within 20 dB of the
// loudest block, in dB below full scale, so a short click and a long loop are measured on what
// is heard of them rather than on their silence. Read by the asset build and by its tests.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace levels {

inline constexpr double kEffectLoudness = -24;  // dBFS, every effect, loops included
inline constexpr double kMusicVolume = 0.3;     // the game's music volume
inline constexpr double kMusicLoudness = -32;   // dBFS as heard, at kMusicVolume
inline constexpr double kTolerance = 1.0;       // dB either side of a target
inline constexpr float kEffectPeak = 0.28f;     // -11 dBFS
inline constexpr float kMusicPeakHeard = 0.12f;
inline constexpr int kMeeting = 3;  // effects at once, at worst
static_assert(kMusicPeakHeard + kMeeting * kEffectPeak <= 1.0f, "the sum of a meeting clips");

// The active loudness of `channels` interleaved channels (their powers averaged), in dBFS;
// -inf for silence.
inline double loudness(const std::vector<float>& s, int channels = 1) {
  const std::size_t block = 441 * static_cast<std::size_t>(channels);
  std::vector<double> powers;
  for (std::size_t at = 0; at < s.size(); at += block) {
    const std::size_t end = std::min(s.size(), at + block);
    double sum = 0;
    for (std::size_t i = at; i < end; ++i) sum += static_cast<double>(s[i]) * s[i];
    powers.push_back(sum / static_cast<double>(end - at));
  }
  const double loudest = powers.empty() ? 0 : *std::max_element(powers.begin(), powers.end());
  if (loudest <= 0) return -INFINITY;
  double sum = 0;
  int n = 0;
  for (double p : powers)
    if (p >= loudest / 100) {
      sum += p;
      ++n;
    }
  return 10 * std::log10(sum / n);
}

}  // namespace levels
