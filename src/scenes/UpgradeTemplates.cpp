/*
 * Loads the upgrade lines' level limits from JSON, checking the version first and then reading
 * each line in the order of kLines.
 */
#include "scenes/UpgradeTemplates.h"

#include <nlohmann/json.hpp>

#include "platform/DataReader.h"

namespace nk {

namespace {

using nlohmann::json;
using Refused = DataReader::Refused;

// The highest level whose effect stays below 100 % for a line that takes a share away.
constexpr int kZombieHpCeiling = 19;  // 5 % a level
// 33 levels take away 99 % and a 34th would reach 102 %; likewise 19 levels at 5 % give 95 % and a
// 20th exactly 100 %.
constexpr int kSlowCeiling = 33;      // 3 % a level

int CeilingOf(const std::string& line) {
  if (line == "zombieHp") return kZombieHpCeiling;
  if (line == "slow") return kSlowCeiling;
  return 1000;
}

UpgradeLevelsDef ReadLine(const DataReader& f, const std::string& line) {
  UpgradeLevelsDef d;
  // Read before startLevel because it is that field's upper bound: with maxLevel 10, a start of 11
  // is out of range.
  d.maxLevel = f.Whole("maxLevel", Range(1, CeilingOf(line)));
  d.startLevel = f.Whole("startLevel", Range(0, d.maxLevel));
  return d;
}

UpgradeTemplates Read(const json& data) {
  const DataReader root(data, "");
  root.Version(UpgradeTemplates::kVersion);
  UpgradeTemplates t;
  for (size_t i = 0; i < UpgradeTemplates::kLines.size(); ++i) {
    t.lines[i] = ReadLine(root.Object(UpgradeTemplates::kLines[i]), UpgradeTemplates::kLines[i]);
  }
  return t;
}

}  // namespace

UpgradeTemplates::LoadResult UpgradeTemplates::Load(const std::string& path) {
  return LoadDataFile<LoadResult>(path, [](const json& data) { return Read(data); });
}

}  // namespace nk
