/*
 * Keeps five upgrade lines whose price, bonus and labels are all derived from the line's level.
 * OnStart and opening the window recompute every line; a purchase takes the essence, raises the
 * level and recomputes that line alone. Each Set method supplies its own price and bonus formula
 * and hands the results to Recompute, which stores them and refreshes the texts and the bar. Bonus
 * then serves the stored value, so a level changed elsewhere has no effect until its line is
 * recomputed.
 */
#include "progression/Upgrades.h"

#include <cmath>
#include <cstdio>

#include "buildings/Building.h"
#include "core/CurrencyManager.h"
#include "core/GameManager.h"
#include "core/MessageHandler.h"
#include "core/SoundManager.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Text.h"

namespace nk {

namespace {

std::string Percent(const char* sign, int32_t value) { return sign + std::to_string(value) + "%"; }

// 2.5 × level written without trailing zeros (0, 2.5, 5, 7.5, ...).
std::string QuarterSteps(int32_t level) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", 2.5 * level);
  return buffer;
}

}  // namespace

void Upgrades::OnCreate() {
  _instance = this;
  current = this;
}

void Upgrades::OnDestroy() {
  if (_instance == this) _instance = nullptr;
  if (current == this) current = nullptr;
}

int32_t Upgrades::Bonus(UpgradeLine line) const {
  switch (line) {
    case UpgradeLine::AttackSpeed: return atkSpeed.bonus;
    case UpgradeLine::PlayerDamage: return playerDmg.bonus;
    case UpgradeLine::ZombieHp: return zombieHp.bonus;
    case UpgradeLine::BuildingHeal: return buildingHeal.bonus;
    case UpgradeLine::Slow: return slow.bonus;
  }
  // Reached only by a value outside the five cases, which reads as no bonus.
  return 0;
}

void Upgrades::OnStart() { SetAll(); }

bool Upgrades::HasGreatHall() const {
  if (GameManager::_instance == nullptr) return false;
  for (const Ref<Building>& ref : GameManager::_instance->allPlacedBuildings) {
    const Building* building = ref.Get();
    if (building != nullptr && building->type == BuildingType::GREAT_HALL) return true;
  }
  return false;
}

void Upgrades::OpenUpgradeWindow() {
  if (!HasGreatHall()) {
    MessageHandler::Refuse("You need to build a Great Hall first", 2.0f);
    return;
  }
  // Runs before the window shows, so levels changed without a purchase since the last recompute
  // appear correctly.
  SetAll();
  SoundManager::PlayCue(&SoundManager::GreatHall_build);
  if (GameObject* window = upgradeWindow.Get()) window->SetActive(true);
}

// For attack speed at level 0 the price is 10: the purchase takes 10 essence, sets level 1, and
// SetAttackSpeed then stores price 16 and bonus 5.
void Upgrades::Buy(UpgradeStuff& line, const char* controlPath, void (Upgrades::*recompute)()) {
  CurrencyManager* ledger = CurrencyManager::_instance;
  if (ledger == nullptr) return;
  // The price test comes first: at the top level with too little essence the control stays.
  if (line.basePrice > static_cast<float>(ledger->essences)) {
    MessageHandler::Refuse("Not enough essences", 1.0f);
    return;
  }
  if (line.level >= line.maxLevel) {
    // The purchase that reaches the top level leaves the control visible; the next affordable
    // press hides it and costs nothing.
    if (GameObject* control = scene().FindPath(controlPath)) control->SetActive(false);
    return;
  }
  // The price must be taken before the recompute, which overwrites basePrice with the following
  // level's price. Prices are whole numbers, so the cast drops nothing.
  ledger->AddEssence(-static_cast<int32_t>(line.basePrice));
  line.level += 1;
  (this->*recompute)();
}

void Upgrades::BuyAtkSpeed() { Buy(atkSpeed, "PlayerAttackSpeedObject/Upgrade", &Upgrades::SetAttackSpeed); }
void Upgrades::BuyPlayerDamage() { Buy(playerDmg, "PlayerDamageObject/Upgrade", &Upgrades::SetPlayerDmg); }
void Upgrades::BuyZombieHp() { Buy(zombieHp, "ZombieHPObject/Upgrade", &Upgrades::SetZombieHp); }
void Upgrades::BuyBuildingHeal() { Buy(buildingHeal, "BuildingHealObject/Upgrade", &Upgrades::SetBuildingHeal); }
void Upgrades::BuySlow() { Buy(slow, "PlayerSlowObject/Upgrade", &Upgrades::SetSlow); }

void Upgrades::SetAll() {
  SetAttackSpeed();
  SetPlayerDmg();
  SetZombieHp();
  SetBuildingHeal();
  SetSlow();
}

// Starts from level + 1 and doubles it once for each threshold passed. Level 4 gives 5, level 5
// gives 6 × 2 = 12, level 15 gives 16 × 4 = 64, level 30 gives 31 × 8 = 248 and level 50 gives 51
// × 16 = 816.
int32_t Upgrades::PlayerDamageBonus(int32_t level) {
  int32_t multiplier = level + 1;
  for (bool doubles : {level > 4, level > 14, level >= 30, level == 50}) {
    if (doubles) multiplier *= 2;
  }
  return multiplier;
}

// Grows unevenly: levels 0 and 1 give 5 and 10, levels 2 to 5 give 12 to 15, and from level 6 (20)
// each level adds 5.
int32_t Upgrades::BuildingHealBonus(int32_t level) {
  if (level <= 0) return 5;
  if (level == 1) return 10;
  if (level <= 5) return level + 10;
  return 5 * level - 10;
}

// Price and bonus are stored even when the line has no labels or bar, so the effects work without
// the window's widgets.
void Upgrades::Recompute(UpgradeStuff& line, float price, int32_t bonus, const std::string& effect) {
  if (Text* text = line.lvlText.Get()) text->text = std::to_string(line.level) + "/" + std::to_string(line.maxLevel);
  line.basePrice = price;
  if (Text* text = line.priceText.Get()) text->text = std::to_string(static_cast<int64_t>(std::lround(price)));
  line.bonus = bonus;
  if (Text* text = line.currentValueText.Get()) text->text = effect;
  if (Image* bar = line.pbFiller.Get()) {
    // Level 3 of 10 fills 0.3 of the bar; a zero maxLevel gives an empty bar instead of a division
    // by zero.
    bar->SetFillAmount(line.maxLevel != 0 ? static_cast<float>(line.level) / static_cast<float>(line.maxLevel) : 0.0f);
  }
}

void Upgrades::SetAttackSpeed() {
  const int32_t bonus = AttackSpeedBonus(atkSpeed.level);
  Recompute(atkSpeed, 6.0f * atkSpeed.level + 10.0f, bonus, Percent("+", bonus));
}

// The text and the stored bonus come from separate formulas: level 5 shows +12.5% and stores 12,
// at a price of 40.
void Upgrades::SetPlayerDmg() {
  const int32_t level = playerDmg.level;
  Recompute(playerDmg, 6.0f * level + 10.0f, PlayerDamageBonus(level), "+" + QuarterSteps(level) + "%");
}

void Upgrades::SetZombieHp() {
  const int32_t bonus = ZombieHpBonus(zombieHp.level);
  Recompute(zombieHp, 50.0f * zombieHp.level + 50.0f, bonus, Percent("-", bonus));
}

// At level 2 the next level costs 100 and the bonus is 12.
void Upgrades::SetBuildingHeal() {
  const int32_t bonus = BuildingHealBonus(buildingHeal.level);
  Recompute(buildingHeal, 30.0f * buildingHeal.level + 40.0f, bonus, Percent("+", bonus));
}

void Upgrades::SetSlow() {
  const int32_t bonus = SlowBonus(slow.level);
  Recompute(slow, 50.0f * slow.level + 20.0f, bonus, Percent("+", bonus));
}

}  // namespace nk
