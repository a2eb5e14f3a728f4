#pragma once
// One stage's saved run under that stage's key names: written whole at daybreak, read back when the
// stage is continued. The four stage stores differ only in the names they hand this class.
//
// A save writes every key inside the frame's one store transaction (nothing in it flushes), so a
// crash during a save leaves the previous run whole on disk. Reading back is forgiving: a line
// that does not read (a missing piece, an unknown kind, a number that is not one, a level or
// health out of range) is skipped with a warning naming its key, and the rest of the run is
// restored; a statistics line that is missing or does not read leaves the statistics at 0.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Ref.h"

namespace nk {

struct BuildingLine;
class GameObject;
class PlayerShooter;

// The key names of one stage's saved run.
struct StageSaveKeys {
  std::string building;
  std::string crystals;
  std::string woods;
  std::string essences;
  std::string days;
  std::string stats;
  std::string tokens;
  std::string suffix;  // "", "_2", "_3", "_4": appended to the fixed key names
  std::string Fixed(const char* name) const { return name + suffix; }
};

class StageSave {
 public:
  static constexpr float kHeroStartX = -7.0f;
  static constexpr float kHeroStartY = 1.0f;

  explicit StageSave(StageSaveKeys keys) : keys_(std::move(keys)) {}

  const StageSaveKeys& keys() const { return keys_; }
  std::string MarkerKey() const { return keys_.Fixed("HAS_SAVE"); }

  // Buildings, currencies, statistics, day, upgrade levels, hero position, and the marker last.
  void Save() const;
  void SaveBuildings() const;
  void SaveCurrencies() const;
  void SaveStats() const;
  void SaveUpgrades() const;

  // Upgrades, buildings, currencies (the tokens follow with the answer of the cloud copy, when
  // there is one; without it the run keeps the count the ledger read from the store), statistics,
  // day and the hero's position, in that order.
  void Load() const;
  void LoadUpgrades() const;
  void LoadBuildings() const;
  void LoadCurrencies() const;
  void LoadStats() const;

  // "Tokens 25" → 25: every "Tokens " removed, the rest read as a 32-bit integer.
  static std::optional<int32_t> GetNumber(std::string_view text);
  // The cloud's answer: its count when it reads, else the stored one when the cloud holds nothing.
  void TakeCloudTokens(const std::optional<std::string>& text) const;

 private:
  std::string BuildingKey(size_t index) const { return keys_.building + std::to_string(index); }
  // Re-places one saved building through its build-bar button, as the player would have placed it.
  void RestoreBuilding(const BuildingLine& line, const std::string& key) const;
  // The hero, while it is shown: found by a walk of the scene once, then kept, since the walk
  // through thousands of objects was most of the cost of a save.
  GameObject* Hero() const;

  StageSaveKeys keys_;
  mutable Ref<PlayerShooter> hero_;
};

}  // namespace nk
