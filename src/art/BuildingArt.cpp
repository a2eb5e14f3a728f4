#include "art/BuildingArt.h"

#include <cassert>
#include <string>

#include "art/BarrackArt.h"
#include "art/BuildingLook.h"
#include "art/CastleArt.h"
#include "art/GreatHallArt.h"
#include "art/ProducerArt.h"
#include "art/Style.h"
#include "art/TowerArt.h"
#include "art/TowerMuzzleArt.h"

namespace nk::art {

namespace {

using style::Hex;

struct KindInfo {
  std::string_view name;
  int cells;
  std::uint32_t accent;  // banner colour, so kinds stay apart at a glance
};

constexpr KindInfo kKinds[] = {{"CASTLE", 3, 0xD7263D},       {"LUMBER", 2, 0x4CAF50},       {"CRYSTAL_MINE", 2, 0x2BB3E0},
                               {"BALLISTA_TOWER", 2, 0xE0862B}, {"CANNON_TOWER", 2, 0x2A9D8F}, {"WIZARD_TOWER", 2, 0x8E4FD6},
                               {"BARRACK", 2, 0x2F6BD8},      {"GREAT_HALL", 3, 0xC9A227}};

const KindInfo& Info(std::string_view kind) {
  for (const KindInfo& k : kKinds) {
    if (k.name == kind) return k;
  }
  assert(false && "unknown building kind");
  return kKinds[0];
}

bool IsTower(std::string_view kind, TowerKind& tower) {
  if (kind == "BALLISTA_TOWER") tower = TowerKind::kBallista;
  else if (kind == "CANNON_TOWER") tower = TowerKind::kCannon;
  else if (kind == "WIZARD_TOWER") tower = TowerKind::kWizard;
  else return false;
  return true;
}

}  // namespace

int BuildingCells(std::string_view kind) { return Info(kind).cells; }

void DrawBuilding(Canvas& c, std::string_view kind, int level) {
  const KindInfo& info = Info(kind);
  const Lot lot = Lot::ForCells(info.cells);
  const BuildingLook look = BuildingLook::ForLevel(level, Hex(info.accent));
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
    const KindInfo& info = Info(kind);
    const Vec2 mount = TowerMount(tower, Lot::ForCells(info.cells), BuildingLook::ForLevel(level, Hex(info.accent)));
    const float half = static_cast<float>(kMuzzleSize) * 0.5f;
    c.SetTransform(offset + Vec2{mount.x - half, mount.y - half} * scale, scale);
    DrawTowerMuzzle(c, tower, BuildingLook::ForLevel(level, Hex(info.accent)));
  }
  c.SetTransform({}, 1.0f);
}

void AddBuildingSprites(SpriteCatalog& catalog) {
  for (const KindInfo& info : kKinds) {
    const Lot lot = Lot::ForCells(info.cells);
    const Vec2 pivot{0.5f, (lot.top + lot.width * 0.5f) / lot.height};
    const std::string prefix = "building." + std::string(info.name);
    TowerKind tower{};
    const bool isTower = IsTower(info.name, tower);
    for (int level = 1; level <= kBuildingLevels; ++level) {
      catalog.Add(prefix + "." + std::to_string(level), static_cast<int>(lot.width), static_cast<int>(lot.height), pivot,
                  [name = info.name, level](Canvas& c) { DrawBuilding(c, name, level); });
      if (isTower) {
        const Vec2 mount = TowerMount(tower, lot, BuildingLook::ForLevel(level, Hex(info.accent)));
        catalog.SetAnchor({mount.x / lot.width, mount.y / lot.height});
      }
    }
    if (!isTower) continue;
    for (int level = 1; level <= kBuildingLevels; ++level) {
      catalog.Add(prefix + ".muzzle." + std::to_string(level), kMuzzleSize, kMuzzleSize, {0.5f, 0.5f},
                  [tower, level, accent = info.accent](Canvas& c) { DrawTowerMuzzle(c, tower, BuildingLook::ForLevel(level, Hex(accent))); });
    }
  }
}

}  // namespace nk::art
