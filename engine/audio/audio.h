// Background music and sound effects. The game talks to `Audio`; a backend does the playing:
// the SDL2_mixer one on a real device, the recording one in tests and wherever there is no sound
// device. Files are names in the assets directory ("Main_bg.mp3", "click_btn.mp3").
//
// Every call writes its trace line here, before the backend sees it, so a run traces the same
// whichever backend plays it.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace eng {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual void preloadMusic(const std::string& file) = 0;
  virtual void playMusic(const std::string& file, bool loop) = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  // 0 silent .. 1 full.
  virtual void setMusicVolume(float volume) = 0;
  virtual bool isMusicPlaying() const = 0;

  // `id` is new for every call and never reused; pan -1 left .. 1 right, gain 0 .. 1.
  virtual void playEffect(unsigned id, const std::string& file, bool loop, float pitch, float pan,
                          float gain) = 0;
  // Stops the effect if it still plays; an id that already ended stops nothing.
  virtual void stopEffect(unsigned id) = 0;
  // Holds a playing effect where it is, and lets a held one play on from there; an id that
  // already ended does nothing.
  virtual void pauseEffect(unsigned id) = 0;
  virtual void resumeEffect(unsigned id) = 0;
  virtual void stopAllEffects() = 0;
};

class Audio {
 public:
  static Audio& shared();

  // Replaces the backend (the old one is closed). Null installs a fresh recording backend.
  // Effect ids start again at 1 and missing files are reported again.
  void setBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }

  void preload(std::string_view file);
  void play(std::string_view file, bool loop);
  void pause();
  void resume();
  void setVolume(float volume);
  bool isPlaying() const;

  // Returns the effect's id: 1 for the first effect, then one more for each.
  unsigned playEffect(std::string_view file, bool loop = false, float pitch = 1.0f,
                      float pan = 0.0f, float gain = 1.0f);
  void stopEffect(unsigned id);
  void stopAllEffects();
  // Stops every looped effect that is still playing (each traced as a stop); one-shot effects
  // play on. A screen that goes away mid-drag takes its loops along this way.
  void stopLoopingEffects();
  bool hasLoopingEffects() const { return !loops_.empty(); }
  // The app leaving: every looped effect still playing is held (each traced as a pause), and
  // coming back lets exactly those play on (each traced as a resume). A loop stopped in between
  // (its tool put back) stays stopped. One-shot effects are short and are left to end.
  void pauseLoopingEffects();
  void resumeLoopingEffects();

 private:
  Audio();
  // Warns once per name about a file that is not in the assets directory.
  void checkFile(const std::string& file);

  std::unique_ptr<AudioBackend> backend_;
  unsigned nextId_ = 1;
  std::set<std::string, std::less<>> reported_;
  // Looped effects started and not yet stopped: a loop never ends by itself.
  std::set<unsigned> loops_;
  // Looped effects held by pauseLoopingEffects(), a subset of loops_.
  std::set<unsigned> paused_;
};

}  // namespace eng
