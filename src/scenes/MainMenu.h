#pragma once
// Scene 0: the main menu, with its stage cards, settings, privacy terms and loading screen.
namespace nk {

class Scene;

void BuildMainMenu(Scene& scene);

}  // namespace nk
