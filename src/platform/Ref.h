#pragma once
// Ref<T>: a weak handle to a scene object or to one of its components. It reads as none once the
// object has been removed, so game code may keep it across frames. Copying a template remaps the
// handles that point into the template to the matching parts of the copy.
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Handle.h"

namespace nk {

class Component;

namespace detail {
Component* ComponentAt(GameObject* object, int index);
ObjectId IdOf(const GameObject* object);
ObjectId IdOf(const Component* component);
int IndexOf(const Component* component);
// Template part → copy part, set only while a template is copied.
using CopyMap = std::vector<std::pair<ObjectId, ObjectId>>;
inline constinit thread_local CopyMap* copyMap = nullptr;
// The copy's id for an id of the template tree being copied; otherwise `id` itself.
ObjectId RemapInCopy(ObjectId id);
// Handles are copied millions of times a night and almost never inside a template copy, so that
// test is made here and only a copy looks through its map.
inline ObjectId RemapForCopy(ObjectId id) { return copyMap == nullptr ? id : RemapInCopy(id); }
}  // namespace detail

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Assign(target); }
  Ref(const Ref& other) : id_(detail::RemapForCopy(other.id_)), index_(other.index_) {}
  Ref& operator=(const Ref& other) {
    id_ = detail::RemapForCopy(other.id_);
    index_ = other.index_;
    return *this;
  }
  Ref& operator=(T* target) {
    Assign(target);
    return *this;
  }
  Ref& operator=(std::nullptr_t) {
    id_ = {};
    index_ = -1;
    return *this;
  }
  // A handle to a derived component converts to a handle to its base.
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
  Ref(const Ref<U>& other) : id_(detail::RemapForCopy(other.id())), index_(other.index()) {}

  T* Get() const {
    GameObject* object = HandleTable::Resolve(id_);
    if (object == nullptr) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
      return object;
    } else {
      return static_cast<T*>(detail::ComponentAt(object, index_));
    }
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return id_ == other.id_ && index_ == other.index_; }
  bool operator==(const T* other) const { return Get() == other; }

  ObjectId id() const { return id_; }
  int index() const { return index_; }

 private:
  void Assign(T* target) {
    if (target == nullptr) {
      id_ = {};
      index_ = -1;
      return;
    }
    if constexpr (std::is_same_v<T, GameObject>) {
      id_ = detail::IdOf(target);
      index_ = -1;
    } else {
      const Component* base = target;
      id_ = detail::IdOf(base);
      index_ = detail::IndexOf(base);
    }
  }

  ObjectId id_{};
  int index_ = -1;
};

}  // namespace nk
