#pragma once
// The sound cue holder: one audio source per game event and the day and night music. One holder
// serves the whole application: the first one created survives scene loads, and the copies
// placed in later scenes remove themselves. Parts start a cue by its field:
//   SoundManager::PlayCue(&SoundManager::Castle_build);
#include <array>
#include <string_view>

#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace nk {

class Scene;

class SoundManager : public Behaviour<SoundManager> {
 public:
  static inline SoundManager* instance = nullptr;

  Ref<AudioSource> Castle_build;
  Ref<AudioSource> BalistaTower_build;
  Ref<AudioSource> Barrack_build;
  Ref<AudioSource> Building_Destroyed;
  Ref<AudioSource> Building_Repaired;
  Ref<AudioSource> Building_Upgrade;
  Ref<AudioSource> Buy_material;
  Ref<AudioSource> CannonTower_build;
  Ref<AudioSource> Crystalmine_build;
  Ref<AudioSource> Default_Click;
  Ref<AudioSource> Defeat;
  Ref<AudioSource> GreatHall_build;
  Ref<AudioSource> LumberMill_build;
  Ref<AudioSource> Melee_unit_create;
  Ref<AudioSource> Night_Start;
  Ref<AudioSource> Player_fire_arrow;
  Ref<AudioSource> ToolTip_Popup;
  Ref<AudioSource> Upgrade;
  Ref<AudioSource> Victory_Day_Finished;
  Ref<AudioSource> WizardTower_build;
  Ref<AudioSource> Zombie_Death;
  Ref<AudioSource> music;
  Ref<AudioSource> musicNight;

  // Every source field in declaration order, with the clip name it plays.
  struct CueField {
    std::string_view name;
    Ref<AudioSource> SoundManager::*field;
  };
  static const std::array<CueField, 23>& Cues();

  // A holder object with one source per cue, each playing the clip of its name.
  static SoundManager& Build(Scene& scene);

  void OnCreate() override;
  void OnDestroy() override;

  // Starts `source` only while GameManager::soundEnabled is set (never, in this game).
  void PlaySound(AudioSource* source);
  // A cue field of the application's holder: its source, or nullptr while there is no holder.
  using Cue = Ref<AudioSource> SoundManager::*;
  static AudioSource* SourceOf(Cue cue);
  static void PlayCue(Cue cue);
  static void StopCue(Cue cue);
  // The source of that cue name, or nullptr.
  AudioSource* Find(std::string_view cue) const;
};

}  // namespace nk
