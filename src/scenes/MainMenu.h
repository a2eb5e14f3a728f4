#pragma once
// Scene 0: the main menu, with its stage cards, settings, privacy terms and loading screen.
#include <memory>

namespace nk {

class Scene;
class StagePreload;

// The menu asks `preload` whether a stage's data loads before it starts the stage.
void BuildMainMenu(Scene& scene, std::shared_ptr<StagePreload> preload);

}  // namespace nk
