/*
 * Keeps one audio source per cue and lets code start or stop a cue without holding the manager.
 * Cues() pairs each clip name with a member pointer; Build uses the table to create the sources
 * and fill the fields, and Find to look one up by name. PlayCue and StopCue go through SourceOf,
 * which reads the field from the shared instance, so they do nothing while there is no holder.
 */
#include "core/SoundManager.h"

#include "core/GameManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace nk {

const std::array<SoundManager::CueField, 23>& SoundManager::Cues() {
  // A new cue needs a field, a row here and a larger array size. A row too many fails to compile,
  // but a row too few leaves a null member pointer at the end, which Build would then dereference.
  static const std::array<CueField, 23> kCues = {{
      {"Castle_build", &SoundManager::Castle_build},
      {"BalistaTower_build", &SoundManager::BalistaTower_build},
      {"Barrack_build", &SoundManager::Barrack_build},
      {"Building_Destroyed", &SoundManager::Building_Destroyed},
      {"Building_Repaired", &SoundManager::Building_Repaired},
      {"Building_Upgrade", &SoundManager::Building_Upgrade},
      {"Buy_material", &SoundManager::Buy_material},
      {"CannonTower_build", &SoundManager::CannonTower_build},
      {"Crystalmine_build", &SoundManager::Crystalmine_build},
      {"Default_Click", &SoundManager::Default_Click},
      {"Defeat", &SoundManager::Defeat},
      {"GreatHall_build", &SoundManager::GreatHall_build},
      {"LumberMill_build", &SoundManager::LumberMill_build},
      {"Melee_unit_create", &SoundManager::Melee_unit_create},
      {"Night_Start", &SoundManager::Night_Start},
      {"Player_fire_arrow", &SoundManager::Player_fire_arrow},
      {"ToolTip_Popup", &SoundManager::ToolTip_Popup},
      {"Upgrade", &SoundManager::Upgrade},
      {"Victory_Day_Finished", &SoundManager::Victory_Day_Finished},
      {"WizardTower_build", &SoundManager::WizardTower_build},
      {"Zombie_Death", &SoundManager::Zombie_Death},
      {"music", &SoundManager::music},
      {"musicNight", &SoundManager::musicNight},
  }};
  return kCues;
}

SoundManager& SoundManager::Build(Scene& scene) {
  GameObject& holder = scene.CreateObject("SoundManager");
  SoundManager& manager = holder.AddComponent<SoundManager>();
  for (const CueField& cue : Cues()) {
    AudioSource& source = holder.AddComponent<AudioSource>();
    source.clip = std::string(cue.name);
    manager.*cue.field = &source;
  }
  return manager;
}

void SoundManager::OnCreate() {
  // The first holder serves every later scene; a copy placed in another scene steps aside so the
  // music playing on the first one carries on.
  if (instance == nullptr) {
    instance = this;
  } else if (instance != this) {
    scene().Destroy(&gameObject());
  }
  gameObject().DontDestroyOnLoad();
}

void SoundManager::OnDestroy() {
  // A copy that stepped aside is destroyed too, and it must not clear the pointer to the holder
  // still serving.
  if (instance == this) instance = nullptr;
}

void SoundManager::PlaySound(AudioSource* source) {
  if (GameManager::soundEnabled && source != nullptr) source->Play();
}

AudioSource* SoundManager::SourceOf(Cue cue) { return instance != nullptr ? (instance->*cue).Get() : nullptr; }

void SoundManager::PlayCue(Cue cue) {
  // Starts the source directly, without the soundEnabled test that PlaySound makes.
  if (AudioSource* source = SourceOf(cue)) source->Play();
}

void SoundManager::StopCue(Cue cue) {
  if (AudioSource* source = SourceOf(cue)) source->Stop();
}

AudioSource* SoundManager::Find(std::string_view cue) const {
  for (const CueField& entry : Cues()) {
    if (entry.name == cue) return (this->*entry.field).Get();
  }
  return nullptr;
}

}  // namespace nk
