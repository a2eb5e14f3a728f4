#pragma once
// One map cell: its terrain, what stands on it, the building placed on it and its neighbours.
// Its sprite colour shows three things at once: neutral (white), a possible lumber mill or crystal
// mine position (green) and the footprint of a building under placement (grey where it may stand,
// red where it may not). Two lists shared by every tile count the footprint and highlight calls
// one entry per call, so every Select must be matched by a DeSelect and every Highlight by a
// DisableHighlight; DeSelectAll empties both.
//
// The tile's pointer-sensitive collider is also the tap target of a placed building: a tap on any
// tile of its footprint opens its stats panel.
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "world/TileType.h"

namespace nk {

class Building;
class SpriteRenderer;

class Tile : public Behaviour<Tile> {
 public:
  static constexpr Color kNeutral = Color::White();
  static constexpr Color kHighlighted = Color::Green();

  static std::vector<Ref<Tile>> selectedTiles;
  static std::vector<Ref<Tile>> highlightedTiles;

  TileType type = TileType::GRASS;
  TileSpecific spec = TileSpecific::NONE;
  Ref<SpriteRenderer> sr;
  // Set at placement; kept after the building is destroyed (the spec is what frees the cell).
  Ref<Building> building;
  std::vector<Ref<Tile>> neighbours;
  bool isHighlighted = false;
  bool canShowStats = false;

  void OnStart() override;

  // Adds one footprint entry and colours the tile `c`.
  void Select(Color c);
  // Drops one footprint entry (if any) and returns to green or white.
  void DeSelect();
  void Highlight();
  void DisableHighlight();
  // Every tile back to neutral; both lists end empty.
  static void DeSelectAll();

  void OnWorldPointerDown() override;
  void OnWorldPointerClick() override;
  void OnWorldPointerExit() override;

 private:
  void Paint(Color c);
  // Removes the first entry naming this tile, if there is one.
  void RemoveOneFrom(std::vector<Ref<Tile>>& list);
};

}  // namespace nk
