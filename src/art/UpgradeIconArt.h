#pragma once
// The permanent upgrades' icons, 48x48, one per line of the upgrade window:
// icon.upgrade.atkSpeed (arrows in flight), icon.upgrade.playerDmg (a heavy arrowhead striking),
// icon.upgrade.zombieHp (a zombie's heart, cracked), icon.upgrade.buildingHeal (a hammer and a
// plus) and icon.upgrade.slow (a frost flake).
#include "art/SpriteCatalog.h"

namespace nk::art {

void AddUpgradeIconSprites(SpriteCatalog& catalog);

}  // namespace nk::art
