#pragma once
// The five permanent upgrades bought with essence. Each line's `bonus` is read where its effect
// happens: the hero's attack speed and arrow damage, new zombies' health, the daybreak repair
// of buildings and the slowing of zombies hit by arrows.
#include <cstdint>
#include <string>

#include "core/UpgradeEffects.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "progression/UpgradeStuff.h"

namespace nk {

class Upgrades : public Behaviour<Upgrades>, public UpgradeEffects {
 public:
  static inline Upgrades* _instance = nullptr;

  Ref<GameObject> upgradeWindow;
  UpgradeStuff atkSpeed;
  UpgradeStuff playerDmg;
  UpgradeStuff zombieHp;
  UpgradeStuff buildingHeal;
  UpgradeStuff slow;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  // The great hall's panel control: opens the window, or refuses without a great hall.
  void OpenUpgradeWindow() override;
  int32_t Bonus(UpgradeLine line) const override;
  bool HasGreatHall() const;

  void BuyAtkSpeed();
  void BuyPlayerDamage();
  void BuyZombieHp();
  void BuyBuildingHeal();
  void BuySlow();

  void SetAll();
  void SetAttackSpeed();
  void SetPlayerDmg();
  void SetZombieHp();
  void SetBuildingHeal();
  void SetSlow();

  // The formulas of each line, by level.
  static int32_t AttackSpeedBonus(int32_t level) { return 5 * level; }
  static int32_t PlayerDamageBonus(int32_t level);
  static int32_t ZombieHpBonus(int32_t level) { return 5 * level; }
  static int32_t BuildingHealBonus(int32_t level);
  static int32_t SlowBonus(int32_t level) { return 3 * level; }

 private:
  static void Recompute(UpgradeStuff& line, float price, int32_t bonus, const std::string& effect);
  // One level of `line` for its price; `controlPath` is the buy control hidden at the top level.
  void Buy(UpgradeStuff& line, const char* controlPath, void (Upgrades::*recompute)());
};

}  // namespace nk
