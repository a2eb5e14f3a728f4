/*
 * Starts `hp` at the maximum, then lets hits lower it unless the hero is invincible, daytime
 * frames raise it while it is below the maximum, and Revive set it to a share of the maximum. Hits
 * and regeneration refresh the bar themselves; Revive's change shows through the invincible branch
 * of OnFrame. A hit that leaves zero or less ends in Die, which hands over to GameManager.
 */
#include "hero/PlayerHp.h"

#include "core/GameManager.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "world/DayNightManager.h"

namespace nk {

void PlayerHp::OnCreate() { _instance = this; }

void PlayerHp::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void PlayerHp::OnStart() { hp = maxHp; }

void PlayerHp::OnFrame() {
  if (isInvincible) {
    timer += Time::deltaTime();
    if (timer > timeToDie) {
      isInvincible = false;
      timer = 0.0f;
    }
    UpdateHP();
  }
  const bool night = DayNightManager::_instance != nullptr && DayNightManager::_instance->isNight;
  // The last step may carry the health a fraction past the full amount; it is not clamped.
  if (hp < maxHp && !night) {
    hp += Time::deltaTime() * kRegenPerSecond;
    UpdateHP();
  }
}

void PlayerHp::Revive(float share) {
  isInvincible = true;
  hp = maxHp * share;
}

void PlayerHp::TakeDamage(float dmg) {
  if (isInvincible) return;
  if (Image* fill = hpBar.Get()) {
    if (GameObject* bar = fill->gameObject().parent()) bar->SetActive(true);
  }
  hp -= dmg;
  UpdateHP();
  if (hp <= 0.0f) Die();
}

void PlayerHp::Die() {
  GameManager* game = GameManager::_instance;
  // While the second chance is unused the hero stays active, and only GameOver is called.
  if (game != nullptr && game->usedSecondChance) {
    if (const GameObject* effect = deathTemplate.Get()) scene().Instantiate(*effect, transform().position());
    gameObject().SetActive(false);
  }
  if (game != nullptr) game->GameOver(true);
}

void PlayerHp::UpdateHP() {
  if (Image* fill = hpBar.Get()) fill->SetFillAmount(maxHp > 0.0f ? hp / maxHp : 0.0f);
}

void PlayerHp::SetHpBarPosition() {
  GameObject* holder = hpBg.Get();
  if (holder == nullptr) return;
  // Negating the hero's rotation cancels the turn a child inherits: at 30 degrees the holder gets
  // -30.
  holder->transform().SetLocalRotation(-transform().rotation());
  holder->transform().SetPosition(transform().localPosition() + Vec2{0.0f, kBarHeight});
}

}  // namespace nk
