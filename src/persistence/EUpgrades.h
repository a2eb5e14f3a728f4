/*
 * Carries the levels as floats, passed by position as attack speed, damage, hp, heal, slow; as
 * they share one type, a swapped pair of arguments still compiles.
 */
#pragma once
// The five permanent-upgrade levels in the profile snapshot.
namespace nk {

struct EUpgrades {
  float attackSpeed = 0.0f;
  float damage = 0.0f;
  float hp = 0.0f;
  float heal = 0.0f;
  float slow = 0.0f;

  EUpgrades(float attackSpeed_, float damage_, float hp_, float heal_, float slow_)
      : attackSpeed(attackSpeed_), damage(damage_), hp(hp_), heal(heal_), slow(slow_) {}
  float AttackSpeed() const { return attackSpeed; }
  float Damage() const { return damage; }
  float Hp() const { return hp; }
  float Heal() const { return heal; }
  float Slow() const { return slow; }
};

}  // namespace nk
