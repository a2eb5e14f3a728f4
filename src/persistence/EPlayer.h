#pragma once
// The hero's place in the profile snapshot.
namespace nk {

struct EPlayer {
  float x = 0.0f;
  float y = 0.0f;

  EPlayer(float x_, float y_) : x(x_), y(y_) {}
  float X() const { return x; }
  float Y() const { return y; }
};

}  // namespace nk
