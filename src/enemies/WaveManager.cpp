#include "enemies/WaveManager.h"

#include <string>

#include "core/HandleParts.h"
#include "core/MessageColors.h"
#include "core/MessageHandler.h"
#include "core/SoundManager.h"
#include "enemies/EnemySpawner.h"
#include "progression/Tutorial.h"
#include "world/DayNightManager.h"

namespace nk {

namespace {

AudioSource* Cue(Ref<AudioSource> SoundManager::*cue) {
  return SoundManager::instance != nullptr ? (SoundManager::instance->*cue).Get() : nullptr;
}

void Play(Ref<AudioSource> SoundManager::*cue) {
  if (AudioSource* source = Cue(cue)) source->Play();
}

void Stop(Ref<AudioSource> SoundManager::*cue) {
  if (AudioSource* source = Cue(cue)) source->Stop();
}

}  // namespace

void WaveManager::OnCreate() { _instance = this; }

void WaveManager::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void WaveManager::StartWave() {
  Stop(&SoundManager::music);
  Play(&SoundManager::Night_Start);
  Play(&SoundManager::musicNight);
  const DayNightManager* clock = DayNightManager::_instance;
  if (clock != nullptr && clock->dayNum == 1 && Tutorial::_instance != nullptr) Tutorial::_instance->StartNightTutorial();
  if (EnemySpawner::_instance != nullptr) EnemySpawner::_instance->StartWave();
}

Routine WaveManager::Victory() {
  const int day = DayNightManager::_instance != nullptr ? DayNightManager::_instance->dayNum : 0;
  if (MessageHandler::_instance != nullptr) {
    MessageHandler::_instance->ShowMessage("Day " + std::to_string(day) + " completed", kMessageSeconds,
                                           message_colors::kGreen);
  }
  SetObjectShown(victoryWindow, true);
  Stop(&SoundManager::musicNight);
  Play(&SoundManager::Victory_Day_Finished);
  // The day music comes in with the fanfare: its delay is the fanfare's play position, 0 just now.
  if (AudioSource* music = Cue(&SoundManager::music)) {
    const AudioSource* fanfare = Cue(&SoundManager::Victory_Day_Finished);
    music->PlayDelayed(fanfare != nullptr ? fanfare->time() : 0.0f);
  }
  co_await WaitSeconds{kBannerSeconds};
  SetObjectShown(victoryWindow, false);
}

}  // namespace nk
