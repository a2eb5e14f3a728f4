#pragma once
// Tells drawings that left the main camera's view. Every shown, enabled SpriteRenderer is listed
// here (in the order they were shown, which the renderer also uses for ties in draw order); only
// those with `reportsLeftView` set by the end of the frame they are shown in are checked at the end
// of each frame: one
// that was in view in an earlier frame and now lies wholly outside sends OnLeftView to its object's
// components, once per exit. A drawing never in view sends nothing, so an off-screen shot can still
// hit. A drawing leaves its lists in constant time: its entry is blanked and the lists close up at
// the end of the frame.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Ref.h"

namespace nk {

class Scene;
class SpriteRenderer;

class ViewTracker {
 public:
  explicit ViewTracker(Scene& scene) : scene_(&scene) {}
  ViewTracker(const ViewTracker&) = delete;
  ViewTracker& operator=(const ViewTracker&) = delete;
  void Update();

  void Add(SpriteRenderer& renderer);
  void Remove(SpriteRenderer& renderer);
  // `object` is kept for the next scene: its drawings must not reach back into this one.
  void Forget(GameObject& object);
  // In the order shown; a drawing hidden during this frame leaves a nullptr until its end.
  const std::vector<SpriteRenderer*>& renderers() const { return renderers_; }

 private:
  void ListReporters();
  void ReportLeavers();
  void CloseUp();

  Scene* scene_;
  std::vector<SpriteRenderer*> renderers_;
  std::vector<SpriteRenderer*> reporting_;  // those with reportsLeftView, in the same order
  std::vector<Ref<GameObject>> leaving_;
  static constexpr size_t kNoHole = SIZE_MAX;
  size_t listedUpTo_ = 0;  // renderers_ before this index have been sorted into reporting_
  size_t firstDrawHole_ = kNoHole;    // the first blank in renderers_
  size_t firstReportHole_ = kNoHole;  // the first blank in reporting_
  bool holes_ = false;
};

}  // namespace nk
