#include "buildings/PlayerNPC.h"

#include "buildings/SpawnBuilding.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"

namespace nk {

void PlayerNPC::OnStart() {
  maxHp = hp;
  if (Image* fill = hpBar.Get()) fill->SetFillAmount(1.0f);
}

void PlayerNPC::OnFrame() {
  // The bar is a canvas on the soldier's centre with its rectangle hanging above, so keeping it
  // unturned keeps it level and overhead however the soldier faces.
  GameObject* bar = Bar();
  if (bar != nullptr && bar != &gameObject()) bar->transform().SetRotation(0.0f);
}

void PlayerNPC::TakeDamage(float dmg) {
  if (GameObject* bar = Bar()) bar->SetActive(true);
  hp -= dmg;
  if (Image* fill = hpBar.Get()) fill->SetFillAmount(maxHp > 0.0f ? hp / maxHp : 0.0f);
  if (hp > 0.0f) return;
  // Several lethal hits in one frame: the later removals find nothing, and destroying an object
  // already on its way out does nothing.
  if (SpawnBuilding* barracks = spawnBuilding.Get()) barracks->RemoveSoldier(gameObject());
  scene().Destroy(&gameObject());
}

GameObject* PlayerNPC::Bar() const {
  const Image* fill = hpBar.Get();
  return fill != nullptr ? fill->gameObject().parent() : nullptr;
}

}  // namespace nk
