#pragma once
// The list of every sprite the game draws: its id, its size in pixels, its pivot and the code that
// paints it. Nothing is drawn until the atlas is built.
//
// Sprite ids are dot-separated paths, family first:
//   terrain.<TileType>.<variant>           terrain.GRASS.0 .. terrain.GRASS.3
//   content.<TileSpecific>.<variant>       content.TREE.0, content.GEM.2
//   building.<BuildingType>.<level>        building.LUMBER.1 .. building.LUMBER.7
//   building.<tower>.muzzle.<level>        building.BALLISTA_TOWER.muzzle.3 (drawn pointing up)
//   zombie.<kind>.walk.<frame>             kinds walker, runner, brute, bigboss, babyboss
//   hero.<day|night>.stand, hero.<day|night>.walk.<frame>
//   soldier.stand, soldier.swing.<frame>
//   projectile.<arrow|bolt|cannonball>
//   fx.<effect>.<frame>                    fx.impact, fx.explosion, fx.death.puff/bones/splat,
//                                          fx.place; fx.beam (single)
//   icon.<wood|crystal|essence|token|token.badge>
//   ui.<piece>                             ui.dial, ui.joystick.base, ui.button.<BuildingType>, ...
// Animated families number their frames from 0; every frame records the family's frame count.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "art/Canvas.h"

namespace nk::art {

inline constexpr float kPixelsPerUnit = 64.0f;

struct SpriteDef {
  std::string id;
  int width = 0;
  int height = 0;
  // Normalised from the top-left corner, y down: (0.5, 0.5) is the centre.
  Vec2 pivot{0.5f, 0.5f};
  // Where an attached part goes, same convention (tower bases: the muzzle's pivot). Equals the
  // pivot when the sprite has no attachment.
  Vec2 anchor{0.5f, 0.5f};
  int frame = 0;
  int frameCount = 1;
  std::function<void(Canvas&)> draw;
};

class SpriteCatalog {
 public:
  // Every sprite of the game, family by family.
  static const SpriteCatalog& Standard();

  void Add(std::string id, int width, int height, Vec2 pivot, std::function<void(Canvas&)> draw);
  // `count` frames named prefix.0 .. prefix.<count-1>; `draw` receives the frame index.
  void AddFrames(const std::string& prefix, int count, int width, int height, Vec2 pivot,
                 std::function<void(Canvas&, int)> draw);
  // Sets the attachment point of the sprite added last.
  void SetAnchor(Vec2 anchor);

  const std::vector<SpriteDef>& Defs() const { return defs_; }
  std::vector<std::string> Ids() const;
  bool Has(std::string_view id) const;

 private:
  std::vector<SpriteDef> defs_;
};

}  // namespace nk::art
