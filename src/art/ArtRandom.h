#pragma once
// A tiny deterministic generator for scattering details (tufts, pebbles, sparkles). Each sprite
// seeds its own from its name, so the atlas is the same on every start and every machine.
#include <cstdint>
#include <string_view>

namespace nk::art {

class ArtRandom {
 public:
  // The low bit is forced on: from a zero state xorshift would return zeros forever.
  explicit ArtRandom(std::uint32_t seed) : state_((seed * 2654435761u + 0x9E3779B9u) | 1u) {}
  explicit ArtRandom(std::string_view name);

  std::uint32_t Next();
  // Uniform in [lo, hi).
  float Range(float lo, float hi);

 private:
  std::uint32_t state_;
};

}  // namespace nk::art
