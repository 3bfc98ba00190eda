/*
 * Drives the shared `eng::Audio` through two backends: a recording one, whose calls and trace
 * lines can be read back, and the SDL one, opened on a driver the test chooses. The fixture points
 * the assets directory at a temporary folder with two short WAV files, so most tests need none of
 * the game's own sounds. A test installs its backend first and then makes its calls through
 * `Audio::shared()`. Since that object, the assets directory and the environment are shared by the
 * whole process, each is put back afterwards.
 */
#include "audio/audio.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "audio/recording/recording_audio.h"
#include "audio/sdl/sdl_audio.h"
#include "base/log.h"
#include "resources/file_locations.h"

namespace fs = std::filesystem;
using eng::Audio;
using eng::AudioCall;

namespace {

// A mono 16-bit PCM WAV of `seconds` of a quiet square wave.
void writeWav(const fs::path& path, double seconds) {
  // The cast drops a part sample: 0.05 s gives 1102.5, so 1102 samples and 2204 bytes of data.
  const uint32_t rate = 22050, samples = static_cast<uint32_t>(seconds * rate);
  // WAV numbers are little-endian, so the bytes are written out lowest first whatever the host's
  // own order is.
  auto u32 = [](std::ofstream& o, uint32_t v) {
    for (int i = 0; i < 4; ++i) o.put(static_cast<char>(v >> (8 * i)));
  };
  auto u16 = [](std::ofstream& o, uint16_t v) {
    o.put(static_cast<char>(v));
    o.put(static_cast<char>(v >> 8));
  };
  std::ofstream o(path, std::ios::binary);
  o << "RIFF";
  // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of format chunk, 8 of data header,
  // then two per sample. For 1102 samples that is 2240.
  u32(o, 36 + samples * 2);
  o << "WAVEfmt ";
  u32(o, 16);
  u16(o, 1);  // PCM
  u16(o, 1);  // mono
  u32(o, rate);
  // Bytes per second, then bytes per sample frame and bits per sample; the three must agree with
  // mono 16-bit.
  u32(o, rate * 2);
  u16(o, 2);
  u16(o, 16);
  o << "data";
  u32(o, samples * 2);
  // The sign flips every 50 samples, a tone of 220.5 Hz. As signed 16-bit values the two levels
  // are +1024 and -1024, about 1/32 of full scale.
  for (uint32_t i = 0; i < samples; ++i) u16(o, (i / 50) % 2 ? 0x0400 : 0xfc00);
}

// An assets directory of its own for the test, restored afterwards.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // `mkdtemp` overwrites the X's in place, so the template has to be a writable string.
    std::string tmpl = (fs::temp_directory_path() / "qm-audio-XXXXXX").string();
    dir_ = ::mkdtemp(tmpl.data());
    savedAssets_ = eng::assetsDir();
    eng::setAssetsDir(dir_.string());
    writeWav(dir_ / "click_btn.wav", 0.05);
    writeWav(dir_ / "Main_bg.wav", 2.0);
  }
  void TearDown() override {
    // The backend goes first, while the directory its files came from still exists.
    eng::Audio::shared().setBackend(nullptr);
    eng::setAssetsDir(savedAssets_);
    // With an error code `remove_all` does not throw, so a failed clean-up cannot fail the test.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path dir_;
  std::string savedAssets_;
};

// Sets an environment variable for the length of a scope. The optional tells a variable that was
// unset, which is removed again, from one that was set to an empty text. Declare it before opening
// SDL audio, which reads the driver's name at that point.
struct EnvVar {
  const char* name;
  std::optional<std::string> old;
  EnvVar(const char* n, const char* value) : name(n) {
    // Copied into a string at once, because the `setenv` below may invalidate the pointer from
    // `getenv`.
    if (const char* v = std::getenv(n)) old = v;
    setenv(n, value, 1);
  }
  ~EnvVar() {
    if (old)
      setenv(name, old->c_str(), 1);
    else
      unsetenv(name);
  }
};

}  // namespace

TEST_F(AudioTest, CallsTraceAndReachTheBackendWithIdsFromOne) {
  eng::RecordingAudio& rec = eng::installRecordingAudio();
  Audio& audio = Audio::shared();
  eng::LogCapture log;
  eng::setTraceEnabled(true);
  audio.preload("Main_bg.wav");
  audio.play("Main_bg.wav", true);
  audio.setVolume(0.3f);
  EXPECT_TRUE(audio.isPlaying());
  audio.pause();
  EXPECT_FALSE(audio.isPlaying());
  audio.resume();
  EXPECT_TRUE(audio.isPlaying());
  unsigned a = audio.playEffect("click_btn.wav");
  unsigned b = audio.playEffect("click_btn.wav", true, 1.0f, -0.5f, 0.25f);
  audio.stopEffect(b);
  eng::setTraceEnabled(false);

  EXPECT_EQ(a, 1u);
  EXPECT_EQ(b, 2u);
  const std::vector<std::string> traced = {"~ 0.000 music play Main_bg.wav loop=1",
                                           "~ 0.000 music volume 0.3",
                                           "~ 0.000 music pause",
                                           "~ 0.000 music resume",
                                           "~ 0.000 sound effect click_btn.wav loop=0 id=1",
                                           "~ 0.000 sound effect click_btn.wav loop=1 id=2",
                                           "~ 0.000 sound stop 2"};
  EXPECT_EQ(log.lines(), traced);

  // Preload is recorded but leaves no trace line, hence eight calls against seven lines. Index 6
  // is the second effect, after preload, play, volume, pause, resume and the first effect.
  ASSERT_EQ(rec.calls().size(), 8u);
  const AudioCall& looped = rec.calls()[6];
  EXPECT_EQ(looped.kind, AudioCall::Effect);
  EXPECT_TRUE(looped.loop);
  EXPECT_EQ(looped.pan, -0.5f);
  EXPECT_EQ(looped.gain, 0.25f);
  EXPECT_EQ(looped.id, 2u);
  EXPECT_EQ(rec.musicFile(), "Main_bg.wav");
  EXPECT_EQ(rec.musicVolume(), 0.3f);
  EXPECT_TRUE(rec.loopingEffects().empty());

  // A new backend numbers from 1 again.
  eng::installRecordingAudio();
  EXPECT_EQ(audio.playEffect("click_btn.wav"), 1u);
}

// The background holds the loops still playing and the return lets exactly those play on: a loop
// stopped in between (its tool put back) stays stopped, and one-shot effects are left alone.
TEST_F(AudioTest, LoopsHeldForTheBackgroundPlayOnUnlessStoppedMeanwhile) {
  eng::RecordingAudio& rec = eng::installRecordingAudio();
  Audio& audio = Audio::shared();
  unsigned a = audio.playEffect("click_btn.wav", true);
  unsigned b = audio.playEffect("click_btn.wav", true);
  // This one-shot gets id 3, which must not show up among the paused ones.
  audio.playEffect("click_btn.wav");
  eng::LogCapture log;
  eng::setTraceEnabled(true);
  audio.pauseLoopingEffects();
  audio.pauseLoopingEffects();  // held once only
  EXPECT_EQ(rec.pausedEffects(), (std::vector<unsigned>{a, b}));
  audio.stopEffect(b);
  audio.resumeLoopingEffects();
  audio.resumeLoopingEffects();
  eng::setTraceEnabled(false);
  // Four lines for six calls: the second pause and the second resume find nothing to do, and loop
  // 2 is not resumed.
  EXPECT_EQ(log.lines(),
            (std::vector<std::string>{"~ 0.000 sound pause 1", "~ 0.000 sound pause 2",
                                      "~ 0.000 sound stop 2", "~ 0.000 sound resume 1"}));
  EXPECT_EQ(rec.soundingLoops(), std::vector<unsigned>{a});
}

TEST_F(AudioTest, MissingFileWarnsOncePerNameAndStillPlaysOn) {
  eng::RecordingAudio& rec = eng::installRecordingAudio();
  eng::LogCapture log;
  Audio& audio = Audio::shared();
  audio.playEffect("gone.mp3");
  audio.playEffect("gone.mp3");
  audio.play("gone_music.mp3", true);
  audio.playEffect("click_btn.wav");
  // Three calls name a missing file, but `gone.mp3` warns only the first time.
  EXPECT_EQ(log.count("warning:"), 2u);
  EXPECT_EQ(log.count("gone.mp3 not found"), 1u);
  EXPECT_TRUE(log.contains((dir_ / "gone_music.mp3").string()));
  EXPECT_EQ(rec.effectFiles().size(), 3u);  // the calls are still recorded
}

TEST_F(AudioTest, NoSoundDeviceFallsBackToRecordingWithOneNotice) {
  EnvVar driver("SDL_AUDIODRIVER", "no-such-driver");
  eng::LogCapture log;
  EXPECT_FALSE(eng::installSdlAudio());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("no sound device"), std::string::npos);
  // The failed install still leaves a working backend in place, so callers need not check its
  // result before playing.
  EXPECT_NE(dynamic_cast<eng::RecordingAudio*>(&Audio::shared().backend()), nullptr);
  EXPECT_EQ(Audio::shared().playEffect("click_btn.wav"), 1u);
}

// Where ALSA finds no card it writes pages of its configuration errors to stderr; the player
// should see only the one line saying that the game runs without sound.
TEST_F(AudioTest, AMachineWithoutASoundCardOpensQuietly) {
  EnvVar driver("SDL_AUDIODRIVER", "alsa");
  // Empties the buffer first, so that text written earlier does not end up in the capture file.
  std::fflush(stderr);
  char name[] = "/tmp/quillmere-stderr-XXXXXX";
  int captured = ::mkstemp(name);
  ASSERT_GE(captured, 0);
  // The descriptor itself is swapped, since a C library writing to stderr would bypass a
  // redirected C++ stream.
  const int saved = ::dup(STDERR_FILENO);
  ::dup2(captured, STDERR_FILENO);
  eng::LogCapture log;
  const bool opened = eng::installSdlAudio();
  std::fflush(stderr);
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  // Seeking to the end gives the size; `pread` then reads from offset 0 whatever the file position
  // is.
  std::string printed(static_cast<std::size_t>(::lseek(captured, 0, SEEK_END)), '\0');
  ::pread(captured, printed.data(), printed.size(), 0);
  ::close(captured);
  ::unlink(name);
  Audio::shared().setBackend(nullptr);
  // With a card present the failing path never ran, so the test skips rather than passes.
  if (opened) GTEST_SKIP() << "this machine has a sound card";
  EXPECT_EQ(printed, "");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("the game runs without sound"), std::string::npos);
}

TEST_F(AudioTest, SdlBackendPlaysOnMixerChannelsAndStaleIdsStopNothing) {
  EnvVar driver("SDL_AUDIODRIVER", "dummy");
  std::string error;
  auto opened = eng::SdlAudio::open(&error);
  ASSERT_NE(opened, nullptr) << error;
  // Taken before the move below: ownership changes hands but the object stays where it is, so the
  // reference holds as long as this backend is installed.
  eng::SdlAudio& sdl = *opened;
  Audio& audio = Audio::shared();
  audio.setBackend(std::move(opened));

  audio.preload("Main_bg.wav");
  audio.play("Main_bg.wav", true);
  audio.setVolume(0.3f);
  EXPECT_TRUE(audio.isPlaying());
  audio.pause();
  EXPECT_FALSE(audio.isPlaying());
  audio.resume();
  EXPECT_TRUE(audio.isPlaying());

  unsigned first = audio.playEffect("click_btn.wav", true);
  ASSERT_TRUE(sdl.effectPlaying(first));
  int channel = sdl.effectChannel(first);
  audio.stopEffect(first);
  EXPECT_FALSE(sdl.effectPlaying(first));
  // The freed channel is taken by the next effect; the old id must not stop it.
  unsigned second = audio.playEffect("click_btn.wav", true, 1.0f, 0.7f, 0.5f);
  EXPECT_EQ(sdl.effectChannel(second), channel);
  audio.stopEffect(first);
  EXPECT_TRUE(sdl.effectPlaying(second));

  // More looping effects than the mixer starts with: each gets a channel and stops by its id.
  std::vector<unsigned> ids;
  // With `second` still looping, 41 effects sound at once.
  for (int i = 0; i < 40; ++i) ids.push_back(audio.playEffect("click_btn.wav", true));
  for (unsigned id : ids) ASSERT_TRUE(sdl.effectPlaying(id)) << id;
  audio.stopEffect(ids[17]);
  EXPECT_FALSE(sdl.effectPlaying(ids[17]));
  EXPECT_TRUE(sdl.effectPlaying(ids[18]));
  audio.stopAllEffects();
  EXPECT_FALSE(sdl.effectPlaying(second));

  // Missing and undecodable files: a warning each, nothing plays, nothing breaks.
  std::ofstream(dir_ / "broken.wav") << "RIFF but not really";
  eng::LogCapture log;
  unsigned missing = audio.playEffect("nowhere.wav");
  audio.playEffect("broken.wav");
  audio.playEffect("broken.wav");
  EXPECT_FALSE(sdl.effectPlaying(missing));
  // `nowhere.wav` warns once and `broken.wav` once, though it is tried twice.
  EXPECT_EQ(log.count("warning:"), 2u);
  EXPECT_EQ(log.count("broken.wav cannot be played"), 1u);
}

TEST_F(AudioTest, SdlBackendPlaysTheGamesMp3Files) {
  fs::path assets = QM_ASSETS_DIR;
  if (!fs::exists(assets / "Main_bg.mp3") || !fs::exists(assets / "click_btn.mp3"))
    GTEST_SKIP() << "the asset build has made no mp3 files in " << assets;
  EnvVar driver("SDL_AUDIODRIVER", "dummy");
  std::string error;
  auto opened = eng::SdlAudio::open(&error);
  ASSERT_NE(opened, nullptr) << error;
  eng::SdlAudio& sdl = *opened;
  Audio::shared().setBackend(std::move(opened));
  // Replaces the temporary directory set in `SetUp`; `TearDown` still restores the one saved
  // there.
  eng::setAssetsDir(assets.string());
  eng::LogCapture log;
  Audio::shared().play("Main_bg.mp3", true);
  unsigned id = Audio::shared().playEffect("click_btn.mp3", true);
  EXPECT_TRUE(Audio::shared().isPlaying());
  EXPECT_TRUE(sdl.effectPlaying(id));
  // The streamed text is evaluated only when the check fails, so an empty log is not indexed.
  EXPECT_EQ(log.count("warning:"), 0u) << log.lines()[0];
}
