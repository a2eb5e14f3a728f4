#pragma once
// Starts the night's wave at nightfall (night music, the first night's hint) and plays the short
// night-cleared sequence once the wave's last zombie has died.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace nk {

class WaveManager : public Behaviour<WaveManager> {
 public:
  static inline WaveManager* _instance = nullptr;
  // Seconds the night-cleared banner stays up, and the message before it.
  static constexpr float kBannerSeconds = 2.0f;
  static constexpr float kMessageSeconds = 1.0f;

  Ref<GameObject> victoryWindow;

  void OnCreate() override;
  void OnDestroy() override;

  // Called by the clock at nightfall.
  void StartWave();
  // The night-cleared routine; the spawner runs it.
  Routine Victory();
};

}  // namespace nk
