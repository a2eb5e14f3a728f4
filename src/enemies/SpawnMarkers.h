#pragma once
// Shows where tonight's zombies come in: one marker per spawn point on the HUD, from the dusk
// warning until daybreak. A point in view gets its marker on it; one out of view gets it at the
// screen's edge (inside `inset`, clear of the top bar and the build bar) in its direction, the
// marker's tip turned towards it. It changes nothing in the waves.
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace nk {

class RectTransform;

class SpawnMarkers : public Behaviour<SpawnMarkers> {
 public:
  std::vector<Ref<GameObject>> spawnPoints;
  std::vector<Ref<RectTransform>> markers;  // one per point, children of `group`, anchored bottom-left
  Ref<GameObject> group;
  float warningSeconds = 30.0f;
  // Canvas units kept free at the left, bottom, right and top edges.
  float insetLeft = 40.0f, insetBottom = 190.0f, insetRight = 40.0f, insetTop = 200.0f;

  void OnFrame() override;

 private:
  bool Shown() const;
  void Place(RectTransform& marker, Vec2 target, Vec2 canvasSize) const;
};

}  // namespace nk
