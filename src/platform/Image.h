#pragma once
// A filled rectangle or a sprite, drawn over its object's rectangle.
// - `sprite`: an id of the art atlas, stretched over the rectangle; empty draws a plain rectangle
//   in `color` (with `cornerRadius` canvas units of rounding, for panels). A sprite is tinted by
//   `color` (multiplied) and, when the object has a Button, by the button's current tint.
// - Fill: with a method other than None only the part given by fillAmount() is drawn:
//   Horizontal grows from the left (origin 0) or the right (1); Vertical from the bottom (0) or
//   the top (1); Radial360 sweeps around the centre starting at the bottom (0), right (1), top (2)
//   or left (3), clockwise unless `fillClockwise` is false. The hit test always uses the whole
//   rectangle.
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace nk {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Image : public Behaviour<Image> {
 public:
  Color color = Color::White();
  std::string sprite;
  float cornerRadius = 0.0f;
  FillMethod fillMethod = FillMethod::None;
  int fillOrigin = 0;
  bool fillClockwise = true;
  // Counts for the interface cast; switched off for passive overlays (fog, toast band, bars).
  bool raycastTarget = true;

  Image() = default;
  explicit Image(Color c) : color(c) {}

  float fillAmount() const { return fillAmount_; }
  // Kept within 0..1 (a bar's timer may run past its end).
  void SetFillAmount(float amount);

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace nk
