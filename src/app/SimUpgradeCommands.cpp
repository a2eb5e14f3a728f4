// The sim's view of the permanent upgrades: each line's level, bonus, price and effect text.
#include "app/SimGame.h"
#include "app/SimReports.h"
#include "app/SimRunner.h"
#include "platform/Text.h"
#include "progression/Upgrades.h"

namespace nk {

namespace {

// `price` is the line's base price field as it stands. `value` becomes an empty string when no
// effect text is attached, so the object has the same keys for every line.
nlohmann::json LineObject(const UpgradeStuff& line) {
  const Text* effect = line.currentValueText.Get();
  return {{"level", line.level},
          {"maxLevel", line.maxLevel},
          {"bonus", line.bonus},
          {"price", line.basePrice},
          {"value", effect != nullptr ? effect->text : ""}};
}

void ReportUpgrades(nlohmann::json& s) {
  const Upgrades* upgrades = Upgrades::_instance;
  // With no instance the section writes nothing, so `upgrades` is absent from the state rather
  // than null.
  if (upgrades == nullptr) return;
  s["upgrades"] = {{"atkSpeed", LineObject(upgrades->atkSpeed)},
                   {"playerDmg", LineObject(upgrades->playerDmg)},
                   {"zombieHp", LineObject(upgrades->zombieHp)},
                   {"buildingHeal", LineObject(upgrades->buildingHeal)},
                   {"slow", LineObject(upgrades->slow)}};
}

}  // namespace

// The runner goes unused: this section adds no command and is read through `state`.
void AddUpgradeCommands(SimRunner&, SimReports& reports) { reports.AddStateSection(ReportUpgrades); }

}  // namespace nk
