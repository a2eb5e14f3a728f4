#include "platform/ViewTracker.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"

namespace nk {

void ViewTracker::Add(SpriteRenderer& renderer) { renderers_.emplace_back(&renderer); }

void ViewTracker::Remove(SpriteRenderer& renderer) {
  std::erase_if(renderers_, [&renderer](const Ref<SpriteRenderer>& r) { return r.Get() == &renderer; });
}

void ViewTracker::Update() {
  const Camera* camera = Camera::main(*scene_);
  if (camera == nullptr) return;
  const Rect view = camera->ViewRect();
  // Collected first: a left-view hook may show, hide or destroy drawings.
  leaving_.clear();
  for (const Ref<SpriteRenderer>& ref : renderers_) {
    SpriteRenderer* r = ref.Get();
    if (r == nullptr || !r->reportsLeftView) continue;
    const bool inside = r->WorldBounds().Overlaps(view);
    if (inside) {
      r->seenInView_ = true;
    } else if (r->seenInView_) {
      r->seenInView_ = false;
      leaving_.emplace_back(&r->gameObject());
    }
  }
  for (const Ref<GameObject>& ref : leaving_) {
    GameObject* object = ref.Get();
    if (object == nullptr) continue;
    for (size_t i = 0; i < object->components().size(); ++i) object->components()[i]->OnLeftView();
  }
}

}  // namespace nk
