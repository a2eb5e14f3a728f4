/*
 * Turns a kind's name and a level into a drawing, and registers those drawings as catalog sprites.
 * The name is looked up for footprint and banner colour, which become the lot and look handed to
 * the kind's own drawing function. Towers come in two parts: a base that carries an anchor, and a
 * muzzle sprite drawn separately. The portrait joins both parts on one canvas, using the same
 * mount point that the anchor is made from.
 */
#include "art/BuildingArt.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "art/BarrackArt.h"
#include "art/BuildingLook.h"
#include "art/CastleArt.h"
#include "art/GreatHallArt.h"
#include "art/ProducerArt.h"
#include "art/Style.h"
#include "art/TowerArt.h"
#include "art/TowerMuzzleArt.h"
#include "core/BuildingKinds.h"
#include "core/BuildingType.h"

namespace nk::art {

namespace {

using style::Hex;

// Banner colours in the order of BuildingType, so kinds stay apart at a glance.
constexpr std::array<std::uint32_t, 8> kAccents = {0xD7263D, 0x4CAF50, 0x2BB3E0, 0xE0862B,
                                                   0x2A9D8F, 0x8E4FD6, 0x2F6BD8, 0xC9A227};
// Only the count is checked here; the colours are picked by enum value, so reordering the enum
// means reordering them too.
static_assert(kAccents.size() == kBuildingTypes.size(), "one banner colour per kind");

BuildingType TypeOf(std::string_view kind) {
  const std::optional<BuildingType> type = ParseBuildingType(kind);
  // Where asserts are compiled out, an unknown name gets the castle's footprint and colour.
  assert(type && "unknown building kind");
  return type.value_or(BuildingType::CASTLE);
}

std::uint32_t AccentOf(std::string_view kind) { return kAccents[static_cast<std::size_t>(TypeOf(kind))]; }

// Writes `tower` only when it returns true, so callers must test the result before using it.
bool IsTower(std::string_view kind, TowerKind& tower) {
  if (kind == "BALLISTA_TOWER") tower = TowerKind::kBallista;
  else if (kind == "CANNON_TOWER") tower = TowerKind::kCannon;
  else if (kind == "WIZARD_TOWER") tower = TowerKind::kWizard;
  else return false;
  return true;
}

}  // namespace

// The drawings are square: a lot as many cells across as the footprint.
int BuildingCells(std::string_view kind) { return KindOf(TypeOf(kind)).footprint[0]; }

void DrawBuilding(Canvas& c, std::string_view kind, int level) {
  const Lot lot = Lot::ForCells(BuildingCells(kind));
  const BuildingLook look = BuildingLook::ForLevel(level, Hex(AccentOf(kind)));
  TowerKind tower{};
  if (IsTower(kind, tower)) DrawTowerBase(c, tower, lot, look);
  else if (kind == "CASTLE") DrawCastle(c, lot, look);
  else if (kind == "LUMBER") DrawLumberMill(c, lot, look);
  else if (kind == "CRYSTAL_MINE") DrawCrystalMine(c, lot, look);
  else if (kind == "BARRACK") DrawBarrack(c, lot, look);
  else DrawGreatHall(c, lot, look);
}

void DrawBuildingPortrait(Canvas& c, std::string_view kind, int level, Vec2 offset, float scale) {
  c.SetTransform(offset, scale);
  DrawBuilding(c, kind, level);
  TowerKind tower{};
  if (IsTower(kind, tower)) {
    const BuildingLook look = BuildingLook::ForLevel(level, Hex(AccentOf(kind)));
    const Vec2 mount = TowerMount(tower, Lot::ForCells(BuildingCells(kind)), look);
    const float half = static_cast<float>(kMuzzleSize) * 0.5f;
    // The muzzle draws from its own top-left corner, so that corner is put half a muzzle before
    // the mount. The step is multiplied by the scale because it is measured in lot pixels, while
    // `offset` is already in canvas pixels.
    c.SetTransform(offset + Vec2{mount.x - half, mount.y - half} * scale, scale);
    DrawTowerMuzzle(c, tower, look);
  }
  // Leaves the canvas unscaled for whoever draws next; a transform set before the call is not
  // restored.
  c.SetTransform({}, 1.0f);
}

void AddBuildingSprites(SpriteCatalog& catalog) {
  for (BuildingType type : kBuildingTypes) {
    const std::string_view name = ToString(type);
    const std::uint32_t accent = AccentOf(name);
    const Lot lot = Lot::ForCells(BuildingCells(name));
    // For a lot two cells wide this is (56 + 64) / 184, about 0.65 of the way down.
    const Vec2 pivot{0.5f, (lot.top + lot.width * 0.5f) / lot.height};
    const std::string prefix = "building." + std::string(name);
    TowerKind tower{};
    const bool isTower = IsTower(name, tower);
    for (int level = 1; level <= kBuildingLevels; ++level) {
      catalog.Add(prefix + "." + std::to_string(level), static_cast<int>(lot.width), static_cast<int>(lot.height), pivot,
                  [name, level](Canvas& c) { DrawBuilding(c, name, level); });
      if (isTower) {
        const Vec2 mount = TowerMount(tower, lot, BuildingLook::ForLevel(level, Hex(accent)));
        // SetAnchor names no sprite, so it must directly follow the Add it belongs to. The anchor
        // is a fraction of the lot's size, like the pivot.
        catalog.SetAnchor({mount.x / lot.width, mount.y / lot.height});
      }
    }
    if (!isTower) continue;
    for (int level = 1; level <= kBuildingLevels; ++level) {
      catalog.Add(prefix + ".muzzle." + std::to_string(level), kMuzzleSize, kMuzzleSize, {0.5f, 0.5f},
                  [tower, level, accent](Canvas& c) { DrawTowerMuzzle(c, tower, BuildingLook::ForLevel(level, Hex(accent))); });
    }
  }
}

}  // namespace nk::art
