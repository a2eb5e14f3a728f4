#pragma once
// The first-time player's walk through the opening of a run: move, place the castle, build the
// two resource buildings, and the first night. Until the castle stands only the castle can be
// built and the clock is held. The store key "TUTORIAL" marks it as done, for every stage.
#include <vector>

#include "core/TutorialSteps.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace nk {

class BuildingButton;

class Tutorial : public Behaviour<Tutorial>, public TutorialSteps {
 public:
  static inline Tutorial* _instance = nullptr;
  static inline const char* const kDoneKey = "TUTORIAL";

  Ref<GameObject> moveTutorial;
  Ref<GameObject> castleTutorial;
  Ref<GameObject> resourceTutorial;
  Ref<GameObject> nightTutorial;
  Ref<GameObject> speedButton;
  // In the order of BuildingType: 0 the castle, 1 the lumber mill, 2 the crystal mine, ...
  std::vector<Ref<BuildingButton>> buildingButtons;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void OnClickMoveTutorial();
  void OnCastleTutorialFinished() override;
  void OnResourceTutorialFinished();
  void StartNightTutorial() override;

 private:
  void SetButtonUsable(size_t index, bool usable);
  void SetAllButtonsUsable(bool usable);
};

}  // namespace nk
