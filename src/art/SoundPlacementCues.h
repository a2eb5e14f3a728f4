#pragma once
// The sounds of a building being set down on the map. Every one opens with the same kind of
// thump of a heavy thing landing in dust, weighted to the building, and then says what was built:
// a fanfare for the castle, a winch and a bowstring for the ballista, drums for the barracks,
// iron for the cannon, glassy chimes for the mine, an organ and a bell for the great hall, axe
// knocks and a saw for the mill, a rising shimmer for the wizard.
#include "art/Synth.h"

namespace nk::art {

class SoundPlacementCues {
 public:
  static Synth Castle();
  static Synth BalistaTower();
  static Synth Barrack();
  static Synth CannonTower();
  static Synth CrystalMine();
  static Synth GreatHall();
  static Synth LumberMill();
  static Synth WizardTower();

 private:
  // `weight` 1 is a mid-sized building; heavier ones land lower and longer.
  static void Thud(Synth& track, float at, float weight, float gain);
};

}  // namespace nk::art
