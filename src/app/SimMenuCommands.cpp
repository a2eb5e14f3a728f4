// The sim's view of the main menu: the `menu` section of the state object. The menu's controls
// are its named buttons, clicked through the real input path like any other.
#include <string>

#include "app/SimGame.h"
#include "app/SimReports.h"
#include "frontend/LoadingBar.h"
#include "frontend/MenuManager.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "world/DayNightManager.h"

namespace nk {

namespace {

void ReportMenu(nlohmann::json& s) {
  const MenuManager* menu = MenuManager::_instance;
  if (menu == nullptr) return;
  nlohmann::json saved = nlohmann::json::array();
  nlohmann::json unlocked = nlohmann::json::array();
  for (int stage = 1; stage <= 4; ++stage) {
    saved.push_back(Prefs::HasKey(StageKeys::SaveMarkerKey(stage)));
    unlocked.push_back(MenuManager::IsUnlocked(stage));
  }
  const GameObject* privacy = menu->privacyPanel.Get();
  const LoadingBar* bar = menu->loadingBar.Get();
  s["menu"] = {{"stageNumber", MenuManager::stageNumber},
               {"maxDays", Prefs::GetInt(DayNightManager::kMaxDaysKey, 0)},
               {"privacyShown", privacy != nullptr && privacy->activeInHierarchy()},
               {"continue", saved},
               {"unlocked", unlocked},
               {"loading", menu->loading()},
               {"page", menu->secondPage() ? 2 : 1},
               {"loadingProgress", bar != nullptr ? bar->progress() : 0.0f}};
}

}  // namespace

void AddMenuCommands(SimReports& reports) { reports.AddStateSection(ReportMenu); }

}  // namespace nk
