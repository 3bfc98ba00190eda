#include "audio/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "resources/file_locations.h"

namespace eng {
namespace {

constexpr int kFirstChannels = 16;

// ALSA prints its own diagnostics to stderr when it finds no card: eight lines of configuration
// errors for one missing device. The open's result already says what went wrong, once.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

int mixLevel(float v, int full) {
  if (!(v > 0)) return 0;  // NaN too
  return static_cast<int>(std::lround(std::min(v, 1.0f) * static_cast<float>(full)));
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::open(std::string* error) {
  auto fail = [&](const char* step) {
    if (error) *error = std::string(step) + ": " + SDL_GetError();
    return nullptr;
  };
  // SDL loads the same libasound this program links, so the handler silences SDL's use of it.
  snd_lib_error_set_handler(quietAlsa);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("SDL audio");
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    auto r = fail("Mix_OpenAudio");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return r;
  }
  // Decoders load on demand; without the MP3 one, each .mp3 file warns once when played.
  Mix_Init(MIX_INIT_MP3);
  std::unique_ptr<SdlAudio> audio(new SdlAudio());
  audio->channelIds_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
  return audio;
}

SdlAudio::~SdlAudio() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [file, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  for (auto& [file, m] : music_)
    if (m) Mix_FreeMusic(m);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunk(const std::string& file) {
  auto it = chunks_.find(file);
  if (it != chunks_.end()) return it->second;
  std::string path = assetPath(file);
  Mix_Chunk* c = Mix_LoadWAV(path.c_str());
  // A missing file was already reported by Audio; only a file that exists but will not decode
  // is reported here.
  if (!c && fileExists(path))
    warn("sound file %s cannot be played: %s", path.c_str(), Mix_GetError());
  chunks_.emplace(file, c);
  return c;
}

Mix_Music* SdlAudio::music(const std::string& file) {
  auto it = music_.find(file);
  if (it != music_.end()) return it->second;
  std::string path = assetPath(file);
  Mix_Music* m = Mix_LoadMUS(path.c_str());
  if (!m && fileExists(path))
    warn("music file %s cannot be played: %s", path.c_str(), Mix_GetError());
  music_.emplace(file, m);
  return m;
}

void SdlAudio::preloadMusic(const std::string& file) {
  music(file);
}

void SdlAudio::playMusic(const std::string& file, bool loop) {
  if (Mix_Music* m = music(file)) Mix_PlayMusic(m, loop ? -1 : 0);
}

void SdlAudio::pauseMusic() {
  Mix_PauseMusic();
}
void SdlAudio::resumeMusic() {
  Mix_ResumeMusic();
}
void SdlAudio::setMusicVolume(float volume) {
  Mix_VolumeMusic(mixLevel(volume, MIX_MAX_VOLUME));
}
bool SdlAudio::isMusicPlaying() const {
  return Mix_PlayingMusic() && !Mix_PausedMusic();
}

void SdlAudio::playEffect(unsigned id, const std::string& file, bool loop, float pitch, float pan,
                          float gain) {
  // The game plays every effect at its own pitch, so other pitches are played unchanged.
  if (pitch != 1.0f && !pitchNoted_) {
    pitchNoted_ = true;
    log("audio: pitch %g is played as 1", static_cast<double>(pitch));
  }
  Mix_Chunk* c = chunk(file);
  if (!c) return;
  int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (channel < 0) {
    // Every channel busy: open more and try once again.
    int n = Mix_AllocateChannels(static_cast<int>(channelIds_.size()) * 2);
    channelIds_.resize(static_cast<std::size_t>(n), 0);
    channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) return;
  }
  channelIds_[static_cast<std::size_t>(channel)] = id;
  Mix_Volume(channel, mixLevel(gain, MIX_MAX_VOLUME));
  float p = std::clamp(std::isnan(pan) ? 0.0f : pan, -1.0f, 1.0f);
  Mix_SetPanning(channel, static_cast<Uint8>(mixLevel(p > 0 ? 1 - p : 1, 255)),
                 static_cast<Uint8>(mixLevel(p < 0 ? 1 + p : 1, 255)));
}

int SdlAudio::effectChannel(unsigned id) const {
  if (id == 0) return -1;
  for (std::size_t ch = 0; ch < channelIds_.size(); ++ch)
    if (channelIds_[ch] == id) return static_cast<int>(ch);
  return -1;
}

bool SdlAudio::effectPlaying(unsigned id) const {
  int ch = effectChannel(id);
  return ch >= 0 && Mix_Playing(ch);
}

void SdlAudio::stopEffect(unsigned id) {
  int ch = effectChannel(id);
  if (ch >= 0) Mix_HaltChannel(ch);
}

void SdlAudio::pauseEffect(unsigned id) {
  // SDL_mixer marks a held channel with the tick count, so a pause in the first millisecond
  // after SDL starts does not hold; an app never leaves that soon.
  int ch = effectChannel(id);
  if (ch >= 0) Mix_Pause(ch);
}

void SdlAudio::resumeEffect(unsigned id) {
  int ch = effectChannel(id);
  if (ch >= 0) Mix_Resume(ch);
}

void SdlAudio::stopAllEffects() {
  Mix_HaltChannel(-1);
}

bool installSdlAudio() {
  std::string error;
  std::unique_ptr<SdlAudio> audio = SdlAudio::open(&error);
  if (!audio) {
    log("no sound device: the game runs without sound (%s)", error.c_str());
    Audio::shared().setBackend(nullptr);
    return false;
  }
  Audio::shared().setBackend(std::move(audio));
  return true;
}

}  // namespace eng
