/*
 * Frames the night with sound and messages. StartWave switches from day to night music, starts the
 * tutorial on day 1 and hands over to the spawner, which releases the zombies. When the wave is
 * cleared, EnemySpawner starts Victory, which announces the day, brings the day music back and
 * takes the banner down after a wait.
 */
#include "enemies/WaveManager.h"

#include <string>

#include "core/HandleParts.h"
#include "core/MessageColors.h"
#include "core/MessageHandler.h"
#include "core/SoundManager.h"
#include "core/TutorialSteps.h"
#include "enemies/EnemySpawner.h"
#include "world/DayNightManager.h"

namespace nk {

void WaveManager::OnCreate() { _instance = this; }

void WaveManager::OnDestroy() {
  // A manager created later keeps its registration when this one goes.
  if (_instance == this) _instance = nullptr;
}

void WaveManager::StartWave() {
  SoundManager::StopCue(&SoundManager::music);
  SoundManager::PlayCue(&SoundManager::Night_Start);
  SoundManager::PlayCue(&SoundManager::musicNight);
  const DayNightManager* clock = DayNightManager::_instance;
  if (clock != nullptr && clock->dayNum == 1 && TutorialSteps::current != nullptr) {
    TutorialSteps::current->StartNightTutorial();
  }
  // EnemySpawner::StartNight leads here, and this calls the spawner's StartWave rather than
  // StartNight, which would come straight back.
  if (EnemySpawner::_instance != nullptr) EnemySpawner::_instance->StartWave();
}

Routine WaveManager::Victory() {
  const int day = DayNightManager::_instance != nullptr ? DayNightManager::_instance->dayNum : 0;
  MessageHandler::Show("Day " + std::to_string(day) + " completed", kMessageSeconds, message_colors::kGreen);
  SetObjectShown(victoryWindow, true);
  SoundManager::StopCue(&SoundManager::musicNight);
  SoundManager::PlayCue(&SoundManager::Victory_Day_Finished);
  // The day music comes in with the fanfare: its delay is the fanfare's play position, 0 just now.
  if (AudioSource* music = SoundManager::SourceOf(&SoundManager::music)) {
    const AudioSource* fanfare = SoundManager::SourceOf(&SoundManager::Victory_Day_Finished);
    // Without a fanfare source the music starts with no delay.
    music->PlayDelayed(fanfare != nullptr ? fanfare->time() : 0.0f);
  }
  co_await WaitSeconds{kBannerSeconds};
  SetObjectShown(victoryWindow, false);
}

}  // namespace nk
