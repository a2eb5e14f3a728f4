#pragma once
// The clock of a run: time of day from 0 to 360 units (one unit per degree of the dial), the
// dial and the fog, the day counter, nightfall (build bar away, the wave starts, best day
// recorded) and daybreak (build bar back, repairs, burning of left-over zombies, the save).
#include <cstdint>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace nk {

class Image;
class Text;
class Button;

class DayNightManager : public Behaviour<DayNightManager> {
 public:
  static inline DayNightManager* _instance = nullptr;
  static constexpr float kNightStart = 180.0f;
  static constexpr float kDayLength = 360.0f;
  static constexpr float kDuskStart = 160.0f;
  static constexpr float kDawnStart = 330.0f;
  static constexpr float kFastForward = 20.0f;
  static constexpr float kNightMultiplier = 0.6f;
  static inline const char* const kMaxDaysKey = "MAX_DAYS";

  Ref<GameObject> dayNightTransform;  // the dial
  Ref<Image> fogImage;
  int32_t dayNum = 1;
  Ref<Text> dayNumText;
  float time = 0.0f;
  Ref<Button> speedButton;
  Ref<Button> speedButton2;
  float offset = 0.0f;
  float timeMultiplier = 1.0f;
  bool isNight = false;
  Event OnDayNightChange;
  Ref<GameObject> buildingBar;
  Ref<GameObject> buildingBarText;
  Ref<GameObject> enemies;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  // The fast-forward control: by day toggles between 1 and 20; at night does nothing.
  void FastenTimeSpeed();
  // Seconds of play left before nightfall at the current speed; infinite at night and while
  // the clock is held.
  float SecondsToNightfall() const;
  // "Day N" (the wording of a restored run).
  void SetText();
  // The day jumps to `day` (a script's `set day`), and the HUD's label with it.
  void SetDay(int32_t day);
  void HandleTime();
  void CheckTimeEvents();

 private:
  void AdvanceTime();
  void KillLeftoverZombies();
  void Nightfall();
  void Daybreak();
  void SetBuildBarShown(bool shown);
  void SetSpeedButtonsUsable(bool usable);
  void StopHeroAnimation();
  void ShowDay(const char* wording);
};

}  // namespace nk
