#pragma once
// One finished sound of the bank: the audio output's own clip record, filled here.
#include "platform/PcmClip.h"

namespace nk::art {

using SoundClip = PcmClip;

}  // namespace nk::art
