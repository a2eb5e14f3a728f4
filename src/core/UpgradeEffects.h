#pragma once
// The permanent upgrades as the battle reads them: the hero, the zombies and the buildings take
// each line's bonus from here, and the upgrade window (above them) keeps it current.
#include <cstdint>

namespace nk {

enum class UpgradeLine { AttackSpeed, PlayerDamage, ZombieHp, BuildingHeal, Slow };

class UpgradeEffects {
 public:
  // The running stage's upgrades, or nullptr.
  static inline UpgradeEffects* current = nullptr;

  // `line`'s bonus, or `fallback` while no upgrades are loaded.
  static int32_t BonusOr(UpgradeLine line, int32_t fallback) {
    return current != nullptr ? current->Bonus(line) : fallback;
  }
  static void OpenWindow() {
    if (current != nullptr) current->OpenUpgradeWindow();
  }

  virtual int32_t Bonus(UpgradeLine line) const = 0;
  virtual void OpenUpgradeWindow() = 0;

 protected:
  ~UpgradeEffects() = default;
};

}  // namespace nk
