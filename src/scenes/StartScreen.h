#pragma once
// Scene 0 until the full main menu exists: the game's title and the four stages as cards, each
// starting its stage afresh, and continuing its saved run when it has one.
namespace nk {

class Scene;

void BuildStartScreen(Scene& scene);
// Selects stage `n`, ends its saved run and loads its scene (the cards' play buttons). A stage
// whose data does not load is not started: the start screen stays and says why.
void StartStageFresh(int n);
// Selects stage `n` and loads its scene keeping its saved run, which the stage then restores (the
// cards' continue buttons). Refused like StartStageFresh when the stage's data does not load.
void ContinueStage(int n);

}  // namespace nk
