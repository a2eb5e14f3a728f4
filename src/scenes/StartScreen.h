#pragma once
// Scene 0 until the full main menu exists: the game's title and the four stages as cards, each
// starting its stage afresh.
namespace nk {

class Scene;

void BuildStartScreen(Scene& scene);
// Selects stage `n`, ends its saved run and loads its scene (the cards' play buttons).
void StartStageFresh(int n);

}  // namespace nk
