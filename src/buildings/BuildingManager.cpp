/*
 * Carries one building from template to placed building, driven by the pointer. Build makes the
 * copy, and each frame OnFrame turns the pointer into a grid cell corner through CellCornerUnder
 * and hands it to MoveCurrentBuilding, which has the building work out its tiles again. A press or
 * release then goes to TryPlaceBuilding, which ends in PlaceCurrentBuilding or CancelBuild. Both
 * of those drop the mode flag, currentBuilding and the tile selection together, so OnFrame idles
 * until the next Build.
 */
#include "buildings/BuildingManager.h"

#include "buildings/Building.h"
#include "core/GameManager.h"
#include "core/MessageHandler.h"
#include "platform/Camera.h"
#include "platform/Grid.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "world/DayNightManager.h"
#include "world/Tile.h"

namespace nk {

void BuildingManager::OnCreate() {
  Instance = this;
  if (!grid) grid = GetComponent<Grid>();
}

void BuildingManager::OnDestroy() {
  // A newer manager may already have taken the slot in its OnCreate, so only the current holder
  // clears it.
  if (Instance == this) Instance = nullptr;
}

void BuildingManager::OnFrame() {
  if (!currentBuilding) return;
  if (Input::GetMouseButtonDown() || Input::GetMouseButtonUp()) {
    // Moving comes first, so that TryPlaceBuilding judges the tiles under this very press or
    // release. Over a UI element the building still moves, but is neither placed nor cancelled.
    UpdateCurrentBuildingData();
    if (!GameManager::IsPointerOverUIObject()) TryPlaceBuilding();
  } else if (Input::GetMouseButton()) {
    UpdateCurrentBuildingData();
  } else if (Input::mousePresent() && Input::touchCount() == 0) {
    FollowHover();
  }
}

void BuildingManager::FollowHover() {
  const Building* building = currentBuilding.Get();
  const Vec2 corner = CellCornerUnder(Input::mouseHoverPosition());
  // The tiles are searched again only when the building changes cells.
  if (building != nullptr && building->transform().position() != corner) MoveCurrentBuilding(corner);
}

void BuildingManager::Build(const GameObject& buildingTemplate) {
  const DayNightManager* clock = DayNightManager::_instance;
  if (clock != nullptr && clock->isNight) {
    MessageHandler::Refuse("Cannot build during the night", kNightMessageSeconds);
    return;
  }
  // With a placement under way the copy in hand stays, even if this call brings a different
  // template. A new copy is made only when the mode is off or the building is gone.
  if (!_isBuildMode || !currentBuilding) {
    GameObject* copy = scene().Instantiate(buildingTemplate);
    currentBuilding = copy != nullptr ? copy->GetComponent<Building>() : nullptr;
  }
  _isBuildMode = true;
}

void BuildingManager::CancelBuild() {
  if (!_isBuildMode) return;
  _isBuildMode = false;
  if (Building* building = currentBuilding.Get()) {
    // The building is still used after this call to release its tiles and hide its markers, so the
    // removal must not take effect at once.
    scene().Destroy(&building->gameObject());
    building->ClearOccupiedTiles();
    building->HidePossiblePositions();
  }
  currentBuilding = nullptr;
  Tile::DeSelectAll();
}

void BuildingManager::UpdateCurrentBuildingData() { MoveCurrentBuilding(GetWorldPosUnderMouse()); }

void BuildingManager::MoveCurrentBuilding(Vec2 cellCorner) {
  Building* building = currentBuilding.Get();
  if (building == nullptr) return;
  building->transform().SetPosition(cellCorner);
  // The order matters: the old cell's tiles are released before those at the new position are
  // searched, and availability is checked on the fresh set.
  building->ClearOccupiedTiles();
  building->SearchOccupiedTiles();
  building->CheckTilesAvailability();
}

Vec2 BuildingManager::GetWorldPosUnderMouse() const { return CellCornerUnder(Input::mousePosition()); }

Vec2 BuildingManager::CellCornerUnder(Vec2 screenPoint) const {
  const Camera* camera = Camera::main(scene());
  const Building* building = currentBuilding.Get();
  const Grid* cells = grid.Get();
  if (camera == nullptr || cells == nullptr) return {};
  Vec2 point = camera->ScreenToWorld(screenPoint);
  // The offset goes in before the snap, so the result is still an exact cell corner.
  if (building != nullptr) point += building->TileOffset();
  return cells->CellToWorld(cells->WorldToCell(point));
}

void BuildingManager::TryPlaceBuilding() {
  Building* building = currentBuilding.Get();
  if (building == nullptr || !building->IsAvailableToBuild()) {
    CancelBuild();
    return;
  }
  const GameManager* game = GameManager::_instance;
  // Reached only on a buildable spot: a second castle over blocked tiles is cancelled above
  // without this message.
  if (game != nullptr && game->isCastlePlaced && building->type == BuildingType::CASTLE) {
    CancelBuild();
    MessageHandler::Refuse("Castle is already built", kCastleMessageSeconds);
    return;
  }
  PlaceCurrentBuilding();
}

void BuildingManager::PlaceCurrentBuilding() {
  // Taken while currentBuilding is still set, because CellCornerUnder needs its tile offset.
  const Vec2 p = GetWorldPosUnderMouse();
  // With the flag already down, a CancelBuild arriving during PlaceBuilding returns at once and
  // cannot destroy the building being placed.
  _isBuildMode = false;
  Building* building = currentBuilding.Get();
  if (building != nullptr) {
    building->PlaceBuilding();
    building->transform().SetPosition(p);
  }
  currentBuilding = nullptr;
  Tile::DeSelectAll();
}

}  // namespace nk
