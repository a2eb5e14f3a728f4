/*
 * Collects a profile from the live singletons at the moment of the call and writes it as one file.
 * Each record helper substitutes zeros when its source is absent, so a snapshot can be built even
 * without a running stage. Save then routes it to the local file or to the online path, which only
 * logs and answers false.
 */
#include "persistence/CorvelSaveManager.h"

#include "core/GameManager.h"
#include "platform/Application.h"
#include "platform/FileReplace.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "progression/Upgrades.h"

namespace nk {

namespace {

EPlayer PlayerRecord() {
  const GameManager* game = GameManager::_instance;
  const GameObject* hero = game != nullptr ? game->player.Get() : nullptr;
  const Vec2 at = hero != nullptr ? hero->transform().position() : Vec2{};
  return {at.x, at.y};
}

ECurrencies CurrencyRecord() {
  const Stats s = GameManager::_instance != nullptr ? GameManager::_instance->stats : Stats{};
  return {s.woodCollected, s.crystalCollected, s.essenceCollected, s.tokensCollected};
}

EUpgrades UpgradeRecord() {
  const Upgrades* u = Upgrades::_instance;
  if (u == nullptr) return {0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  auto level = [](const UpgradeStuff& line) { return static_cast<float>(line.level); };
  return {level(u->atkSpeed), level(u->playerDmg), level(u->zombieHp), level(u->buildingHeal), level(u->slow)};
}

}  // namespace

void CorvelSaveManager::OnCreate() {
  // A second manager removes its own object and leaves the first registered; the comparison in
  // OnDestroy keeps that duplicate from clearing the first one's registration.
  if (_instance != nullptr && _instance != this) {
    scene().Destroy(&gameObject());
    return;
  }
  _instance = this;
}

void CorvelSaveManager::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

std::string CorvelSaveManager::Path() { return Application::DataFolder() + kFileName; }

// The constructor takes currencies before upgrades, although CustomSave declares its fields the
// other way round.
CustomSave CorvelSaveManager::Snapshot() { return {PlayerRecord(), CurrencyRecord(), UpgradeRecord()}; }

bool CorvelSaveManager::Save(bool saveOnline) {
  const CustomSave save = Snapshot();
  return saveOnline ? SaveOnline(save) : SaveLocal(save);
}

bool CorvelSaveManager::SaveLocal(const CustomSave& save) {
  if (ReplaceFile(Path(), save.ToCbor())) return true;
  Log::Error("profile snapshot: cannot write {}", Path());
  return false;
}

bool CorvelSaveManager::SaveOnline(const CustomSave&) {
  Log::Error(kOnlineRefusal);
  return false;
}

}  // namespace nk
