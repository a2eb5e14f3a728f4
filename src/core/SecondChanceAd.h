#pragma once
// The advertisement that buys the hero a second chance, as the game-over offer asks for it; the
// advertisement controller (above) answers.
namespace nk {

class SecondChanceAd {
 public:
  // The running stage's advertisement controller, or nullptr.
  static inline SecondChanceAd* current = nullptr;

  virtual void WatchForSecondChance() = 0;

 protected:
  ~SecondChanceAd() = default;
};

}  // namespace nk
