#pragma once
// The sounds of the fight and of the night's turning points.
#include "art/Synth.h"

namespace nk::art {

class SoundBattleCues {
 public:
  // The hero's bowstring and the arrow's whoosh. Heard many times a second, so short and light.
  static Synth Arrow();
  // A tower's shot: a dull wooden thunk under a short hiss. Many a second at night, so quiet and
  // very short.
  static Synth TowerShot();
  // A shot striking a zombie: a soft, muffled thud.
  static Synth ZombieHit();
  // A gurgling groan falling in pitch, with a wet squelch. Frequent, so it stays short.
  static Synth ZombieDeath();
  // A footstep and a sword drawn from its scabbard.
  static Synth SoldierOut();
  // War drums, a deep gong and a low horn: the wave is coming.
  static Synth NightStart();
  // The victory jingle: a drum roll into a bright major fanfare.
  static Synth NightCleared();
  // A slow, sagging fall of four notes over a low minor chord.
  static Synth Defeat();
};

}  // namespace nk::art
