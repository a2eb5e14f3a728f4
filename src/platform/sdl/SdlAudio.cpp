/*
 * Plays clips through SDL_mixer, giving a source a channel at its first play and keeping it there
 * between plays. Convert stores a clip's samples in the device's format; Play then silences the
 * source's voice, picks the whole clip or a part of it and starts that on the voice's channel. The
 * mixer's chunks point into buffers held in clips_ and voices_, so a buffer must stay unchanged
 * while its chunk is in use. If no device opened, open_ stays false and calls do nothing.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Math.h"

namespace nk::sdl {

namespace {
constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;  // ~23 ms: short enough that a shot and its sound agree
constexpr int kChannelBlock = 16;
constexpr int kMaxChannels = 64;

// Maps 0..1 to the mixer's 0..128, so 0.5 becomes 64; values outside are clamped.
int MixerLevel(float volume) { return static_cast<int>(std::lround(math::Clamp01(volume) * MIX_MAX_VOLUME)); }
}  // namespace

SdlAudio::SdlAudio(const std::vector<PcmClip>& clips) {
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
    Log::Warn("no audio device ({}); the game plays silently", Mix_GetError());
    return;
  }
  open_ = true;
  // Convert and PartialChunk work from the format read back here, so this must come before Add.
  Mix_QuerySpec(&frequency_, &format_, &channels_);
  bytesPerFrame_ = channels_ * static_cast<int>(SDL_AUDIO_BITSIZE(format_) / 8);
  Add(clips);
  SetVolume(Audio::volume());
}

void SdlAudio::Add(const std::vector<PcmClip>& clips) {
  if (!open_) return;
  for (const PcmClip& clip : clips) Convert(clip);
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  // Playback stops first, then the chunks go, and the device closes last, as the chunks must not
  // be freed while they sound.
  Mix_HaltChannel(-1);
  for (auto& [id, voice] : voices_) Silence(voice);
  for (auto& [id, clip] : clips_) Mix_FreeChunk(clip.chunk);
  Mix_CloseAudio();
}

void SdlAudio::Convert(const PcmClip& clip) {
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels), clip.sampleRate, format_,
                        static_cast<Uint8>(channels_), frequency_) < 0) {
    Log::Warn("cannot convert sound {}: {}", clip.id, SDL_GetError());
    return;
  }
  Clip& out = clips_[clip.id];
  cvt.len = static_cast<int>(clip.samples.size() * sizeof(std::int16_t));
  // SDL converts in place, so the buffer needs len_mult times the source's size while it works.
  out.pcm.resize(static_cast<size_t>(cvt.len) * static_cast<size_t>(cvt.len_mult));
  std::copy_n(reinterpret_cast<const Uint8*>(clip.samples.data()), cvt.len, out.pcm.data());
  cvt.buf = out.pcm.data();
  if (cvt.needed != 0) SDL_ConvertAudio(&cvt);
  // Without a conversion SDL sets no len_cvt, and the copied length is already right.
  out.pcm.resize(static_cast<size_t>(cvt.needed != 0 ? cvt.len_cvt : cvt.len));
  out.pcm.shrink_to_fit();  // the conversion's room to work in may be several times the result
  // The chunk points at these bytes without copying them, so it is made after the last resize.
  out.chunk = Mix_QuickLoad_RAW(out.pcm.data(), static_cast<Uint32>(out.pcm.size()));
}

SdlAudio::Voice& SdlAudio::VoiceOf(int sourceId) {
  if (const auto it = voices_.find(sourceId); it != voices_.end()) return it->second;
  Voice voice;
  voice.channel = FreeChannel();
  // The reference stays good when more voices are added, as an unordered_map does not move its
  // elements.
  return voices_.emplace(sourceId, std::move(voice)).first->second;
}

// Sources come and go with the objects that carry them; once every channel has been handed out,
// a new source takes over the channel of one that has fallen silent.
int SdlAudio::FreeChannel() {
  // Channels are added in blocks: with 16 in use, the 17th source raises the count to 32 and gets
  // channel 16.
  if (channelCount_ < kMaxChannels && handedOut_ >= channelCount_) {
    channelCount_ = std::min(kMaxChannels, channelCount_ + kChannelBlock);
    Mix_AllocateChannels(channelCount_);
  }
  if (handedOut_ < channelCount_) return handedOut_++;
  for (auto it = voices_.begin(); it != voices_.end(); ++it) {
    if (Mix_Playing(it->second.channel) != 0) continue;
    // Read before the erase, which destroys the voice.
    const int channel = it->second.channel;
    Silence(it->second);
    voices_.erase(it);
    return channel;
  }
  // Every channel sounds at once: the new source shares the first one.
  return 0;
}

// Halts before freeing, so the mixer is not left reading a chunk or buffer that is gone. The voice
// keeps its channel for the next play.
void SdlAudio::Silence(Voice& voice) {
  Mix_HaltChannel(voice.channel);
  if (voice.partial != nullptr) Mix_FreeChunk(voice.partial);
  voice.partial = nullptr;
  voice.turned.clear();
}

// Null means the start lies past the end of a clip that does not loop. The clip's own chunk is
// returned without being put in `partial`, so Silence never frees it.
Mix_Chunk* SdlAudio::PartialChunk(Voice& voice, Clip& clip, bool loop, float startAt) {
  const size_t frames = clip.pcm.size() / static_cast<size_t>(bytesPerFrame_);
  const auto startFrame = static_cast<size_t>(static_cast<double>(startAt) * frequency_);
  if (startFrame == 0 || frames == 0) return clip.chunk;
  if (startFrame >= frames && !loop) return nullptr;  // already over
  // Cut on a whole frame, or the channels would swap or samples split. A one-second loop at 44100
  // Hz started at 2.25 s begins at frame 99225 % 44100 = 11025.
  const size_t offset = (startFrame % frames) * static_cast<size_t>(bytesPerFrame_);
  if (loop) {
    voice.turned.assign(clip.pcm.begin() + static_cast<std::ptrdiff_t>(offset), clip.pcm.end());
    voice.turned.insert(voice.turned.end(), clip.pcm.begin(), clip.pcm.begin() + static_cast<std::ptrdiff_t>(offset));
    voice.partial = Mix_QuickLoad_RAW(voice.turned.data(), static_cast<Uint32>(voice.turned.size()));
  } else {
    voice.partial = Mix_QuickLoad_RAW(clip.pcm.data() + offset, static_cast<Uint32>(clip.pcm.size() - offset));
  }
  return voice.partial;
}

void SdlAudio::Play(int sourceId, const std::string& clipId, bool loop, float volume, float startAt) {
  if (!open_) return;
  const auto it = clips_.find(clipId);
  if (it == clips_.end()) {
    Log::Warn("no sound \"{}\"", clipId);
    return;
  }
  Voice& voice = VoiceOf(sourceId);
  // Must come before PartialChunk, which overwrites `partial` and `turned`. It also means a source
  // falls silent even when there is nothing left to play.
  Silence(voice);
  Mix_Chunk* chunk = PartialChunk(voice, it->second, loop, startAt);
  if (chunk == nullptr) return;
  Mix_Volume(voice.channel, MixerLevel(volume));
  Mix_PlayChannel(voice.channel, chunk, loop ? -1 : 0);
}

void SdlAudio::Stop(int sourceId) {
  if (!open_) return;
  if (const auto it = voices_.find(sourceId); it != voices_.end()) Silence(it->second);
}

void SdlAudio::SetVolume(float volume) {
  if (open_) Mix_MasterVolume(MixerLevel(volume));
}

bool SdlAudio::Playing(int sourceId) const {
  const auto it = voices_.find(sourceId);
  return open_ && it != voices_.end() && Mix_Playing(it->second.channel) != 0;
}

}  // namespace nk::sdl
