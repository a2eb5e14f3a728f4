#pragma once
// A scene object: a name, one tag, a transform, a shown flag, children and components. The scene
// owns it; everyone else holds a Ref<GameObject>.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Transform.h"

namespace nk {

class Scene;

namespace detail {

// `component` as a T, or nullptr when it is not one: what dynamic_cast answers. dynamic_cast walks
// the class hierarchy each time (about 300 instructions), and a frame asks the same few questions
// of the same few classes thousands of times, so the answer for each class is kept, per T: where
// its T part lies, or that it has none. The table is hashed by the class's type_info; a class that
// lands on another's slot simply works its answer out again.
template <class T>
T* CastTo(Component* component) {
  static constexpr int32_t kNotT = INT32_MIN;
  struct Answer {
    const std::type_info* type = nullptr;
    int32_t offset = kNotT;
  };
  static std::array<Answer, 64> answers;
  const std::type_info* type = &typeid(*component);
  Answer& a = answers[(reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 58];
  char* const bytes = reinterpret_cast<char*>(component);
  if (a.type != type) {
    T* t = dynamic_cast<T*>(component);
    a = {type, t != nullptr ? static_cast<int32_t>(reinterpret_cast<char*>(t) - bytes) : kNotT};
  }
  return a.offset != kNotT ? reinterpret_cast<T*>(bytes + a.offset) : nullptr;
}

}  // namespace detail

class GameObject {
 public:
  GameObject(Scene& scene, std::string name, bool isTemplate);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  // Physics layer (0..15) used by the collision matrix.
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  ObjectId id() const { return id_; }
  Scene& scene() const { return *scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  // Shown only while it and every ancestor are shown.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool isTemplate() const { return isTemplate_; }
  bool destroyed() const { return destroyed_; }
  // Keeps this object's root, with everything under it, when another scene loads.
  void DontDestroyOnLoad();
  bool survivesLoad() const { return survives_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (T* t = detail::CastTo<T>(c.get())) return t;
    }
    return nullptr;
  }
  // Depth-first over shown descendants, this object first.
  template <class T>
  T* GetComponentInChildren() const {
    if (T* own = GetComponent<T>()) return own;
    for (GameObject* child : transform_.children()) {
      if (!child->activeInHierarchy()) continue;
      if (T* found = child->GetComponentInChildren<T>()) return found;
    }
    return nullptr;
  }
  // The nearest ancestor (this object first) that carries a T.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o != nullptr; o = o->transform_.parent()) {
      if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component* componentAt(int index) const {
    return index >= 0 && index < static_cast<int>(components_.size()) ? components_[static_cast<size_t>(index)].get()
                                                                     : nullptr;
  }
  GameObject* parent() const { return transform_.parent(); }
  GameObject* root();

 private:
  friend class Scene;
  friend class StepList;
  friend class Transform;
  void Attach(std::unique_ptr<Component> component);
  // Gives a component in place at `index` its object and tells the scene.
  void Adopt(Component& component, int index);
  // A spare leaves the handle table (every handle to it reads none) and comes back as a new object.
  void Retire();
  void Renew();
  // The name, tag, layer, shown flag and local placement of `source`.
  void CopySettingsFrom(const GameObject& source);
  void OnParentChanged();
  void RefreshActive(bool parentActive);

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  ObjectId id_;
  uint64_t sequence_;  // creation order, across scenes (survivors stay ahead of a new scene's objects)
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool isTemplate_;
  bool destroyed_ = false;
  bool survives_ = false;
  uint8_t steppingLists_ = 0;  // the scene's step lists that hold it parked (Component step bits)
  // A copy of a one-object template: once removed, it waits among the template's spares for the
  // template's next copy.
  ObjectId copiedFrom_{};
  std::vector<std::unique_ptr<GameObject>> spares_;  // templates only
};

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

}  // namespace nk
