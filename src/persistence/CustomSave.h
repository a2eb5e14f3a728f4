#pragma once
// The profile snapshot: the hero's place, the five upgrade levels and the run's collected amounts.
// Written as CBOR, a self-describing binary form: every record is a map that names its record
// kind under "record" and each value under its field name, so any CBOR reader can tell what the
// file holds without this code.
#include <cstdint>
#include <vector>

#include "persistence/ECurrencies.h"
#include "persistence/EPlayer.h"
#include "persistence/EUpgrades.h"

namespace nk {

struct CustomSave {
  EPlayer player;
  EUpgrades upgrades;
  ECurrencies currencies;

  CustomSave(EPlayer player_, ECurrencies currencies_, EUpgrades upgrades_)
      : player(player_), upgrades(upgrades_), currencies(currencies_) {}
  const EPlayer& Player() const { return player; }
  const EUpgrades& Upgrades() const { return upgrades; }
  const ECurrencies& Currencies() const { return currencies; }

  std::vector<uint8_t> ToCbor() const;
};

}  // namespace nk
