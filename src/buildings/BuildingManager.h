#pragma once
// Build mode: the one controller that owns the building under placement and turns the pointer
// into moves, placement and cancellation. While a building is under placement it follows the
// held pointer snapped to the grid; the press and the release of every tap on the map try to
// place it (an unbuildable spot cancels it), while a drag only moves it. With a mouse it also
// follows the hovering pointer before any press, tiles coloured, so the spot shows before the
// click; a phone has no hover and nothing changes there.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace nk {

class Building;
class Grid;

class BuildingManager : public Behaviour<BuildingManager> {
 public:
  static inline BuildingManager* Instance = nullptr;
  static constexpr float kNightMessageSeconds = 0.5f;
  static constexpr float kCastleMessageSeconds = 0.6f;

  Ref<Grid> grid;
  bool _isBuildMode = false;
  Ref<Building> currentBuilding;

  bool BuildMode() const { return _isBuildMode; }

  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;

  // Starts placing a copy of `buildingTemplate`; keeps the building already under placement.
  void Build(const GameObject& buildingTemplate);
  void CancelBuild();

  void UpdateCurrentBuildingData();
  // The cell corner under the pointer, after the current building's tile offset.
  Vec2 GetWorldPosUnderMouse() const;
  Vec2 CellCornerUnder(Vec2 screenPoint) const;
  void TryPlaceBuilding();
  void PlaceCurrentBuilding();

 private:
  void MoveCurrentBuilding(Vec2 cellCorner);
  void FollowHover();
};

}  // namespace nk
