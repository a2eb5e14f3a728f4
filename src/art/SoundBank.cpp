/*
 * Two tables pair each clip id with the function that synthesises it, and building a bank runs
 * them all, cues first. The float samples then take one of two mastering paths into 16-bit clips:
 * cues are trimmed, faded and scaled, while loops are rotated and scaled but not faded, as a fade
 * would dip at every repeat. Afterwards the bank only hands out its clips. PublishLengths is a
 * separate call, so a bank can also be built just to read its samples.
 */
#include "art/SoundBank.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "art/MusicLoops.h"
#include "art/SoundBattleCues.h"
#include "art/SoundBuildingCues.h"
#include "art/SoundInterfaceCues.h"
#include "art/SoundPlacementCues.h"
#include "platform/Audio.h"

namespace nk::art {

namespace {

struct CueRecipe {
  const char* id;
  Synth (*render)();
};

struct LoopRecipe {
  const char* id;
  std::vector<float> (*render)();
};

// The order here is the order of Ids() and clips(). Ids must stay unique, as Find stops at the
// first match, and two are easy to mix up: Building_Upgrade is the button press, Upgrade the
// building going up.
constexpr CueRecipe kCues[] = {
    {"Castle_build", &SoundPlacementCues::Castle},
    {"BalistaTower_build", &SoundPlacementCues::BalistaTower},
    {"Barrack_build", &SoundPlacementCues::Barrack},
    {"Building_Destroyed", &SoundBuildingCues::Destroyed},
    {"Building_Repaired", &SoundBuildingCues::Repaired},
    {"Building_Upgrade", &SoundInterfaceCues::UpgradeButton},
    {"Buy_material", &SoundInterfaceCues::BuyMaterial},
    {"CannonTower_build", &SoundPlacementCues::CannonTower},
    {"Crystalmine_build", &SoundPlacementCues::CrystalMine},
    {"Default_Click", &SoundInterfaceCues::Click},
    {"Defeat", &SoundBattleCues::Defeat},
    {"GreatHall_build", &SoundPlacementCues::GreatHall},
    {"LumberMill_build", &SoundPlacementCues::LumberMill},
    {"Melee_unit_create", &SoundBattleCues::SoldierOut},
    {"Night_Start", &SoundBattleCues::NightStart},
    {"Player_fire_arrow", &SoundBattleCues::Arrow},
    {"ToolTip_Popup", &SoundInterfaceCues::Popup},
    {"Upgrade", &SoundBuildingCues::Upgraded},
    {"Victory_Day_Finished", &SoundBattleCues::NightCleared},
    {"WizardTower_build", &SoundPlacementCues::WizardTower},
    {"Zombie_Death", &SoundBattleCues::ZombieDeath},
    // Our own quiet cues of the fight, started by the towers and the zombies themselves.
    {"Tower_shot", &SoundBattleCues::TowerShot},
    {"Zombie_hit", &SoundBattleCues::ZombieHit},
};

constexpr LoopRecipe kLoops[] = {
    {"music", &MusicLoops::Day},
    {"musicNight", &MusicLoops::Night},
};

constexpr float kFadeInSeconds = 0.002f;
constexpr float kFadeOutSeconds = 0.010f;
// A cue ends where it has faded 60 dB below its peak: the rest is inaudible and only keeps a voice busy.
constexpr float kSilenceRatio = 0.001f;
// A loop starts on its quietest frame within this window, so its very first play does not click.
constexpr float kLoopStartWindow = 0.005f;

// Scales a peak to a level in dB: at -3 the target is 0.708, so a peak of 0.5 gives a gain of
// 1.416. A silent clip gets 0, which avoids dividing by zero.
float Gain(float targetDb, float peak) { return peak > 0.0f ? std::pow(10.0f, targetDb / 20.0f) / peak : 0.0f; }

float Peak(const std::vector<float>& samples) {
  float peak = 0.0f;
  for (float v : samples) peak = std::max(peak, std::abs(v));
  return peak;
}

SoundClip Quantised(std::string id, int channels, const std::vector<float>& samples, float gain) {
  SoundClip clip{.id = std::move(id), .channels = channels};
  clip.samples.reserve(samples.size());
  for (float v : samples) clip.samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(v * gain, -1.0f, 1.0f) * 32767.0f)));
  return clip;
}

// Walks back from the end, so quiet gaps inside a cue survive. An all-zero cue keeps its full
// length, as nothing lies below a threshold of 0; an empty one counts as 1, and resizing gives it
// a single zero sample.
std::size_t AudibleLength(const std::vector<float>& samples, float peak) {
  std::size_t end = samples.size();
  while (end > 0 && std::abs(samples[end - 1]) < peak * kSilenceRatio) --end;
  return std::max<std::size_t>(end, 1);
}

// Samples are interleaved left, right, so frame f sits at 2f and 2f + 1. Ties keep the earliest
// frame, and an empty loop gives 0.
std::size_t QuietestFrame(const std::vector<float>& stereo) {
  const auto window = std::min(static_cast<std::size_t>(kLoopStartWindow * Synth::kRate), stereo.size() / 2);
  std::size_t best = 0;
  for (std::size_t f = 1; f < window; ++f)
    if (std::abs(stereo[2 * f]) + std::abs(stereo[2 * f + 1]) < std::abs(stereo[2 * best]) + std::abs(stereo[2 * best + 1]))
      best = f;
  return best;
}

}  // namespace

const std::vector<std::string>& SoundBank::Ids() {
  static const std::vector<std::string> ids = [] {
    std::vector<std::string> all;
    for (const CueRecipe& cue : kCues) all.emplace_back(cue.id);
    for (const LoopRecipe& loop : kLoops) all.emplace_back(loop.id);
    return all;
  }();
  return ids;
}

SoundBank::SoundBank() {
  clips_.reserve(Ids().size());
  for (const CueRecipe& cue : kCues) clips_.push_back(MasterCue(cue.id, cue.render()));
  for (const LoopRecipe& loop : kLoops) clips_.push_back(MasterLoop(loop.id, loop.render()));
}

const SoundClip* SoundBank::Find(std::string_view id) const {
  const auto it = std::find_if(clips_.begin(), clips_.end(), [id](const SoundClip& c) { return c.id == id; });
  return it == clips_.end() ? nullptr : &*it;
}

const SoundClip& SoundBank::Get(std::string_view id) const {
  const SoundClip* clip = Find(id);
  assert(clip && "not a clip of the sound bank");
  return *clip;
}

void SoundBank::PublishLengths() const {
  for (const SoundClip& clip : clips_) Audio::SetClipLength(clip.id, clip.seconds());
}

SoundClip SoundBank::MasterCue(std::string id, const Synth& track) {
  std::vector<float> cue = track.samples();
  cue.resize(AudibleLength(cue, Peak(cue)));
  const auto fadeIn = static_cast<float>(kFadeInSeconds * Synth::kRate);
  const auto fadeOut = static_cast<float>(kFadeOutSeconds * Synth::kRate);
  for (std::size_t i = 0; i < cue.size(); ++i) {
    const float head = std::min(1.0f, static_cast<float>(i) / fadeIn);
    const float tail = std::min(1.0f, static_cast<float>(cue.size() - 1 - i) / fadeOut);
    cue[i] *= head * tail;
  }
  // The peak is measured again after the fades, which may have lowered it, so the level still
  // comes out right.
  return Quantised(std::move(id), 1, cue, Gain(kCuePeakDb, Peak(cue)));
}

SoundClip SoundBank::MasterLoop(std::string id, std::vector<float> stereo) {
  const float gain = Gain(kMusicPeakDb, Peak(stereo));
  // Rotating by whole frames keeps left and right in place: frame 3 means 6 samples. Nothing is
  // cut, so the loop keeps its length and the old join moves inside the clip.
  std::rotate(stereo.begin(), stereo.begin() + static_cast<std::ptrdiff_t>(2 * QuietestFrame(stereo)), stereo.end());
  SoundClip clip = Quantised(std::move(id), 2, stereo, gain);
  clip.loop = true;
  return clip;
}

}  // namespace nk::art
