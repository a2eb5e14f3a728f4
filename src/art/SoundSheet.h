#pragma once
// What `nightkeep --sound-sheet DIR` runs: synthesises the bank and writes every clip to
// DIR/<id>.wav, creating DIR if needed, so the sounds can be auditioned outside the game.
#include <string>

namespace nk::art {

// False, with nothing more written, as soon as the folder or a file cannot be written.
bool WriteSoundSheet(const std::string& dir);

}  // namespace nk::art
