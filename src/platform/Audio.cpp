/*
 * Keeps the sound settings shared by the whole program and a bounded log of started clips. The
 * volume is stored here and passed on when it changes or when a backend is attached, so it may be
 * set before there is one.
 */
#include "platform/Audio.h"

#include "platform/Math.h"

namespace nk {

Audio::State& Audio::state() {
  static State s;
  return s;
}

void Audio::SetVolume(float volume) {
  State& s = state();
  s.volume = math::Clamp01(volume);
  if (s.backend != nullptr) s.backend->SetVolume(s.volume);
}

float Audio::volume() { return state().volume; }

void Audio::SetClipLength(const std::string& clip, float seconds) { state().clipLengths[clip] = seconds; }

float Audio::clipLength(const std::string& clip) {
  const auto& lengths = state().clipLengths;
  const auto found = lengths.find(clip);
  return found != lengths.end() ? found->second : kDefaultClipLength;
}

const std::vector<std::string>& Audio::StartedSince() {
  State& s = state();
  s.listed.clear();
  for (size_t i = 0; i < s.count; ++i) s.listed.push_back(s.started[(s.oldest + i) % State::kKept]);
  return s.listed;
}

std::vector<std::string> Audio::TakeStarted() {
  // The copy is needed because StartedSince returns a list that its next call overwrites.
  std::vector<std::string> taken = StartedSince();
  state().count = 0;
  return taken;
}

void Audio::SetBackend(AudioBackend* backend) {
  State& s = state();
  s.backend = backend;
  if (backend != nullptr) backend->SetVolume(s.volume);
}

AudioBackend* Audio::backend() { return state().backend; }

void Audio::Reset() {
  State& s = state();
  // Clip lengths, the backend and the source id counter survive a reset.
  s.count = 0;
  SetVolume(1.0f);
}

void Audio::RecordStart(const std::string& clip) {
  // Only the automation reads the log; in the window nobody empties it, so it keeps the latest.
  State& s = state();
  // When full, oldest moves from 0 to 1 and the new clip lands in slot 0, just given up.
  if (s.count == State::kKept) {
    s.oldest = (s.oldest + 1) % State::kKept;
    s.count -= 1;
  }
  s.started[(s.oldest + s.count) % State::kKept].assign(clip);
  s.count += 1;
}

int Audio::NextSourceId() { return state().nextSourceId++; }

}  // namespace nk
