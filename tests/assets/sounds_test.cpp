// Decodes the sounds the asset build made (MP3 and WAV alike, through SDL2_mixer on its silent
// driver) and checks what a player would hear: each effect is about as long as its use allows,
// effects share one loudness, the music as played has its own, and the loudest meeting of sounds
// does not clip, and every loop joins its own start without a click or a step in level.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "assetgen/levels.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 44100;

// Decoded sound: stereo frames at 44100 Hz, samples in [-1, 1].
struct Pcm {
  std::vector<float> left, right;
  double seconds() const { return static_cast<double>(left.size()) / kRate; }
  const std::vector<float>& channel(int c) const { return c == 0 ? left : right; }
};

// How a loop meets itself, each measure against the same measure everywhere else in the sound:
// the jump from the last sample to the first and the change of slope there (a click), and how
// loud the moment around the seam is (a loop that fades out and in dips at every pass).
struct Seam {
  double jump = 0;   // |x[0] - x[n-1]| / rms of x[i+1] - x[i]
  double kink = 0;   // change of slope across the seam / rms of second differences
  double level = 1;  // loudness of the 30 ms around the seam / that of the quietest tenth
};

double rms(const std::vector<float>& x, size_t from, size_t count) {
  double sum = 0;
  for (size_t i = 0; i < count; ++i) {
    double v = x[(from + i) % x.size()];
    sum += v * v;
  }
  return std::sqrt(sum / static_cast<double>(count));
}

Seam measureSeam(const std::vector<float>& x) {
  const size_t n = x.size();
  double d1 = 0, d2 = 0;
  for (size_t i = 2; i < n; ++i) {
    double a = x[i] - x[i - 1], b = x[i - 1] - x[i - 2];
    d1 += a * a;
    d2 += (a - b) * (a - b);
  }
  d1 = std::sqrt(d1 / static_cast<double>(n - 2));
  d2 = std::sqrt(d2 / static_cast<double>(n - 2));
  const double jump = x[0] - x[n - 1];
  // The slope turns at x[n-1] and at x[0]: take the larger change.
  const double slopeChange =
      std::max(std::abs(jump - (x[n - 1] - x[n - 2])), std::abs((x[1] - x[0]) - jump));
  Seam s;
  s.jump = d1 > 0 ? std::abs(jump) / d1 : 0;
  s.kink = d2 > 0 ? slopeChange / d2 : 0;
  const size_t w = kRate * 30 / 1000;
  std::vector<double> levels;
  for (size_t at = 0; at + w <= n; at += w) levels.push_back(rms(x, at, w));
  std::sort(levels.begin(), levels.end());
  const double quietTenth = levels.empty() ? 0 : levels[levels.size() / 10];
  s.level = quietTenth > 0 ? rms(x, n - w / 2, w) / quietTenth : 1;
  return s;
}

bool seamless(const Seam& s) {
  return s.jump <= 5 && s.kink <= 5 && s.level >= 0.8;
}

class Decoder {
 public:
  Decoder() {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error_ = std::string("SDL audio: ") + SDL_GetError();
      return;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
      error_ = std::string("mixer: ") + Mix_GetError();
      return;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    if (freq != kRate || format != AUDIO_S16SYS || channels != 2)
      error_ = "the mixer opened another format than 44100 Hz 16-bit stereo";
    opened_ = true;
  }
  ~Decoder() {
    if (opened_) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  const std::string& error() const { return error_; }

  bool decode(const fs::path& file, Pcm* out, std::string* why) const {
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
      *why = Mix_GetError();
      return false;
    }
    const int16_t* s = reinterpret_cast<const int16_t*>(chunk->abuf);
    const size_t frames = chunk->alen / 4;
    out->left.resize(frames);
    out->right.resize(frames);
    for (size_t i = 0; i < frames; ++i) {
      out->left[i] = s[2 * i] / 32768.0f;
      out->right[i] = s[2 * i + 1] / 32768.0f;
    }
    Mix_FreeChunk(chunk);
    return true;
  }

 private:
  std::string error_;
  bool opened_ = false;
};

float peak(const Pcm& p) {
  float m = 0;
  for (int c = 0; c < 2; ++c)
    for (float v : p.channel(c)) m = std::max(m, std::abs(v));
  return m;
}

// Active loudness of both channels, in dBFS.
double loudnessOf(const Pcm& p) {
  std::vector<float> both(p.left.size() * 2);
  for (size_t i = 0; i < p.left.size(); ++i) {
    both[2 * i] = p.left[i];
    both[2 * i + 1] = p.right[i];
  }
  return levels::loudness(both, 2);
}

std::vector<float> sine(double cycles, int frames) {
  std::vector<float> x(frames);
  for (int i = 0; i < frames; ++i)
    x[i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * cycles * i / frames));
  return x;
}

}  // namespace

// The measure itself, on loops whose fault is known.
TEST(LoopSeam, FindsJumpsKinksAndDips) {
  std::vector<float> faded = sine(200, kRate);
  const int fade = kRate / 10;
  for (int i = 0; i < fade; ++i) {
    faded[i] *= static_cast<float>(i) / fade;
    faded[faded.size() - 1 - i] *= static_cast<float>(i) / fade;
  }
  struct {
    const char* what;
    std::vector<float> x;
    bool seamless;
  } cases[] = {
      {"whole periods", sine(200, kRate), true},
      {"cut at a crest", sine(200.25, kRate), false},
      {"cut at a zero crossing, the wave turns back", sine(200.5, kRate), false},
      {"faded out and in", faded, false},
  };
  for (const auto& c : cases) EXPECT_EQ(seamless(measureSeam(c.x)), c.seamless) << c.what;
}

struct SoundCase {
  const char* name;
  double minSeconds, maxSeconds;
  bool loop, music;
  const char* why;
};

// Rub sounds replay at most every 0.65 s (bubbles) and 0.73 s (towel, cream): longer ones would
// pile up while the child keeps rubbing.
const SoundCase kSounds[] = {
    {"click_btn.mp3", 0.03, 0.2, false, false, "a soft click is short"},
    {"rub1.mp3", 0.3, 0.65, false, false, "replayed every 0.65 s"},
    {"rubb.mp3", 0.3, 0.73, false, false, "replayed every 0.73 s"},
    {"crem rub.mp3", 0.3, 0.73, false, false, "replayed every 0.73 s"},
    {"plucker_eyebro cut.mp3", 0.05, 0.3, false, false, "a tiny snip"},
    {"ouch.mp3", 0.25, 0.6, false, false, "one little word"},
    {"step_done.mp3", 0.2, 0.6, false, false, "a short chime with each finished step"},
    {"cheer.mp3", 1.2, 2.5, false, false, "the cheer with an activity's celebration"},
    {"camera.mp3", 0.15, 0.8, false, false, "a shutter"},
    {"particle sound dress.mp3", 0.4, 2.0, false, false, "a sparkle with each item"},
    {"particle sound.wav", 1.0, 6.0, true, false, "loops while the shine tool works"},
    {"spa_shower.mp3", 1.0, 8.0, true, false, "loops while the shower runs"},
    {"spa_steam.mp3", 1.0, 8.0, true, false, "loops while the steamer runs"},
    {"Main_bg.mp3", 24.0, 32.0, true, true, "the one music track"},
};

TEST(GameSounds, LengthsLevelsAndLoopSeams) {
  Decoder decoder;
  ASSERT_EQ(decoder.error(), "");
  float music = 0;
  std::vector<float> peaks;
  for (const SoundCase& sc : kSounds) {
    SCOPED_TRACE(sc.name);
    Pcm pcm;
    std::string why;
    ASSERT_TRUE(decoder.decode(fs::path(QM_ASSETS_DIR) / sc.name, &pcm, &why)) << why;
    EXPECT_GE(pcm.seconds(), sc.minSeconds) << sc.why;
    EXPECT_LE(pcm.seconds(), sc.maxSeconds) << sc.why;
    const float p = peak(pcm);
    const double heard = loudnessOf(pcm) + (sc.music ? 20 * std::log10(levels::kMusicVolume) : 0);
    const double target = sc.music ? levels::kMusicLoudness : levels::kEffectLoudness;
    EXPECT_NEAR(heard, target, levels::kTolerance) << "dBFS of active loudness, as heard";
    if (sc.music) {
      music = static_cast<float>(p * levels::kMusicVolume);
    } else {
      // The encoder may overshoot the peak it was given by a little.
      EXPECT_LE(p, levels::kEffectPeak * 1.1f) << "room for the sounds that meet";
      peaks.push_back(p);
    }
    if (!sc.loop) {
      // One-shots start and end at rest, or they click when played.
      EXPECT_LT(std::abs(pcm.left.back()), 0.02f);
      EXPECT_LT(std::abs(pcm.left.front()), 0.05f);
      continue;
    }
    for (int c = 0; c < 2; ++c) {
      Seam s = measureSeam(pcm.channel(c));
      EXPECT_TRUE(seamless(s)) << "channel " << c << ": jump " << s.jump << ", kink " << s.kink
                               << " x the usual, level " << s.level
                               << " x the quietest tenth of the sound";
    }
  }
  // The loudest meeting the mixer adds up: the music under the highest-peaking effects.
  std::sort(peaks.rbegin(), peaks.rend());
  float sum = music;
  for (int i = 0; i < levels::kMeeting && i < static_cast<int>(peaks.size()); ++i) sum += peaks[i];
  EXPECT_LT(sum, 1.0f) << "the mixer's sum clips";
}

// The mix, sound by sound: loudness as heard and peak, of the sounds built now and, when
// QM_SOUNDS_BEFORE names a folder of an earlier build's sounds, of those too.
TEST(GameSounds, MixTable) {
  Decoder decoder;
  ASSERT_EQ(decoder.error(), "");
  const char* before = std::getenv("QM_SOUNDS_BEFORE");
  std::printf(
      "| sound | loudness dBFS (heard) | peak dBFS (heard) | before: loudness | before: peak |\n");
  std::printf("|---|---|---|---|---|\n");
  for (const SoundCase& sc : kSounds) {
    auto row = [&](const fs::path& file, double* l, double* p) {
      Pcm pcm;
      std::string why;
      if (!decoder.decode(file, &pcm, &why)) return false;
      const double volume = sc.music ? 20 * std::log10(levels::kMusicVolume) : 0;
      *l = loudnessOf(pcm) + volume;
      *p = 20 * std::log10(peak(pcm)) + volume;
      return true;
    };
    double l = 0, p = 0, bl = 0, bp = 0;
    ASSERT_TRUE(row(fs::path(QM_ASSETS_DIR) / sc.name, &l, &p)) << sc.name;
    if (before && row(fs::path(before) / sc.name, &bl, &bp))
      std::printf("| %s | %.1f | %.1f | %.1f | %.1f |\n", sc.name, l, p, bl, bp);
    else
      std::printf("| %s | %.1f | %.1f | - | - |\n", sc.name, l, p);
  }
}
