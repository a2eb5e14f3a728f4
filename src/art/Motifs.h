#pragma once
// Small drawings that recur across families, so a crystal on the map, on a mine and on the
// currency icon are the same crystal.
#include "art/Canvas.h"

namespace nk::art::motif {

// A faceted crystal standing on `base`, leaning by `degrees`.
void Crystal(Canvas& c, Vec2 base, float height, float width, float degrees, Color color);
// A log lying along x, seen from the front with its end grain towards the viewer's right.
void Log(Canvas& c, Vec2 centre, float length, float radius, Color bark);
// A pole with a pennant waving to the right; `wave` shifts the cloth (0..1).
void Flag(Canvas& c, Vec2 poleBase, float height, Color cloth, float wave = 0.0f);
// A hanging banner with a pointed tail and an optional gold emblem.
void Banner(Canvas& c, Vec2 top, float width, float height, Color cloth, bool emblem);
// A gold coin with a rim and a crown stamped on it.
void Coin(Canvas& c, Vec2 centre, float radius);
// A teardrop flame with an inner core.
void Flame(Canvas& c, Vec2 base, float height, Color outer, Color inner);
// A glowing wisp of essence.
void Wisp(Canvas& c, Vec2 centre, float radius);
void Sun(Canvas& c, Vec2 centre, float radius);
void Moon(Canvas& c, Vec2 centre, float radius, Color shadowSky);

}  // namespace nk::art::motif
