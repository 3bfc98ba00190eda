// A backend that plays nothing and remembers every call, with the state a real device would be
// in. Tests read it; without a sound device the game runs on it.
#pragma once

#include <string>
#include <vector>

#include "audio/audio.h"

namespace eng {

struct AudioCall {
  enum Kind {
    Preload,
    Play,
    Pause,
    Resume,
    Volume,
    Effect,
    Stop,
    StopAll,
    PauseEffect,
    ResumeEffect
  };
  Kind kind;
  std::string file;  // Preload, Play, Effect
  bool loop = false;
  float pitch = 1, pan = 0, gain = 1;
  float volume = 0;  // Volume
  unsigned id = 0;   // Effect, Stop, PauseEffect, ResumeEffect
};

class RecordingAudio : public AudioBackend {
 public:
  void preloadMusic(const std::string& file) override;
  void playMusic(const std::string& file, bool loop) override;
  void pauseMusic() override;
  void resumeMusic() override;
  void setMusicVolume(float volume) override;
  bool isMusicPlaying() const override { return playing_; }
  void playEffect(unsigned id, const std::string& file, bool loop, float pitch, float pan,
                  float gain) override;
  void stopEffect(unsigned id) override;
  void stopAllEffects() override;
  void pauseEffect(unsigned id) override;
  void resumeEffect(unsigned id) override;

  const std::vector<AudioCall>& calls() const { return calls_; }
  void clear() { calls_.clear(); }
  // The files of every effect played, in order.
  std::vector<std::string> effectFiles() const;
  const std::string& musicFile() const { return music_; }
  float musicVolume() const { return volume_; }
  // Looping effects that have not been stopped (one-shot effects count as ended at once).
  const std::vector<unsigned>& loopingEffects() const { return looping_; }
  // The looping effects among them that are paused, and the ones that sound.
  const std::vector<unsigned>& pausedEffects() const { return paused_; }
  std::vector<unsigned> soundingLoops() const;

 private:
  std::vector<AudioCall> calls_;
  std::string music_;
  bool playing_ = false;
  float volume_ = 1.0f;
  std::vector<unsigned> looping_;
  std::vector<unsigned> paused_;
};

// Installs a fresh recording backend into Audio::shared() and returns it.
RecordingAudio& installRecordingAudio();

}  // namespace eng
