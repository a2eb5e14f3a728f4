#pragma once
// The building templates of a stage, built from the catalog: for each kind its level looks, body
// collider, placement burst, health bar, stats panel with its controls and demolition
// confirmation, and for the lumber mill and crystal mine the producer with its pickup. Tower and
// barracks parts are added later by the defence part of the stage; they go into the Building's
// `scriptsToEnable` too.
#include "scenes/BuildingCatalog.h"

namespace nk {

class GameObject;
class Scene;

// Draw order of the map's sprites.
inline constexpr int kTerrainOrder = 0;
inline constexpr int kContentOrder = 10;
inline constexpr int kBuildingOrder = 20;
inline constexpr int kEffectOrder = 30;
// World canvases of buildings and pickups draw under the HUD.
inline constexpr int kBuildingCanvasOrder = -10;
// A building's stats panel is a screen canvas of its own: above the HUD (10), under every window
// (the offers at 15, the pause menu and game over at 20).
inline constexpr int kPanelCanvasOrder = 12;

GameObject& BuildBuildingTemplate(Scene& scene, const BuildingKindDef& def, const BuildingCatalog& catalog);

}  // namespace nk
