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

const std::vector<std::string>& Audio::StartedSince() { return state().started; }

std::vector<std::string> Audio::TakeStarted() {
  std::vector<std::string> taken;
  taken.swap(state().started);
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
  s.started.clear();
  SetVolume(1.0f);
}

void Audio::RecordStart(const std::string& clip) {
  // Only the automation reads the log; in the window nobody empties it, so it keeps the latest.
  constexpr size_t kKept = 256;
  auto& started = state().started;
  if (started.size() >= kKept) started.erase(started.begin(), started.begin() + kKept / 2);
  started.push_back(clip);
}

int Audio::NextSourceId() { return state().nextSourceId++; }

}  // namespace nk
