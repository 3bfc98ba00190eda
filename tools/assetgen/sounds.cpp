// Every sound of the game, synthesised: short effects built from oscillators, envelopes and
// filtered noise, three seamless loops and the background music. All randomness comes from fixed
// seeds, so every build makes the same samples.
//
// Loops are made periodic rather than cut: additive events (twinkles, droplets, notes) are written
// into a circular buffer, so a tail that rings past the end lands at the start; filtered noise is
// run through its filters twice over a periodic input and only the second pass is kept, so the
// filter state at the end is the state the start expects.
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue.h"
#include "levels.h"

namespace assetgen {
namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

int samplesFor(double seconds) {
  return static_cast<int>(std::lround(seconds * kRate));
}

// Deterministic noise: mt19937's sequence is fixed by the standard, and the conversion to floats
// is ours (the standard distributions differ between libraries).
class Noise {
 public:
  explicit Noise(uint32_t seed) : rng_(seed) {}
  double white() { return rng_() * (2.0 / 4294967295.0) - 1.0; }
  double uniform(double lo, double hi) { return lo + (hi - lo) * (rng_() / 4294967295.0); }
  int index(int n) { return static_cast<int>(rng_() % static_cast<uint32_t>(n)); }

 private:
  std::mt19937 rng_;
};

// A second-order filter (the usual audio cookbook forms), transposed direct form II.
class Biquad {
 public:
  static Biquad lowpass(double freq, double q) { return Biquad().setLowpass(freq, q); }
  static Biquad highpass(double freq, double q) { return Biquad().setHighpass(freq, q); }
  static Biquad bandpass(double freq, double q) { return Biquad().setBandpass(freq, q); }

  Biquad& setLowpass(double freq, double q) {
    Prep p(freq, q);
    return set((1 - p.cosw) / 2, 1 - p.cosw, (1 - p.cosw) / 2, p);
  }
  Biquad& setHighpass(double freq, double q) {
    Prep p(freq, q);
    return set((1 + p.cosw) / 2, -(1 + p.cosw), (1 + p.cosw) / 2, p);
  }
  // Peak gain 1 at the centre frequency.
  Biquad& setBandpass(double freq, double q) {
    Prep p(freq, q);
    return set(p.alpha, 0, -p.alpha, p);
  }

  double operator()(double x) {
    double y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
  }

 private:
  struct Prep {
    Prep(double freq, double q) {
      double w = kTwoPi * std::min(freq, kRate * 0.45) / kRate;
      cosw = std::cos(w);
      alpha = std::sin(w) / (2 * q);
      a0 = 1 + alpha;
    }
    double cosw, alpha, a0;
  };
  Biquad& set(double b0, double b1, double b2, const Prep& p) {
    b0_ = b0 / p.a0;
    b1_ = b1 / p.a0;
    b2_ = b2 / p.a0;
    a1_ = -2 * p.cosw / p.a0;
    a2_ = (1 - p.alpha) / p.a0;
    return *this;
  }
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

double smoothstep(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

// A soft bump: 0 at `start`, 1 in the middle, 0 at `end` (one rubbing stroke).
double stroke(double t, double start, double end) {
  if (t <= start || t >= end) return 0;
  double s = std::sin(kPi * (t - start) / (end - start));
  return s * s;
}

double midiToHz(double note) {
  return 440.0 * std::pow(2.0, (note - 69) / 12);
}

// Scales to the given peak. Loops stay loops (a plain gain keeps the seam intact).
void normalize(std::vector<float>& s, float peak) {
  float m = 0;
  for (float v : s) m = std::max(m, std::abs(v));
  if (m <= 0) return;
  float g = peak / m;
  for (float& v : s) v *= g;
}

// One-shot effects start and end at rest: a 1 ms fade-in and a short fade-out.
void fadeEnds(std::vector<float>& s, double fadeOut = 0.006) {
  int in = std::min<int>(samplesFor(0.001), static_cast<int>(s.size()));
  for (int i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / in;
  int out = std::min<int>(samplesFor(fadeOut), static_cast<int>(s.size()));
  for (int i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / out;
}

// Above the knee, a peak is bent smoothly towards `ceiling` and never reaches it. Sample by
// sample, so a loop stays a loop.
void limit(std::vector<float>& s, float ceiling) {
  const double knee = 0.6 * ceiling, room = ceiling - knee;
  for (float& v : s) {
    const double a = std::abs(v);
    if (a <= knee) continue;
    v = static_cast<float>(std::copysign(knee + room * std::tanh((a - knee) / room), v));
  }
}

// Brings the sound to `target` dBFS of active loudness with its peaks under `ceiling`: a gain,
// the limiter, and the gain again for what the limiter took.
void level(std::vector<float>& s, double target, float ceiling, int channels = 1) {
  for (int pass = 0; pass < 4; ++pass) {
    const double now = levels::loudness(s, channels);
    if (!std::isfinite(now)) return;
    const float g = static_cast<float>(std::pow(10.0, (target - now) / 20));
    for (float& v : s) v *= g;
    limit(s, ceiling);
  }
}

void levelEffect(std::vector<float>& s) {
  normalize(s, 1.0f);
  level(s, levels::kEffectLoudness, levels::kEffectPeak);
}

std::vector<float> finishEffect(std::vector<float> s) {
  fadeEnds(s);
  levelEffect(s);
  return s;
}

// Adds a short sound into a circular buffer of `n` frames: whatever rings past the end continues
// at the start.
template <class F>
void addCircular(std::vector<float>& buf, int channels, int start, int length, F sample) {
  const int frames = static_cast<int>(buf.size()) / channels;
  for (int j = 0; j < length; ++j) {
    int at = ((start + j) % frames + frames) % frames;
    double v = sample(j, static_cast<double>(j) / kRate);
    for (int c = 0; c < channels; ++c) buf[at * channels + c] += static_cast<float>(v);
  }
}

// A small FM bell: a bright strike that settles into a pure tone.
double bell(double f, double t, double decay) {
  double index = 1.6 * std::exp(-t / 0.05);
  return std::sin(kTwoPi * f * t + index * std::sin(kTwoPi * f * 3.5 * t)) * std::exp(-t / decay);
}

// --- one-shot effects ----------------------------------------------------------------------------

// A soft, rounded "tock": a sine whose pitch falls quickly, with a faint tick on top.
std::vector<float> clickSound() {
  const int n = samplesFor(0.09);
  std::vector<float> out(n);
  Noise noise(11);
  Biquad tick = Biquad::bandpass(3200, 1.2);
  Biquad soft = Biquad::lowpass(5000, 0.7);
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    double f = 650 + 950 * std::exp(-t / 0.006);
    phase += kTwoPi * f / kRate;
    double body = std::sin(phase) * std::exp(-t / 0.017);
    double click = tick(noise.white()) * std::exp(-t / 0.0015);
    out[i] = static_cast<float>(soft(0.85 * body + 0.5 * click));
  }
  return finishEffect(out);
}

// Two tiny metal ticks of the closing blades and a faint ring: a snip.
std::vector<float> snipSound() {
  const int n = samplesFor(0.14);
  std::vector<float> out(n);
  Noise noise(23);
  Biquad blade1 = Biquad::bandpass(6500, 2.0);
  Biquad blade2 = Biquad::bandpass(5200, 2.0);
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    double w = noise.white();
    double v = blade1(w) * std::exp(-t / 0.004) * 0.7;
    double t2 = t - 0.045;
    if (t2 >= 0) {
      v += blade2(w) * std::exp(-t2 / 0.005);
      v += 0.35 * std::sin(kTwoPi * 3700 * t2) * std::exp(-t2 / 0.018);
    }
    v += 0.2 * std::sin(kTwoPi * 4300 * t) * std::exp(-t / 0.012);
    out[i] = static_cast<float>(v);
  }
  return finishEffect(out);
}

// A child's surprised little "oh!": a rounded "o" vowel whose pitch jumps up and glides down
// again, breathy at the start, soft at the end; nothing in it sounds hurt. The vowel is made
// additively: every harmonic of the voice gets the gain that the three formant resonances give
// its frequency at that moment, the mouth closing a little from "o" towards "oo".
std::vector<float> ohSound() {
  const double total = 0.42;
  const int n = samplesFor(total);
  std::vector<float> out(n);
  struct Formant {
    double freq, width, gain;
  };
  const Formant o[3] = {{560, 120, 1.0}, {920, 150, 0.45}, {2700, 260, 0.12}};
  const Formant oo[3] = {{440, 110, 1.0}, {850, 140, 0.30}, {2600, 260, 0.08}};
  Noise noise(37);
  Biquad breath = Biquad::bandpass(1100, 0.9);
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    // A quick rise of surprise to the top, then a long gentle fall.
    double f0 =
        t < 0.06 ? 330 + 170 * smoothstep(t / 0.06) : 500 - 150 * smoothstep((t - 0.06) / 0.3);
    f0 *= 1 + 0.01 * std::sin(kTwoPi * 5.5 * t);
    phase += kTwoPi * f0 / kRate;
    double u = smoothstep((t - 0.12) / 0.25);
    double v = 0;
    for (int k = 1; k * f0 < 5000; ++k) {
      double fk = k * f0, gain = 0;
      for (int j = 0; j < 3; ++j) {
        double fc = o[j].freq + (oo[j].freq - o[j].freq) * u;
        double bw = o[j].width + (oo[j].width - o[j].width) * u;
        double g = o[j].gain + (oo[j].gain - o[j].gain) * u;
        double d = (fk - fc) / (bw / 2);
        gain += g / (1 + d * d);
      }
      v += gain / k * std::sin(k * phase);
    }
    double env = smoothstep(t / 0.03) * (1 - smoothstep((t - 0.2) / (total - 0.2)));
    double airy = 0.12 * (1 - smoothstep(t / 0.08));  // the little intake of breath
    out[i] = static_cast<float>(env * (v + (0.03 + airy) * breath(noise.white())));
  }
  return finishEffect(out);
}

// A camera shutter: a sharp click, a short mechanical whirr, and the second, heavier click.
std::vector<float> shutterSound() {
  const int n = samplesFor(0.36);
  std::vector<float> out(n);
  Noise noise(41);
  Biquad click1 = Biquad::bandpass(2600, 1.0);
  Biquad click2 = Biquad::bandpass(1800, 1.0);
  Biquad whirr = Biquad::bandpass(1200, 3.0);
  const double second = 0.13;
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    double w = noise.white();
    double v =
        click1(w) * std::exp(-t / 0.006) + 0.6 * std::sin(kTwoPi * 190 * t) * std::exp(-t / 0.02);
    if (t > 0.012 && t < second) {
      double gate = std::sin(kTwoPi * 95 * t) > 0 ? 1.0 : 0.5;
      v += 0.25 * whirr(w) * gate * stroke(t, 0.012, second);
    }
    double t2 = t - second;
    if (t2 >= 0) {
      v += 1.2 * click2(w) * std::exp(-t2 / 0.008);
      v += 0.8 * std::sin(kTwoPi * 150 * t2) * std::exp(-t2 / 0.03);
    }
    out[i] = static_cast<float>(v);
  }
  return finishEffect(out);
}

// Rubbing bubbles in: two squishy strokes of soft noise with little bubble pops.
std::vector<float> bubbleRubSound() {
  const double total = 0.6;
  const int n = samplesFor(total);
  std::vector<float> out(n);
  Noise noise(53);
  Biquad band = Biquad::bandpass(1100, 0.8);
  Biquad grain = Biquad::lowpass(25, 0.7);
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    double env = stroke(t, 0.0, 0.29) + stroke(t, 0.3, 0.59);
    double texture = 0.7 + 4.0 * grain(noise.white());
    out[i] = static_cast<float>(0.55 * band(noise.white()) * env * texture);
  }
  for (int p = 0; p < 8; ++p) {
    int start = samplesFor(noise.uniform(0.02, total - 0.05));
    double f = noise.uniform(700, 1500);
    double amp = noise.uniform(0.25, 0.45);
    double phase = 0;
    for (int j = 0; j < samplesFor(0.03) && start + j < n; ++j) {
      double t = static_cast<double>(j) / kRate;
      phase += kTwoPi * f * (1 + 40 * t) / kRate;  // a pop rises in pitch
      out[start + j] += static_cast<float>(amp * std::sin(phase) * std::exp(-t / 0.008));
    }
  }
  return finishEffect(out);
}

// A towel wiping: two dry, grainy strokes of brighter noise.
std::vector<float> towelRubSound() {
  const int n = samplesFor(0.65);
  std::vector<float> out(n);
  Noise noise(61);
  Biquad hp = Biquad::highpass(1500, 0.7);
  Biquad band = Biquad::bandpass(3500, 0.7);
  Biquad grain = Biquad::lowpass(40, 0.7);
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    double env = stroke(t, 0.0, 0.31) + 0.85 * stroke(t, 0.31, 0.64);
    double texture = 0.6 + 5.0 * std::abs(grain(noise.white()));
    out[i] = static_cast<float>(band(hp(noise.white())) * env * texture);
  }
  return finishEffect(out);
}

// Spreading cream: one smooth, dark swish whose resonant filter sweeps up and back down.
std::vector<float> creamRubSound() {
  const double total = 0.65;
  const int n = samplesFor(total);
  std::vector<float> out(n);
  Noise noise(67);
  Biquad swish, body;
  Biquad squelch = Biquad::bandpass(280, 2.0);
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    if (i % 32 == 0) {
      double sweep = std::sin(kPi * t / total);
      swish.setLowpass(500 + 1300 * sweep, 2.2);
      body.setBandpass(700 + 600 * sweep, 1.2);
    }
    double w = noise.white();
    double env = smoothstep(t / 0.14) * (1 - smoothstep((t - 0.35) / 0.29));
    double wet = 1 + 0.3 * std::sin(kTwoPi * 14 * t);
    out[i] = static_cast<float>(env * wet * (0.6 * swish(w) + 0.5 * body(w) + 0.5 * squelch(w)));
  }
  return finishEffect(out);
}

// A dress-up sparkle: an upward run of little bells with a glittering tail.
std::vector<float> sparkleBurstSound() {
  const double total = 1.3;
  const int n = samplesFor(total);
  std::vector<float> out(n);
  const int run[] = {84, 88, 91, 93, 96, 100, 103, 105};  // C6 pentatonic upwards
  for (int k = 0; k < 8; ++k) {
    int start = samplesFor(k * 0.055);
    double f = midiToHz(run[k]);
    double amp = 0.6 - 0.035 * k;
    for (int j = 0; start + j < n; ++j) {
      double t = static_cast<double>(j) / kRate;
      out[start + j] += static_cast<float>(amp * bell(f, t, 0.32));
    }
  }
  Noise noise(71);
  for (int k = 0; k < 14; ++k) {
    int start = samplesFor(noise.uniform(0.2, 0.95));
    double f = noise.uniform(4200, 8000);
    double amp = noise.uniform(0.08, 0.18);
    for (int j = 0; j < samplesFor(0.15) && start + j < n; ++j) {
      double t = static_cast<double>(j) / kRate;
      out[start + j] += static_cast<float>(amp * std::sin(kTwoPi * f * t) * std::exp(-t / 0.03));
    }
  }
  fadeEnds(out, 0.08);
  levelEffect(out);
  return out;
}

// A finished step: two soft bell notes a fourth apart, rounded off, 0.45 s.
std::vector<float> successSound() {
  const int n = samplesFor(0.45);
  std::vector<float> out(n);
  const double notes[2][2] = {{0.0, 79}, {0.09, 84}};  // G5 then C6
  Biquad soft = Biquad::lowpass(4500, 0.7);
  for (const auto& note : notes) {
    const int start = samplesFor(note[0]);
    const double f = midiToHz(note[1]);
    for (int j = 0; start + j < n; ++j) {
      double t = static_cast<double>(j) / kRate;
      double warm = std::sin(kTwoPi * f / 2 * t) * std::exp(-t / 0.12) * 0.3;
      out[start + j] += static_cast<float>(0.7 * bell(f, t, 0.16) + warm);
    }
  }
  for (float& v : out) v = static_cast<float>(soft(v));
  fadeEnds(out, 0.05);
  levelEffect(out);
  return out;
}

// The end of an activity: a bright rising fanfare of bells over a crowd of little claps and a
// shimmer, 1.8 s.
std::vector<float> cheerSound() {
  const double total = 1.8;
  const int n = samplesFor(total);
  std::vector<float> out(n);
  const double fanfare[][2] = {{0.0, 72}, {0.12, 76}, {0.24, 79}, {0.36, 84},
                               {0.6, 79}, {0.72, 84}, {0.84, 88}};
  for (const auto& note : fanfare) {
    const int start = samplesFor(note[0]);
    const double f = midiToHz(note[1]);
    const double decay = note[0] >= 0.84 ? 0.5 : 0.2;
    for (int j = 0; start + j < n; ++j) {
      double t = static_cast<double>(j) / kRate;
      out[start + j] += static_cast<float>(0.5 * bell(f, t, decay) +
                                           0.2 * bell(f / 2, t, decay) * std::exp(-t / 0.1));
    }
  }
  Noise noise(83);
  Biquad clapBand = Biquad::bandpass(1600, 1.1);
  for (int k = 0; k < 40; ++k) {  // claps
    const int start = samplesFor(noise.uniform(0.05, 1.35));
    const double amp = noise.uniform(0.15, 0.35);
    for (int j = 0; j < samplesFor(0.03) && start + j < n; ++j) {
      double t = static_cast<double>(j) / kRate;
      out[start + j] += static_cast<float>(amp * clapBand(noise.white()) * std::exp(-t / 0.008));
    }
  }
  for (int k = 0; k < 24; ++k) {  // glitter
    const int start = samplesFor(noise.uniform(0.3, 1.5));
    const double f = noise.uniform(4500, 8500);
    for (int j = 0; j < samplesFor(0.12) && start + j < n; ++j) {
      double t = static_cast<double>(j) / kRate;
      out[start + j] += static_cast<float>(0.1 * std::sin(kTwoPi * f * t) * std::exp(-t / 0.03));
    }
  }
  fadeEnds(out, 0.3);
  levelEffect(out);
  return out;
}

// --- loops ---------------------------------------------------------------------------------------

// A periodic noise source: runs the processing `chain(noise, i)` over two periods of the same
// noise table and keeps the second, so the result joins its own start without a seam.
template <class Chain>
std::vector<float> periodicNoise(int n, uint32_t seed, Chain chain) {
  Noise noise(seed);
  std::vector<double> table(n);
  for (double& v : table) v = noise.white();
  std::vector<float> out(n);
  for (int i = 0; i < 2 * n; ++i) {
    double v = chain(table[i % n], i % n);
    if (i >= n) out[i - n] = static_cast<float>(v);
  }
  return out;
}

// The gentle glitter that plays while the shine tool works: twinkles scattered round a circle of
// time over a faint high shimmer.
std::vector<float> sparkleLoopSound() {
  const int n = samplesFor(2.0);
  Biquad hp = Biquad::highpass(6500, 0.7);
  std::vector<float> out = periodicNoise(n, 83, [&](double w, int i) {
    double swell = 1 + 0.3 * std::sin(kTwoPi * 2 * i / n) + 0.2 * std::sin(kTwoPi * 5 * i / n + 1);
    return 0.05 * swell * hp(w);
  });
  const int scale[] = {84, 86, 88, 91, 93, 96, 98, 100, 103, 105};  // C major pentatonic
  Noise noise(89);
  for (int k = 0; k < 18; ++k) {
    int start = noise.index(n);
    double f = midiToHz(scale[noise.index(10)]);
    double amp = noise.uniform(0.18, 0.35);
    addCircular(out, 1, start, samplesFor(0.5),
                [&](int, double t) { return amp * bell(f, t, 0.13); });
  }
  levelEffect(out);
  return out;
}

// Running shower water: a broad hiss with a slow sway and many small droplet splashes.
std::vector<float> showerLoopSound() {
  const int n = samplesFor(3.0);
  Noise noise(97);
  std::vector<float> drops(n);
  for (int k = 0; k < 60; ++k) {
    int start = noise.index(n);
    double f = noise.uniform(1500, 4200);
    double amp = noise.uniform(0.15, 0.4);
    addCircular(drops, 1, start, samplesFor(0.03), [&](int, double t) {
      return amp * std::sin(kTwoPi * f * (1 + 25 * t) * t) * std::exp(-t / 0.006);
    });
  }
  Biquad band = Biquad::bandpass(2500, 0.5);
  Biquad high = Biquad::highpass(6000, 0.7);
  Biquad low = Biquad::lowpass(9500, 0.7);
  Biquad rumble = Biquad::bandpass(400, 0.8);
  std::vector<float> out = periodicNoise(n, 101, [&](double w, int i) {
    double sway = 1 + 0.08 * std::sin(kTwoPi * 3 * i / n) + 0.05 * std::sin(kTwoPi * 7 * i / n + 1);
    return low(sway * (0.6 * band(w) + 0.35 * high(w) + 0.25 * rumble(w)) + 0.5 * drops[i]);
  });
  levelEffect(out);
  return out;
}

// The face steamer: a soft breathy hiss that swells twice per loop, over a low whoosh and a few
// quiet bubbles from the water tank.
std::vector<float> steamLoopSound() {
  const int n = samplesFor(4.0);
  Noise noise(103);
  std::vector<float> bubbles(n);
  for (int k = 0; k < 10; ++k) {
    int start = noise.index(n);
    double f = noise.uniform(180, 380);
    double amp = noise.uniform(0.2, 0.4);
    addCircular(bubbles, 1, start, samplesFor(0.06), [&](int, double t) {
      return amp * std::sin(kTwoPi * f * (1 + 6 * t) * t) * std::exp(-t / 0.015);
    });
  }
  Biquad hiss = Biquad::highpass(2800, 0.7);
  Biquad top = Biquad::lowpass(10000, 0.7);
  Biquad whoosh = Biquad::bandpass(550, 0.7);
  std::vector<float> out = periodicNoise(n, 107, [&](double w, int i) {
    double breath = 1 + 0.28 * std::sin(kTwoPi * 2 * i / n) + 0.1 * std::sin(kTwoPi * 5 * i / n);
    return breath * (0.7 * top(hiss(w)) + 0.35 * whoosh(w)) + 0.3 * bubbles[i];
  });
  levelEffect(out);
  return out;
}

// --- music ---------------------------------------------------------------------------------------

// A cheerful tune in C major, 128 beats per minute, sixteen bars of 4/4 = exactly 30 seconds.
// Bar 16 sits on the dominant seventh and its last notes step down into the first note of bar 1,
// so the tune runs on round the loop. Everything is rendered into a circular buffer: notes that
// ring past the end sound at the start, as they do when the music loops.
constexpr double kBpm = 128;
constexpr double kBeat = 60.0 / kBpm;
constexpr int kBars = 16;

struct Note {
  double beat;  // from the start of the tune
  double length;
  int midi;
};

int parsePitch(const std::string& s) {
  static const int semis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  int semi = semis[s.at(0) - 'A'];
  size_t at = 1;
  if (s.at(at) == '#') ++semi, ++at;
  if (s.at(at) == 'b') --semi, ++at;
  return 12 * (std::stoi(s.substr(at)) + 1) + semi;
}

// "C5:0.5 r:1 ..." -> notes; each bar must add up to four beats.
std::vector<Note> parseMelody(const std::vector<std::string>& bars) {
  std::vector<Note> notes;
  for (size_t b = 0; b < bars.size(); ++b) {
    double beat = 0;
    size_t pos = 0;
    const std::string& bar = bars[b];
    while (pos < bar.size()) {
      size_t end = bar.find(' ', pos);
      if (end == std::string::npos) end = bar.size();
      std::string token = bar.substr(pos, end - pos);
      pos = end + 1;
      if (token.empty()) continue;
      size_t colon = token.find(':');
      double len = std::stod(token.substr(colon + 1));
      std::string pitch = token.substr(0, colon);
      if (pitch != "r") notes.push_back({b * 4.0 + beat, len, parsePitch(pitch)});
      beat += len;
    }
    if (std::abs(beat - 4) > 1e-9)
      throw std::logic_error("melody bar " + std::to_string(b + 1) + " is not four beats");
  }
  return notes;
}

struct Chord {
  int bass;  // root, octave 2-3
  std::vector<int> tones;
};

class Mixer {
 public:
  explicit Mixer(int frames) : buf_(frames * 2, 0.0f), frames_(frames) {}

  // Equal-power pan: -1 left .. 1 right.
  template <class F>
  void add(double beat, double seconds, double pan, F sample) {
    double a = (pan + 1) * kPi / 4;
    double gl = std::cos(a), gr = std::sin(a);
    int start = samplesFor(beat * kBeat);
    int length = samplesFor(seconds);
    for (int j = 0; j < length; ++j) {
      int at = (start + j) % frames_;
      double v = sample(static_cast<double>(j) / kRate);
      buf_[at * 2] += static_cast<float>(v * gl);
      buf_[at * 2 + 1] += static_cast<float>(v * gr);
    }
  }

  std::vector<float> take() { return std::move(buf_); }

 private:
  std::vector<float> buf_;
  int frames_;
};

// A sine oscillator as a turning phasor: one complex multiply a sample instead of a sine.
class Osc {
 public:
  explicit Osc(double freq) : step_(std::polar(1.0, kTwoPi * freq / kRate)) {}
  // sin of the phase, then advances; cos() reads the same phase.
  double sin() const { return z_.imag(); }
  double cos() const { return z_.real(); }
  void advance() {
    z_ *= step_;
    if (++count_ % 4096 == 0) z_ /= std::abs(z_);
  }

 private:
  std::complex<double> z_{1, 0}, step_;
  int count_ = 0;
};

// An exponential decay with time constant `tau` seconds, one multiply a sample.
class Decay {
 public:
  explicit Decay(double tau) : k_(std::exp(-1.0 / (tau * kRate))) {}
  double next() {
    double v = v_;
    v_ *= k_;
    return v;
  }

 private:
  double v_ = 1, k_;
};

// sin(a + x) from the oscillator's sin a and cos a, cheap while the FM offset x is small.
double sinPlus(const Osc& o, double x) {
  double s, c;
  if (std::abs(x) < 0.02) {
    s = x - x * x * x / 6;
    c = 1 - x * x / 2;
  } else {
    s = std::sin(x);
    c = std::cos(x);
  }
  return o.sin() * c + o.cos() * s;
}

// The lead: a soft marimba (a pure tone with a short, slightly inharmonic knock) with a quiet bell
// an octave up for sparkle.
class Marimba {
 public:
  Marimba(double f, double length)
      : tone_(f),
        knock_(3.93 * f),
        tick_(9.2 * f),
        bellCarrier_(2 * f),
        bellMod_(7 * f),
        ring_(std::max(0.35, std::min(0.8, length * 0.8))),
        knockDecay_(0.07),
        tickDecay_(0.015),
        bellDecay_(0.35),
        bellIndex_(0.05) {}
  double operator()(double t) {
    double attack = std::min(1.0, t / 0.002);
    double v = tone_.sin() * ring_.next() + 0.25 * knock_.sin() * knockDecay_.next() +
               0.06 * tick_.sin() * tickDecay_.next();
    double index = 1.6 * bellIndex_.next();
    v += 0.14 * sinPlus(bellCarrier_, index * bellMod_.sin()) * bellDecay_.next();
    for (Osc* o : {&tone_, &knock_, &tick_, &bellCarrier_, &bellMod_}) o->advance();
    return attack * v;
  }

 private:
  Osc tone_, knock_, tick_, bellCarrier_, bellMod_;
  Decay ring_, knockDecay_, tickDecay_, bellDecay_, bellIndex_;
};

// Off-beat chords: a round pluck of odd harmonics.
class Pluck {
 public:
  explicit Pluck(double f) : h1_(f), h3_(3 * f), h5_(5 * f), decay_(0.22) {}
  double operator()(double t) {
    double attack = std::min(1.0, t / 0.004);
    double v = h1_.sin() + h3_.sin() / 9 + h5_.sin() / 25;
    h1_.advance(), h3_.advance(), h5_.advance();
    return attack * decay_.next() * v;
  }

 private:
  Osc h1_, h3_, h5_;
  Decay decay_;
};

// A round bass: sine with a touch of octave, held for the note and released softly.
class Bass {
 public:
  Bass(double f, double length) : h1_(f), h2_(2 * f), body_(0.3), length_(length) {}
  double operator()(double t) {
    double attack = std::min(1.0, t / 0.006);
    double release = t < length_ ? 1.0 : std::exp(-(t - length_) / 0.03);
    double v = h1_.sin() + 0.3 * h2_.sin();
    h1_.advance(), h2_.advance();
    return attack * release * (0.5 + 0.5 * body_.next()) * v;
  }

 private:
  Osc h1_, h2_;
  Decay body_;
  double length_;
};

std::vector<float> musicLoop() {
  const std::vector<std::string> melodyBars = {
      "C5:0.5 E5:0.5 G5:1 E5:0.5 G5:0.5 C6:1",  // C
      "B5:1 G5:1 D5:1 G5:1",                    // G
      "A5:0.5 G5:0.5 E5:1 C5:1 E5:1",           // Am
      "F5:1 A5:1 G5:1.5 r:0.5",                 // F
      "E5:0.5 E5:0.5 G5:1 C6:1 G5:1",           // C
      "A5:1 F5:0.5 A5:0.5 C6:1 A5:1",           // F
      "G5:0.5 F5:0.5 E5:0.5 D5:0.5 B4:1 D5:1",  // G
      "C5:2 r:0.5 G4:0.5 C5:0.5 E5:0.5",        // C
      "F5:1 A5:1 F5:1 C5:1",                    // F
      "G5:1 B5:1 D6:1.5 B5:0.5",                // G
      "E5:1 G5:1 B5:1 G5:1",                    // Em
      "A5:1.5 G5:0.5 E5:1 C5:1",                // Am
      "F5:0.5 G5:0.5 A5:1 C6:1 A5:1",           // F
      "G5:1 E5:1 C5:1 E5:1",                    // C
      "D5:1 G5:1 B5:1 D6:1",                    // G
      "B5:1 A5:0.5 G5:0.5 F5:1 D5:1",           // G7, stepping down into bar 1
  };
  const Chord C{48, {60, 64, 67}}, G{43, {59, 62, 67}}, Am{45, {60, 64, 69}}, F{41, {60, 65, 69}},
      Em{40, {59, 64, 67}}, G7{43, {59, 62, 65, 67}};
  const Chord chords[kBars] = {C, G, Am, F, C, F, G, C, F, G, Em, Am, F, C, G, G7};

  const int frames = samplesFor(kBars * 4 * kBeat);
  Mixer mix(frames);
  for (const Note& nt : parseMelody(melodyBars)) {
    double f = midiToHz(nt.midi), len = nt.length * kBeat;
    mix.add(nt.beat, 1.6, -0.2, [v = Marimba(f, len)](double t) mutable { return 0.32 * v(t); });
  }
  Noise noise(131);
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& ch = chords[bar];
    double b0 = bar * 4.0;
    // Bass: root on 1, fifth on 3 (the last bar walks G - B back towards C).
    double root = midiToHz(ch.bass), fifth = midiToHz(ch.bass + 7);
    mix.add(b0, 1.1, 0, [v = Bass(root, 1.6 * kBeat)](double t) mutable { return 0.34 * v(t); });
    mix.add(b0 + 2, 1.1, 0,
            [v = Bass(fifth, 1.6 * kBeat)](double t) mutable { return 0.30 * v(t); });
    // Chords on 2 and 4.
    for (double beat : {1.0, 3.0}) {
      for (int tone : ch.tones) {
        double f = midiToHz(tone);
        mix.add(b0 + beat, 0.9, 0.35, [v = Pluck(f)](double t) mutable { return 0.1 * v(t); });
      }
    }
    // Percussion: a soft kick on 1 and 3, a light snap on 2 and 4, a shaker on the off-beats.
    for (double beat : {0.0, 2.0}) {
      mix.add(b0 + beat, 0.25, 0, [](double t) {
        double ph = kTwoPi * (50 * t + 90 * 0.03 * (1 - std::exp(-t / 0.03)));
        return 0.45 * std::sin(ph) * std::exp(-t / 0.09);
      });
    }
    for (double beat : {1.0, 3.0}) {
      mix.add(b0 + beat, 0.18, 0.1,
              [snap = Biquad::bandpass(1900, 0.9), src = Noise(noise.index(1 << 30)),
               decay = Decay(0.045)](double) mutable {
                return 0.22 * snap(src.white()) * decay.next();
              });
    }
    const bool fill = bar == kBars - 1;
    for (int e = 0; e < 8; ++e) {
      if (e % 2 == 0 && !(fill && e >= 6)) continue;  // the last bar adds shakes leading back in
      double pan = e % 4 == 1 ? -0.5 : 0.5;
      mix.add(b0 + e * 0.5, 0.12, pan,
              [hp = Biquad::highpass(6500, 0.7), src = Noise(noise.index(1 << 30)),
               decay = Decay(0.028)](double t) mutable {
                return 0.2 * hp(src.white()) * std::min(1.0, t / 0.003) * decay.next();
              });
    }
  }
  std::vector<float> out = mix.take();
  normalize(out, 1.0f);
  level(out, levels::kMusicLoudness - 20 * std::log10(levels::kMusicVolume),
        static_cast<float>(levels::kMusicPeakHeard / levels::kMusicVolume), 2);
  return out;
}

void add(Catalogue& cat, std::string name, int channels, bool loop, std::string screens,
         std::string note, std::function<std::vector<float>()> generate) {
  Sound s;
  s.name = std::move(name);
  s.channels = channels;
  s.loop = loop;
  s.screens = std::move(screens);
  s.note = std::move(note);
  s.generate = std::move(generate);
  cat.sounds.push_back(std::move(s));
}

}  // namespace

void registerSounds(Catalogue& cat) {
  add(cat, "click_btn.mp3", 1, false,
      "Main_screen Level_screen SpaView LagSpaView MakeupView Dressup Boy_Dressup CameraView",
      "0.09 s soft click: a falling sine tock with a faint tick", clickSound);
  add(cat, "rub1.mp3", 1, false, "SpaView",
      "0.6 s bubble rub: two squishy noise strokes with bubble pops (replayed every 0.65 s)",
      bubbleRubSound);
  add(cat, "rubb.mp3", 1, false, "SpaView LagSpaView",
      "0.65 s towel wipe: two dry, grainy strokes (replayed every 0.73 s)", towelRubSound);
  add(cat, "crem rub.mp3", 1, false, "SpaView",
      "0.65 s creamy swish: dark noise through a sweeping resonant filter", creamRubSound);
  add(cat, "plucker_eyebro cut.mp3", 1, false, "SpaView LagSpaView",
      "0.14 s tiny snip: two blade ticks and a faint ring", snipSound);
  add(cat, "ouch.mp3", 1, false, "LagSpaView",
      "0.42 s child's surprised \"oh!\": a rounded formant vowel, pitch up then gently down",
      ohSound);
  add(cat, "camera.mp3", 1, false, "CameraView",
      "0.36 s shutter: click, mechanical whirr, heavier second click", shutterSound);
  add(cat, "particle sound dress.mp3", 1, false, "SpaView MakeupView Dressup Boy_Dressup",
      "1.3 s sparkle: an upward run of little FM bells with glitter", sparkleBurstSound);
  add(cat, "step_done.mp3", 1, false, "SpaView LagSpaView MakeupView",
      "0.45 s soft success: two warm bell notes a fourth apart", successSound);
  add(cat, "cheer.mp3", 1, false, "SpaView LagSpaView MakeupView CameraView",
      "1.8 s cheer: a rising bell fanfare over little claps and glitter", cheerSound);
  add(cat, "particle sound.wav", 1, true, "SpaView",
      "2.0 s seamless loop of twinkles over a faint shimmer (the shine tools)", sparkleLoopSound);
  add(cat, "spa_shower.mp3", 1, true, "SpaView LagSpaView",
      "3.0 s seamless loop of running water with droplet splashes", showerLoopSound);
  add(cat, "spa_steam.mp3", 1, true, "SpaView",
      "4.0 s seamless loop of a breathy steam hiss with quiet bubbles", steamLoopSound);
  add(cat, "Main_bg.mp3", 2, true, "all screens",
      "30 s stereo loop, C major at 128 bpm: marimba lead, bass, off-beat chords, light "
      "percussion; bar 16 leads back into bar 1",
      musicLoop);
}

}  // namespace assetgen
