#pragma once
// What the map and the clock ask of a placed building: a tap on its tiles selects it, a tap
// elsewhere deselects it, daybreak repairs it. The map sits below the buildings and reaches them
// only through this.
#include "core/Damageable.h"
#include "core/HandleParts.h"

namespace nk {

class PlacedBuilding : public Damageable {
 public:
  virtual void OnClick() = 0;
  virtual void Deselect() = 0;
  virtual void Heal() = 0;

  // The building behind a handle whose full type the caller does not see, or nullptr.
  template <class T>
  static PlacedBuilding* Of(const Ref<T>& ref) {
    return dynamic_cast<PlacedBuilding*>(ComponentOf(ref));
  }

 protected:
  ~PlacedBuilding() = default;
};

}  // namespace nk
