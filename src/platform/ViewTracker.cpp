#include "platform/ViewTracker.h"

#include <algorithm>
#include <utility>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"

namespace nk {

namespace {

// Removes the blanked entries from `from` on, keeping the order, and tells each drawing that
// moves its new place. The entries before the first blank stay as they are: those are mostly the
// map's thousands of tiles, and the blanks are this frame's shots and effects.
void CloseUpList(std::vector<SpriteRenderer*>& list, size_t SpriteRenderer::*slot, size_t from) {
  if (from >= list.size()) return;
  size_t kept = from;
  for (size_t i = from; i < list.size(); ++i) {
    SpriteRenderer* r = list[i];
    if (r == nullptr) continue;
    r->*slot = kept;
    list[kept++] = r;
  }
  list.resize(kept);
}

}  // namespace

void ViewTracker::Forget(GameObject& object) {
  for (const auto& component : object.components()) {
    if (auto* r = dynamic_cast<SpriteRenderer*>(component.get())) Remove(*r);
  }
}

void ViewTracker::Add(SpriteRenderer& renderer) {
  renderer.tracker_ = this;
  renderer.drawSlot_ = renderers_.size();
  renderers_.push_back(&renderer);
  renderer.reporting_ = false;
}

void ViewTracker::Remove(SpriteRenderer& renderer) {
  if (renderer.tracker_ != this) return;
  renderer.tracker_ = nullptr;
  renderers_[renderer.drawSlot_] = nullptr;
  firstDrawHole_ = std::min(firstDrawHole_, renderer.drawSlot_);
  if (renderer.reporting_) {
    reporting_[renderer.reportSlot_] = nullptr;
    firstReportHole_ = std::min(firstReportHole_, renderer.reportSlot_);
  }
  holes_ = true;
}

void ViewTracker::Update() {
  ListReporters();
  if (!reporting_.empty()) ReportLeavers();
  if (holes_) CloseUp();
}

void ViewTracker::ListReporters() {
  // Drawings shown this frame: the flag is read now, so it may be set right after the drawing
  // was added.
  for (size_t i = listedUpTo_; i < renderers_.size(); ++i) {
    SpriteRenderer* r = renderers_[i];
    if (r == nullptr || !r->reportsLeftView) continue;
    r->reporting_ = true;
    r->reportSlot_ = reporting_.size();
    reporting_.push_back(r);
  }
  listedUpTo_ = renderers_.size();
  // Room for every reporter to leave at once, made while the list of reporters grows, so a frame
  // in which more drawings than ever leave together needs no allocation.
  if (leaving_.capacity() < reporting_.capacity()) leaving_.reserve(reporting_.capacity());
}

void ViewTracker::ReportLeavers() {
  const Camera* camera = Camera::main(*scene_);
  if (camera == nullptr) return;
  const Rect view = camera->ViewRect();
  // Collected first: a left-view hook may show, hide or destroy drawings.
  leaving_.clear();
  for (SpriteRenderer* r : reporting_) {
    if (r == nullptr) continue;
    const bool inside = r->BoundsOverlap(view);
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

void ViewTracker::CloseUp() {
  holes_ = false;
  CloseUpList(renderers_, &SpriteRenderer::drawSlot_, std::exchange(firstDrawHole_, kNoHole));
  CloseUpList(reporting_, &SpriteRenderer::reportSlot_, std::exchange(firstReportHole_, kNoHole));
  listedUpTo_ = renderers_.size();
}

}  // namespace nk
