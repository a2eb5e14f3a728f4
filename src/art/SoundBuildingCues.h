#pragma once
// What happens to a standing building: it falls, it is mended, it goes up a level.
#include "art/Synth.h"

namespace nk::art {

class SoundBuildingCues {
 public:
  // Timber cracks, the walls come down in a rumble and rubble clatters after.
  static Synth Destroyed();
  // Three hammer blows on metal and wood, then a small two-note "done".
  static Synth Repaired();
  // Success: a bright rising arpeggio of bells ending on a held, shimmering top note.
  static Synth Upgraded();
};

}  // namespace nk::art
