/*
 * Assembles the three records into one JSON object in memory and encodes that object as CBOR
 * bytes.
 */
#include "persistence/CustomSave.h"

#include <nlohmann/json.hpp>

namespace nk {

std::vector<uint8_t> CustomSave::ToCbor() const {
  // The library turns a brace list into a map only if each element is a pair starting with a
  // string; otherwise it becomes an array.
  const nlohmann::json document = {
      {"record", "CustomSave"},
      {"player", {{"record", "EPlayer"}, {"x", player.x}, {"y", player.y}}},
      {"upgrades",
       {{"record", "EUpgrades"},
        {"attackSpeed", upgrades.attackSpeed},
        {"damage", upgrades.damage},
        {"hp", upgrades.hp},
        {"heal", upgrades.heal},
        {"slow", upgrades.slow}}},
      {"currencies",
       {{"record", "ECurrencies"},
        {"wood", currencies.wood},
        {"crystal", currencies.crystal},
        {"essence", currencies.essence},
        {"tokens", currencies.tokens}}},
  };
  return nlohmann::json::to_cbor(document);
}

}  // namespace nk
