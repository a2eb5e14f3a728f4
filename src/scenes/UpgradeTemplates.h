#pragma once
// assets/templates/upgrades.json: the starting level of each permanent upgrade on a new run and
// its highest level. Load checks every value and refuses the file with a message naming it and
// the field; the zombie-health and slowing lines must stay below a 100 % effect (a zombie with
// no health or no speed).
#include <array>
#include <optional>
#include <string>

namespace nk {

struct UpgradeLevelsDef {
  int startLevel = 0;
  int maxLevel = 1;
};

struct UpgradeTemplates {
  static constexpr int kVersion = 1;
  // The lines in the window's order, by their names in the file and in automation.
  static constexpr std::array<const char*, 5> kLines = {"atkSpeed", "playerDmg", "zombieHp", "buildingHeal", "slow"};

  struct LoadResult;
  // Never throws; a bad file gives an error naming the file and the field.
  static LoadResult Load(const std::string& path);

  std::array<UpgradeLevelsDef, 5> lines{};  // in the order of kLines
};

struct UpgradeTemplates::LoadResult {
  std::optional<UpgradeTemplates> templates;
  std::string error;  // empty when the file loaded
};

}  // namespace nk
