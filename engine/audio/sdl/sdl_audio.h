// Real sound through SDL2_mixer: the music as one Mix_Music per file, effects as Mix_Chunk
// cached per file and played on mixer channels.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

class SdlAudio : public AudioBackend {
 public:
  // Opens the sound device. Without one, returns null and says why in `error`.
  static std::unique_ptr<SdlAudio> open(std::string* error = nullptr);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void preloadMusic(const std::string& file) override;
  void playMusic(const std::string& file, bool loop) override;
  void pauseMusic() override;
  void resumeMusic() override;
  void setMusicVolume(float volume) override;
  bool isMusicPlaying() const override;
  void playEffect(unsigned id, const std::string& file, bool loop, float pitch, float pan,
                  float gain) override;
  void stopEffect(unsigned id) override;
  void stopAllEffects() override;
  void pauseEffect(unsigned id) override;
  void resumeEffect(unsigned id) override;

  // Whether the effect with this id is still sounding (or held by a pause).
  bool effectPlaying(unsigned id) const;
  // The mixer channel the effect was started on, -1 if none.
  int effectChannel(unsigned id) const;

 private:
  SdlAudio() = default;
  Mix_Chunk* chunk(const std::string& file);
  Mix_Music* music(const std::string& file);

  // A null entry is a file that failed to load; it was reported once and is not tried again.
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<std::string, Mix_Music*> music_;
  // The id of the effect each channel started last. A channel is reused once its effect ends,
  // so an old id no longer matches and cannot stop the new effect.
  std::vector<unsigned> channelIds_;
  bool pitchNoted_ = false;
};

// Installs SdlAudio into Audio::shared(). Without a sound device (headless, CI) installs the
// recording backend instead and logs one notice line; the game plays on silently. Returns
// whether real sound is on.
bool installSdlAudio();

}  // namespace eng
