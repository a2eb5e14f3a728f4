/*
 * Renders a whole bank, then writes it clip by clip; the folder is made first, so a bad path fails
 * before any sound is synthesised.
 */
#include "art/SoundSheet.h"

#include <filesystem>
#include <system_error>

#include "art/SoundBank.h"
#include "art/WavWriter.h"

namespace nk::art {

bool WriteSoundSheet(const std::string& dir) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) return false;
  const SoundBank bank;
  for (const SoundClip& clip : bank.clips())
    if (!WavWriter::Write((std::filesystem::path(dir) / (clip.id + ".wav")).string(), clip)) return false;
  return true;
}

}  // namespace nk::art
