/*
 * Polls the clock each frame and rewrites the image's sprite name only when the wanted one
 * differs.
 */
#include "world/FastForwardLook.h"

#include "platform/Image.h"
#include "world/DayNightManager.h"

namespace nk {

void FastForwardLook::OnStart() { image_ = GetComponent<Image>(); }

void FastForwardLook::OnFrame() {
  Image* image = image_.Get();
  const DayNightManager* clock = DayNightManager::_instance;
  if (image == nullptr || clock == nullptr) return;
  // The night's multiplier of 0.6 also selects offSprite.
  const std::string& wanted = clock->timeMultiplier > 1.0f ? onSprite : offSprite;
  if (image->sprite != wanted) image->sprite = wanted;
}

}  // namespace nk
