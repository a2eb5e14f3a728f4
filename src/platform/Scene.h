#pragma once
// A loaded scene: it owns its objects (in creation order) and its templates, and runs the
// per-object parts of the frame that Engine::RunFrame sequences.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"
#include "platform/StepList.h"

namespace nk {

class Engine;
class PhysicsWorld;
class PointerDispatcher;
class ViewTracker;
class RoutineScheduler;

class Scene {
 public:
  Scene(Engine& engine, int index);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  int index() const { return index_; }
  Engine& engine() const { return *engine_; }
  RoutineScheduler& routines() const;
  PhysicsWorld& physics() const { return *physics_; }
  PointerDispatcher& pointer() const { return *pointer_; }
  ViewTracker& view() const { return *view_; }

  // A live object; under a template parent it becomes part of that template.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // A dormant object tree to copy from: no steps, no physics, not drawn, not found.
  GameObject& CreateTemplate(std::string name);

  // Copies of a template with its current state; references into the template are remapped.
  GameObject* Instantiate(const GameObject& tmpl);                        // at its own place
  GameObject* Instantiate(const GameObject& tmpl, Vec2 position, float rotation);
  GameObject* Instantiate(const GameObject& tmpl, Vec2 position);         // its own rotation
  GameObject* InstantiateUnder(const GameObject& tmpl, GameObject& parent);  // local (0, 0)

  // Marks the object and its descendants; they leave at the end of the frame.
  void Destroy(GameObject* object);

  GameObject* FindWithTag(std::string_view tag) const;
  // "A/B": a shown object named B whose parent is named A.
  GameObject* FindPath(std::string_view path) const;
  GameObject* FindByName(std::string_view name) const;
  template <class T>
  T* FindObjectOfType() const {
    for (const auto& o : objects_) {
      if (!o->activeInHierarchy()) continue;
      if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  // Changes whenever an object is shown or hidden, gains a component or is removed: what a
  // search of the shown objects finds can change only then, so an answer may be kept until it
  // moves (the main camera is asked for dozens of times a frame).
  uint64_t version() const { return version_; }
  void NoteChange() { ++version_; }

  // --- Engine side ---
  // Objects made between these two calls get their creation steps together at EndBuild, then
  // every start step runs.
  void BeginBuild() { building_ = true; }
  void EndBuild();
  void RunPendingStarts();
  void RunPhysicsHooks();
  void RunFrameSteps();
  void FlushDestroyed();
  // Hands the surviving objects over to `next` and removes everything else.
  void Unload(Scene& next);

  // Called by GameObject when components or the shown state change.
  void OnAttached(Component& component);
  void OnActivated(GameObject& object);
  void OnDeactivated(GameObject& object);
  void OnEnabledChanged(Component& component);
  // A component that left the frame walk with nothing to do has work again.
  void OnFrameWorkGiven(Component& component) { frameSteppers_.Add(component); }

 private:
  struct PendingStart {
    ObjectId object;
    int index;
  };
  void Create(Component& component);
  void QueueStart(Component& component);
  void Remove(GameObject& object);
  GameObject* CloneTree(const GameObject& source, GameObject* parent);
  GameObject* FinishCopy(GameObject* root);
  // A removed copy of `tmpl` made a fresh copy of it, or nullptr when it has none to offer.
  GameObject* ReuseSpare(const GameObject& tmpl);
  static bool SameComponents(const GameObject& a, const GameObject& b);
  // Takes the objects of doomed_ (in creation order) out of the scene's list.
  void RemoveDoomed();
  // A removed object goes to its template's spares, or away.
  void Discard(std::unique_ptr<GameObject> object);

  Engine* engine_;
  int index_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<std::unique_ptr<GameObject>> templates_;
  std::vector<PendingStart> pendingStarts_;
  std::vector<PendingStart> startBatch_;
  std::vector<GameObject*> marked_;  // marked for destruction since the last removal round
  std::vector<GameObject*> doomed_;  // this round's
  std::vector<Component*> pendingCreates_;
  detail::CopyMap copyIds_;  // template part → copy part, while copying
  StepList frameSteppers_{Component::kNoFrameStep};
  StepList physicsSteppers_{Component::kNoPhysicsStep};
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<PointerDispatcher> pointer_;
  std::unique_ptr<ViewTracker> view_;
  uint64_t version_ = 0;
  bool building_ = false;
  bool copying_ = false;
};

}  // namespace nk
