/*
 * Counts frame time and removes its object once the total exceeds the limit.
 */
#include "core/DestroyOnTime.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace nk {

void DestroyOnTime::OnFrame() {
  timer += Time::deltaTime();
  if (timer > time) scene().Destroy(&gameObject());
}

}  // namespace nk
