/*
 * Turns lists of steps, timed in beats, into one interleaved stereo loop. The tempo fixed at
 * construction converts beats to seconds; AddPart creates a mono track as long as the loop, and
 * Play and Drum write into the track they are given. MixStereo reads what the tracks hold at that
 * moment, so it has to come after the parts have been played.
 */
#include "art/MusicSequencer.h"

#include <cmath>
#include <numbers>

namespace nk::art {

namespace {

float Velocity(char mark) {
  switch (mark) {
    case 'X': return 1.0f;
    case 'x': return 0.7f;
    case 'o': return 0.35f;
    default: return 0.0f;
  }
}

}  // namespace

MusicSequencer::MusicSequencer(float bpm, int beatsPerBar, int bars)
    : secondsPerBeat_(60.0f / bpm), beatsPerBar_(beatsPerBar), bars_(bars) {}

Synth& MusicSequencer::AddPart(float pan) {
  // Pushing to the back of a deque leaves references to its existing elements valid; a vector
  // could move them.
  parts_.push_back(Part{Synth(loopSeconds(), true), pan});
  return parts_.back().track;
}

void MusicSequencer::Play(Synth& part, const Note& voice, const std::vector<MusicStep>& steps) const {
  for (const MusicStep& step : steps) {
    Note note = voice;
    note.start = Seconds(step.beat);
    note.hold = Seconds(step.beats);
    // The bend is kept as a ratio so it follows the pitch: a voice going from 100 to 50 Hz gives
    // 0.5, and a step at 440 Hz then ends at 220. Zero leaves freqEnd at zero.
    const float bend = voice.freqEnd > 0.0f ? voice.freqEnd / voice.freq : 0.0f;
    note.freq = Synth::Hz(step.pitch);
    note.freqEnd = bend * note.freq;
    note.gain = voice.gain * step.velocity;
    part.Play(note);
  }
}

void MusicSequencer::Play(Synth& part, const Pluck& voice, const std::vector<MusicStep>& steps) const {
  for (const MusicStep& step : steps) {
    Pluck pluck = voice;
    pluck.start = Seconds(step.beat);
    pluck.freq = Synth::Hz(step.pitch);
    pluck.gain = voice.gain * step.velocity;
    // Steps a quarter beat or more apart get different seeds, such as +6 for beat 1.5.
    pluck.seed = voice.seed + static_cast<std::uint32_t>(step.beat * 4.0f);
    part.Play(pluck);
  }
}

void MusicSequencer::Drum(Synth& part, DrumHit hit, const std::vector<std::string_view>& bars, float gain) const {
  for (int bar = 0; bar < bars_; ++bar) {
    // The modulo repeats a short pattern, so the list needs at least one string.
    const std::string_view line = bars[static_cast<std::size_t>(bar) % bars.size()];
    // Eight characters in a four-beat bar last half a beat each.
    const float stepBeats = static_cast<float>(beatsPerBar_) / static_cast<float>(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
      const float velocity = Velocity(line[i]);
      const float beat = static_cast<float>(bar * beatsPerBar_) + static_cast<float>(i) * stepBeats;
      if (velocity > 0.0f) hit(part, Seconds(beat), gain * velocity);
    }
  }
}

std::vector<float> MusicSequencer::MixStereo() const {
  // All tracks were built with the same loop length, so the first one's size serves for the rest.
  const std::size_t frames = parts_.empty() ? 0 : parts_.front().track.samples().size();
  std::vector<float> stereo(2 * frames, 0.0f);
  for (const Part& part : parts_) {
    // Pan -1 gives angle 0, left only; pan 0 gives 45 degrees, about 0.707 on both sides.
    const float angle = (part.pan + 1.0f) * std::numbers::pi_v<float> / 4.0f;
    const float left = std::cos(angle), right = std::sin(angle);
    const std::vector<float>& mono = part.track.samples();
    for (std::size_t f = 0; f < frames; ++f) {
      stereo[2 * f] += left * mono[f];
      stereo[2 * f + 1] += right * mono[f];
    }
  }
  return stereo;
}

}  // namespace nk::art
