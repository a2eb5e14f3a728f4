#include "platform/Random.h"

#include <algorithm>

namespace nk {

namespace {

// PCG32 (64-bit state, permuted 32-bit output): small, fast and statistically sound for a game.
struct Generator {
  static constexpr uint64_t kMultiplier = 6364136223846793005ull;
  // Any odd increment selects one of PCG's streams; this one is fixed so seeds mean the same everywhere.
  static constexpr uint64_t kIncrement = 1442695040888963407ull;

  uint64_t state = 0;

  void Seed(uint64_t seed) {
    state = 0;
    Next();
    state += seed;
    Next();
  }

  uint32_t Next() {
    const uint64_t old = state;
    state = old * kMultiplier + kIncrement;
    const auto shifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<uint32_t>(old >> 59u);
    return (shifted >> rotation) | (shifted << ((32u - rotation) & 31u));
  }

  // Uniform in [0, bound) for bound > 0, without modulo bias: the high half of a 64-bit product,
  // redrawing the few low halves that would favour some results.
  uint32_t Below(uint32_t bound) {
    uint64_t product = static_cast<uint64_t>(Next()) * bound;
    auto low = static_cast<uint32_t>(product);
    if (low < bound) {
      const uint32_t threshold = (0u - bound) % bound;
      while (low < threshold) {
        product = static_cast<uint64_t>(Next()) * bound;
        low = static_cast<uint32_t>(product);
      }
    }
    return static_cast<uint32_t>(product >> 32u);
  }
};

Generator& Shared() {
  static Generator generator = [] {
    Generator g;
    g.Seed(Random::kDefaultSeed);
    return g;
  }();
  return generator;
}

}  // namespace

void Random::Seed(uint64_t seed) { Shared().Seed(seed); }

uint32_t Random::Next() { return Shared().Next(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(static_cast<int64_t>(min) + Shared().Below(span));
}

float Random::Value() {
  // 24 bits fill a float's mantissa exactly, and a correctly rounded division by 2^24 - 1 lands
  // on 0 and on 1 exactly, so both ends can be drawn.
  constexpr float kTop = 16777215.0f;
  return static_cast<float>(Shared().Next() >> 8u) / kTop;
}

float Random::Range(float min, float max) {
  const float v = min + (max - min) * Value();
  // Rounding may step just past an end; the range is closed, so hold it inside.
  return std::clamp(v, std::min(min, max), std::max(min, max));
}

}  // namespace nk
