/*
 * Writes the requested exports, art before sound, and turns the first failure into exit code 1.
 */
#include "app/ArtTools.h"

#include <iostream>

#include "art/ArtSheet.h"
#include "art/SoundSheet.h"

namespace nk {

int RunArtTools(const std::string& artSheet, const std::string& soundSheet) {
  if (!artSheet.empty() && !art::WriteArtSheet(artSheet)) {
    std::cerr << "nightkeep: cannot write the art sheet " << artSheet << '\n';
    return 1;
  }
  // A failed art sheet has already returned, so the sounds are then not attempted.
  if (!soundSheet.empty() && !art::WriteSoundSheet(soundSheet)) {
    std::cerr << "nightkeep: cannot write the sounds into " << soundSheet << '\n';
    return 1;
  }
  return 0;
}

}  // namespace nk
