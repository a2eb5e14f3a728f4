#pragma once
// A building's stats panel on its world canvas: the kind's name, health now and next, the second
// figure now and next, the upgrade price, and the controls (upgrade, demolish with its
// confirmation, and the great hall's way to the upgrade window). The castle's and the great
// hall's panels show only what they have: no next-level figures, no price, no upgrade control.
#include "scenes/BuildingCatalog.h"

namespace nk {

class Building;
class GameObject;
class Scene;

// Builds the panel, hidden, under `canvas` and links it into `building`.
void BuildStatPanel(Scene& scene, GameObject& canvas, const BuildingKindDef& def, Building& building);

}  // namespace nk
