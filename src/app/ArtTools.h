#pragma once
// `nightkeep --art-sheet FILE.png` and `--sound-sheet DIR`: the review exports of the procedural
// art and sound, written without opening a window.
#include <string>

namespace nk {

// Writes whichever of the two is asked for (empty: not asked); answers the process exit code.
int RunArtTools(const std::string& artSheet, const std::string& soundSheet);

}  // namespace nk
