#pragma once
// The tutorial's steps that the run's controller and the waves set off; the tutorial (above)
// answers.
namespace nk {

class TutorialSteps {
 public:
  // The running stage's tutorial, or nullptr.
  static inline TutorialSteps* current = nullptr;

  virtual void OnCastleTutorialFinished() = 0;
  virtual void StartNightTutorial() = 0;

 protected:
  ~TutorialSteps() = default;
};

}  // namespace nk
