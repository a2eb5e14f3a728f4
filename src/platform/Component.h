#pragma once
// The base of every behaviour. A component lives on one object; the scene calls its hooks at
// fixed points of the frame (see Engine::RunFrame for the order).
#include <cstdint>
#include <functional>
#include <memory>
#include <new>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace nk {

class GameObject;
class Transform;
class Scene;

// A pointer event on an interface element.
struct PointerEvent {
  int pointerId = 0;  // 0 the mouse, otherwise a touch id + 1
  Vec2 position{};    // screen pixels, origin bottom-left
  Vec2 delta{};       // movement since the last event of this pointer
};

class Component {
 public:
  Component() = default;
  // A copy (template instancing) keeps the field values and the enabled flag only.
  Component(const Component& other) : enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;
  Scene& scene() const;
  template <class T>
  T* GetComponent() const;

  bool enabled() const { return enabled_; }
  // Disabling stops the per-frame and physics steps; routines and contacts go on.
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }

  // Runs its first segment now. The routine ends with this component's object (removed or
  // hidden) and, when `codeOwner` is given, also once that object is removed.
  void StartRoutine(Routine routine, const GameObject* codeOwner = nullptr);
  // Calls `call` now (when `callNow`) and then every `interval` seconds of scaled time while the
  // object exists.
  void InvokeRepeating(std::function<void()> call, float interval, bool callNow = true);

  // --- Hooks. Each runs on the main thread at the point named. ---
  // Once, when the object first exists shown: at scene build (before any start), inside the
  // copy call for an instanced template, or when added at run time.
  virtual void OnCreate() {}
  // Once, before the first per-frame or physics step, when enabled on a shown object; never
  // inside the call that created the object.
  virtual void OnStart() {}
  // When the component becomes enabled on a shown object, and when it stops being so.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Every frame, with Time::deltaTime() the scaled frame time (also at time scale 0).
  virtual void OnFrame() { stepsUnused_ |= kNoFrameStep; }
  // Every fixed physics step, before the world advances; Time::deltaTime() is the step.
  virtual void OnPhysicsStep() { stepsUnused_ |= kNoPhysicsStep; }
  // When the object is removed (end of frame, or scene unload).
  virtual void OnDestroy() {}
  // After each physics step, also when disabled: begin once, persist on every step while
  // touching (the first one included), end once.
  virtual void OnContactBegin(GameObject& /*other*/) {}
  virtual void OnContactPersist(GameObject& /*other*/) { stepsUnused_ |= kNoContactPersist; }
  virtual void OnContactEnd(GameObject& /*other*/) {}
  // World pointer events on a pointer-sensitive collider of this object (primary pointer only).
  virtual void OnWorldPointerDown() {}
  virtual void OnWorldPointerClick() {}  // released on the object it was pressed on
  virtual void OnWorldPointerExit() {}
  // Interface pointer events. Return true when handled: the event stops bubbling there.
  virtual bool OnPointerEnter(const PointerEvent&) { return false; }
  virtual bool OnPointerExit(const PointerEvent&) { return false; }
  virtual bool OnPointerDown(const PointerEvent&) { return false; }
  virtual bool OnPointerUp(const PointerEvent&) { return false; }
  virtual bool OnPointerClick(const PointerEvent&) { return false; }
  virtual bool OnDrag(const PointerEvent&) { return false; }
  // Once, when a drawing that was in the camera's view lies wholly outside it.
  virtual void OnLeftView() {}

  virtual std::unique_ptr<Component> Clone() const = 0;
  // Makes `spare`, a removed copy of this component of the same class, a fresh copy of it in the
  // same memory (the scene recycles the copies of one-object templates).
  virtual void CloneOver(Component& spare) const = 0;

 protected:
  // For a per-frame step that has nothing to do until the component is given work: called from
  // OnFrame, it takes the component out of the frame walk, and RejoinFrameWalk puts it back in its
  // place. One that rejoins during a walk is stepped from the next walk on, so the frame in which
  // it was given work must be one its step would pass over anyway.
  void LeaveFrameWalk() { stepsUnused_ |= kNoFrameStep; }
  void RejoinFrameWalk();

  // CloneOver for class T: the spare's old state ends and a copy of `source` takes its place.
  template <class T>
  static void Recast(Component& spare, const T& source) {
    T* old = static_cast<T*>(&spare);
    old->~T();
    new (old) T(source);
  }

 private:
  friend class ContactTracker;
  friend class GameObject;
  friend class Scene;
  friend class StepList;
  friend int detail::IndexOf(const Component* component);
  GameObject* object_ = nullptr;
  int index_ = -1;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool enableNotified_ = false;  // OnEnable sent and not yet matched by OnDisable
  // The base hooks mark themselves here when they run, so the frame skips components that do
  // not override them (most of a stage's thousands of tiles; most parts of a touching pair).
  static constexpr uint8_t kNoFrameStep = 1;
  static constexpr uint8_t kNoPhysicsStep = 2;
  static constexpr uint8_t kNoContactPersist = 4;
  uint8_t stepsUnused_ = 0;
};

// Game components derive from Behaviour<Self>, which gives them the copy used by templates.
template <class Self>
class Behaviour : public Component {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Self>(static_cast<const Self&>(*this));
  }
  void CloneOver(Component& spare) const override { Recast<Self>(spare, static_cast<const Self&>(*this)); }
};

}  // namespace nk
