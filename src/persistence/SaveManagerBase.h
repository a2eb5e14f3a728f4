#pragma once
// The stage save store as a scene component. The four stores (one per stage) behave alike and
// differ only in the suffix of their keys: SaveManagerBase<Self, Stage> is the behaviour, the
// instance and the static key names of stage `Stage`, StageSave does the work. The store is also the stage's
// RunSaver, through which the clock saves the run at daybreak.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/RunSaver.h"
#include "core/StageKeys.h"
#include "persistence/SaveLines.h"
#include "persistence/StageSave.h"
#include "platform/Component.h"
#include "platform/Prefs.h"

namespace nk {

template <class Self, int32_t Stage>
class SaveManagerBase : public Behaviour<Self>, public RunSaver {
 public:
  static inline Self* _instance = nullptr;
  static inline std::string building = "BUILDING" + StageKeys::Suffix(Stage);
  static inline std::string crystals = "CRYSTALS" + StageKeys::Suffix(Stage);
  static inline std::string woods = "WOODS" + StageKeys::Suffix(Stage);
  static inline std::string essences = "ESSENCES" + StageKeys::Suffix(Stage);
  static inline std::string days = "DAYS" + StageKeys::Suffix(Stage);
  static inline std::string stats = "STATS" + StageKeys::Suffix(Stage);
  // Tokens are shared by every stage.
  static inline std::string tokens = "GoldenTokens";

  static StageSaveKeys Keys() {
    return {building, crystals, woods, essences, days, stats, tokens, StageKeys::Suffix(Stage)};
  }

  void OnCreate() override {
    _instance = static_cast<Self*>(this);
    RunSaver::current = this;
  }
  void OnDestroy() override {
    if (_instance == this) _instance = nullptr;
    if (RunSaver::current == this) RunSaver::current = nullptr;
  }
  // Restores the saved run once the first frame is over, so every start step has run first
  // (the ledger's starting amounts, the upgrade window's first recompute, the build bar).
  void OnStart() override { this->StartRoutine(LoadAfterFirstFrame()); }

  void Save() override { store_.Save(); }
  void Load() { store_.Load(); }
  void SaveBuildings() { store_.SaveBuildings(); }
  void SaveCurrencies() { store_.SaveCurrencies(); }
  void SaveStats() { store_.SaveStats(); }
  void SaveUpgrades() { store_.SaveUpgrades(); }
  void LoadUpgrades() { store_.LoadUpgrades(); }
  void LoadBuildings() { store_.LoadBuildings(); }
  void LoadCurrencies() { store_.LoadCurrencies(); }
  void LoadStats() { store_.LoadStats(); }
  static std::optional<int32_t> GetNumber(std::string_view text) { return StageSave::GetNumber(text); }
  template <class E>
  static std::optional<E> ParseEnum(std::string_view value) {
    return nk::ParseEnum<E>(value);
  }

 private:
  Routine LoadAfterFirstFrame() {
    co_await EndOfFrame{};
    if (Prefs::HasKey(store_.MarkerKey())) store_.Load();
  }

  // Made once a stage scene: its key names, and its handle to the hero.
  StageSave store_{Keys()};
};

}  // namespace nk
