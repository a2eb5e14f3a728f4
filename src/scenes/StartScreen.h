#pragma once
// Scene 0 until the full main menu exists: the game's title and the four stages as cards, each
// starting its stage afresh.
namespace nk {

class Scene;

void BuildStartScreen(Scene& scene);
// Selects stage `n`, ends its saved run and loads its scene (the cards' play buttons). A stage
// whose data does not load is not started: the start screen stays and says why.
void StartStageFresh(int n);

}  // namespace nk
