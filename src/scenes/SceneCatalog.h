#pragma once
// Registers the game's scenes with the engine: 0 the main menu, 1 to 4 the stages.
namespace nk {
class Engine;
void RegisterScenes(Engine& engine);
}  // namespace nk
