/*
 * Keeps two things for each audio call: an entry in calls_, and a small model of what a device
 * would be doing, made of the music name, its playing flag and volume, the loops started and the
 * loops held. The overrides log the call and update the model, while the queries read one or the
 * other. Clearing the log leaves the model as it was.
 */
#include "audio/recording/recording_audio.h"

#include <algorithm>

namespace eng {

void RecordingAudio::preloadMusic(const std::string& file) {
  calls_.push_back({AudioCall::Preload, file});
}

void RecordingAudio::playMusic(const std::string& file, bool loop) {
  calls_.push_back({AudioCall::Play, file, loop});
  music_ = file;
  playing_ = true;
}

void RecordingAudio::pauseMusic() {
  calls_.push_back({AudioCall::Pause, {}});
  playing_ = false;
}

void RecordingAudio::resumeMusic() {
  calls_.push_back({AudioCall::Resume, {}});
  // Resuming before any music was played stays not playing; after a play and a pause the kept name
  // turns it on again.
  playing_ = !music_.empty();
}

void RecordingAudio::setMusicVolume(float volume) {
  AudioCall c{AudioCall::Volume, {}};
  c.volume = volume;
  calls_.push_back(c);
  volume_ = volume;
}

void RecordingAudio::playEffect(unsigned id, const std::string& file, bool loop, float pitch,
                                float pan, float gain) {
  // The 0 fills the volume field, so that id lands in its own.
  calls_.push_back({AudioCall::Effect, file, loop, pitch, pan, gain, 0, id});
  if (loop) looping_.push_back(id);
}

void RecordingAudio::stopEffect(unsigned id) {
  AudioCall c{AudioCall::Stop, {}};
  c.id = id;
  calls_.push_back(c);
  std::erase(looping_, id);
  std::erase(paused_, id);
}

void RecordingAudio::stopAllEffects() {
  calls_.push_back({AudioCall::StopAll, {}});
  looping_.clear();
  paused_.clear();
}

void RecordingAudio::pauseEffect(unsigned id) {
  AudioCall c{AudioCall::PauseEffect, {}};
  c.id = id;
  calls_.push_back(c);
  // Keeps paused_ a subset of looping_ without duplicates: pausing a one-shot, or a loop already
  // held, is logged but changes nothing here.
  if (std::count(looping_.begin(), looping_.end(), id) &&
      !std::count(paused_.begin(), paused_.end(), id))
    paused_.push_back(id);
}

void RecordingAudio::resumeEffect(unsigned id) {
  AudioCall c{AudioCall::ResumeEffect, {}};
  c.id = id;
  calls_.push_back(c);
  std::erase(paused_, id);
}

std::vector<unsigned> RecordingAudio::soundingLoops() const {
  std::vector<unsigned> out;
  for (unsigned id : looping_)
    if (!std::count(paused_.begin(), paused_.end(), id)) out.push_back(id);
  return out;
}

std::vector<std::string> RecordingAudio::effectFiles() const {
  std::vector<std::string> out;
  for (const auto& c : calls_)
    if (c.kind == AudioCall::Effect) out.push_back(c.file);
  return out;
}

RecordingAudio& installRecordingAudio() {
  auto rec = std::make_unique<RecordingAudio>();
  // Taken before the move, which leaves rec null.
  RecordingAudio& ref = *rec;
  Audio::shared().setBackend(std::move(rec));
  return ref;
}

}  // namespace eng
