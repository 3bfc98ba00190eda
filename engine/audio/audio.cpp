/*
 * Passes music and effect calls to a replaceable backend, with RecordingAudio standing in when
 * none is given. It numbers the effects and remembers which loops were started and which of them
 * are held, so loops can be paused, resumed or stopped as a group. Held ids are a subset of the
 * loop ids, so stopping clears both.
 */
#include "audio/audio.h"

#include "audio/recording/recording_audio.h"
#include "base/log.h"
#include "resources/file_locations.h"

namespace eng {

Audio& Audio::shared() {
  static Audio audio;
  return audio;
}

Audio::Audio() : backend_(std::make_unique<RecordingAudio>()) {}

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
  backend_.reset();  // the old device closes before a new one opens
  backend_ = backend ? std::move(backend) : std::make_unique<RecordingAudio>();
  // Numbering restarts, so an id kept from the old backend may name a different effect.
  nextId_ = 1;
  reported_.clear();
  loops_.clear();
  paused_.clear();
}

void Audio::checkFile(const std::string& file) {
  // Warns once per missing name; playback is still passed on.
  if (reported_.count(file)) return;
  std::string path = assetPath(file);
  if (fileExists(path)) return;
  reported_.insert(file);
  warn("sound file %s not found (%s)", file.c_str(), path.c_str());
}

void Audio::preload(std::string_view file) {
  std::string f(file);
  checkFile(f);
  backend_->preloadMusic(f);
}

void Audio::play(std::string_view file, bool loop) {
  std::string f(file);
  trace("music play %s loop=%d", f.c_str(), loop ? 1 : 0);
  checkFile(f);
  backend_->playMusic(f, loop);
}

void Audio::pause() {
  trace("music pause");
  backend_->pauseMusic();
}

void Audio::resume() {
  trace("music resume");
  backend_->resumeMusic();
}

void Audio::setVolume(float volume) {
  trace("music volume %g", static_cast<double>(volume));
  backend_->setMusicVolume(volume);
}

bool Audio::isPlaying() const {
  return backend_->isMusicPlaying();
}

unsigned Audio::playEffect(std::string_view file, bool loop, float pitch, float pan, float gain) {
  std::string f(file);
  unsigned id = nextId_++;
  trace("sound effect %s loop=%d id=%u", f.c_str(), loop ? 1 : 0, id);
  checkFile(f);
  backend_->playEffect(id, f, loop, pitch, pan, gain);
  // One-shot effects are not tracked, so the group calls leave them alone.
  if (loop) loops_.insert(id);
  return id;
}

void Audio::stopEffect(unsigned id) {
  trace("sound stop %u", id);
  loops_.erase(id);
  paused_.erase(id);
  backend_->stopEffect(id);
}

void Audio::stopAllEffects() {
  loops_.clear();
  paused_.clear();
  backend_->stopAllEffects();
}

void Audio::stopLoopingEffects() {
  std::set<unsigned> loops;
  // stopEffect erases from loops_, which would invalidate the iterator of a loop running over it.
  loops.swap(loops_);
  for (unsigned id : loops) stopEffect(id);
}

void Audio::pauseLoopingEffects() {
  for (unsigned id : loops_) {
    if (!paused_.insert(id).second) continue;  // held already
    trace("sound pause %u", id);
    backend_->pauseEffect(id);
  }
}

void Audio::resumeLoopingEffects() {
  std::set<unsigned> held;
  // Emptied first, so a second resume does nothing.
  held.swap(paused_);
  for (unsigned id : held) {
    trace("sound resume %u", id);
    backend_->resumeEffect(id);
  }
}

}  // namespace eng
