#pragma once
// The game's one random generator. Seeded runs repeat exactly on every machine and library
// version: the generator (PCG32) and the mapping of its output onto ranges are our own, not the
// standard library's distributions, whose results differ between implementations.
#include <cstdint>

namespace nk {

class Random {
 public:
  static constexpr uint64_t kDefaultSeed = 1;

  static void Seed(uint64_t seed);
  // Uniform in [min, max): the upper end is never drawn; an empty range answers min.
  static int Range(int min, int max);
  // Uniform in the closed [min, max], both ends included.
  static float Range(float min, float max);
  // Uniform in the closed [0, 1].
  static float Value();
  // The next raw 32 bits.
  static uint32_t Next();
};

}  // namespace nk
