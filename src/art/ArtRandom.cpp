#include "art/ArtRandom.h"

namespace nk::art {

ArtRandom::ArtRandom(std::string_view name) : state_(2166136261u) {
  for (char c : name) state_ = (state_ ^ static_cast<std::uint8_t>(c)) * 16777619u;
  if (state_ == 0) state_ = 1;
}

std::uint32_t ArtRandom::Next() {
  // xorshift32: plenty for placing grass tufts, and the same on every platform.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

float ArtRandom::Range(float lo, float hi) {
  return lo + (hi - lo) * static_cast<float>(Next() >> 8) / 16777216.0f;
}

}  // namespace nk::art
