#pragma once
// The interface's sounds: short, clean and out of the way of the battle.
#include "art/Synth.h"

namespace nk::art {

class SoundInterfaceCues {
 public:
  // A dry tick: the plainest button.
  static Synth Click();
  // Two quick rising blips: an upgrade button pressed.
  static Synth UpgradeButton();
  // Coins: a bright "cha-ching" with a jingle.
  static Synth BuyMaterial();
  // A soft bubble pop and a chime as a panel or hint opens.
  static Synth Popup();
};

}  // namespace nk::art
