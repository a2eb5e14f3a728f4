#pragma once
namespace nk {
class SimRunner;
// The sim's input commands: world pointer (tap, press, move, release), interface controls
// (click, uipress, uirelease), keys and the `ui` listing. All go through the real input path.
void AddInputCommands(SimRunner& runner);
}  // namespace nk
