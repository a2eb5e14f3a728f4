/*
 * Creates, copies, shows and removes a scene's objects and calls their components' hooks in a
 * fixed order. OnCreate and OnEnable run when a component is attached to a shown object, at
 * EndBuild, or when its object is shown, while OnStart waits in pendingStarts_ for
 * RunPendingStarts. Destroy only marks; FlushDestroyed later runs the closing hooks, unlinks the
 * objects and frees them or keeps them as spares for ReuseSpare. Hooks may call back into the
 * scene, so flags such as created_ and enableNotified_ change before the hook they guard.
 */
#include "platform/Scene.h"

#include <algorithm>
#include <cassert>
#include <typeinfo>
#include <utility>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PhysicsWorld.h"
#include "platform/PointerDispatcher.h"
#include "platform/RoutineScheduler.h"
#include "platform/ViewTracker.h"

namespace nk {

namespace detail {
ObjectId RemapInCopy(ObjectId id) {
  for (const auto& [from, to] : *copyMap) {
    if (from == id) return to;
  }
  return id;
}
}  // namespace detail

Scene::Scene(Engine& engine, int index)
    : engine_(&engine),
      index_(index),
      physics_(std::make_unique<PhysicsWorld>(*this)),
      pointer_(std::make_unique<PointerDispatcher>(*this)),
      view_(std::make_unique<ViewTracker>(*this)) {}

Scene::~Scene() {
  physics_->BeginUnload();
  for (auto& o : objects_) {
    if (!o->destroyed_) Remove(*o);
  }
  // Members are destroyed in reverse order of declaration, which would take physics_, pointer_ and
  // view_ before objects_. Clearing the lists here lets the components go while those three still
  // exist.
  objects_.clear();
  templates_.clear();
}

RoutineScheduler& Scene::routines() const { return engine_->routines(); }

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  const bool dormant = parent != nullptr && parent->isTemplate();
  auto owned = std::make_unique<GameObject>(*this, std::move(name), dormant);
  GameObject& object = *owned;
  (dormant ? templates_ : objects_).push_back(std::move(owned));
  if (parent != nullptr) object.transform().SetParent(parent, false);
  return object;
}

GameObject& Scene::CreateTemplate(std::string name) {
  templates_.push_back(std::make_unique<GameObject>(*this, std::move(name), true));
  return *templates_.back();
}

// Builds the bare object tree and records one id pair per object, a parent before its children.
// Components are left to FinishCopy. The raw pointers stay valid while objects_ grows, because the
// objects themselves live on the heap.
GameObject* Scene::CloneTree(const GameObject& source, GameObject* parent) {
  auto owned = std::make_unique<GameObject>(*this, std::string(), false);
  GameObject* copy = owned.get();
  objects_.push_back(std::move(owned));
  copy->CopySettingsFrom(source);
  if (parent != nullptr) {
    copy->transform_.parent_ = parent;
    parent->transform_.children_.push_back(copy);
  }
  detail::copyMap->emplace_back(source.id(), copy->id());
  for (GameObject* child : source.transform().children()) CloneTree(*child, copy);
  return copy;
}

GameObject* Scene::FinishCopy(GameObject* root) {
  // Components are copied once every object of the tree exists, so that handles between any two
  // parts of the template can be remapped.
  for (const auto& [from, to] : *detail::copyMap) {
    const GameObject* source = HandleTable::Resolve(from);
    GameObject* copy = HandleTable::Resolve(to);
    copy->components_.reserve(source->components_.size());
    // copyMap is still set here, so each Ref copied by Clone is remapped to the new tree.
    for (const auto& c : source->components_) copy->Attach(c->Clone());
  }
  return root;
}

GameObject* Scene::Instantiate(const GameObject& tmpl) {
  // The kept list serves every copy; a copy begun inside another (never by the engine) has its own.
  detail::CopyMap nested;
  auto* ids = detail::copyMap == nullptr ? &copyIds_ : &nested;
  ids->clear();
  auto* outer = std::exchange(detail::copyMap, ids);
  const bool wasCopying = std::exchange(copying_, true);
  GameObject* root = ReuseSpare(tmpl);
  if (root == nullptr) root = FinishCopy(CloneTree(tmpl, nullptr));
  // Only copies of childless templates remember their origin; Discard uses it to find the template
  // that keeps the spare.
  if (tmpl.transform().children().empty()) root->copiedFrom_ = tmpl.id();
  detail::copyMap = outer;
  copying_ = wasCopying;
  // Must follow the restoring of copyMap and copying_: hooks run from here may copy other
  // templates or attach components, and those must be neither remapped through this copy's ids nor
  // left without their creation steps.
  root->RefreshActive(true);  // runs the creation steps of every shown part, inside this call
  return root;
}

// Tries the template's spares from the newest back, dropping each one that no longer matches,
// until one fits or none is left. A template that has children gets nullptr at once.
GameObject* Scene::ReuseSpare(const GameObject& tmpl) {
  auto& spares = const_cast<GameObject&>(tmpl).spares_;
  while (!spares.empty() && tmpl.transform().children().empty()) {
    std::unique_ptr<GameObject> spare = std::move(spares.back());
    spares.pop_back();
    if (!SameComponents(*spare, tmpl)) continue;  // the template changed since: let the spare go
    GameObject* copy = spare.get();
    copy->Renew();
    copy->CopySettingsFrom(tmpl);
    objects_.push_back(std::move(spare));
    // Recorded before the components are copied over, so a component's handle to its own template
    // object becomes a handle to this copy.
    detail::copyMap->emplace_back(tmpl.id(), copy->id());
    for (size_t i = 0; i < tmpl.components_.size(); ++i) {
      tmpl.components_[i]->CloneOver(*copy->components_[i]);
      copy->Adopt(*copy->components_[i], static_cast<int>(i));
    }
    return copy;
  }
  return nullptr;
}

bool Scene::SameComponents(const GameObject& a, const GameObject& b) {
  if (a.components_.size() != b.components_.size()) return false;
  for (size_t i = 0; i < a.components_.size(); ++i) {
    const Component& left = *a.components_[i];
    const Component& right = *b.components_[i];
    // typeid on a reference gives the dynamic type. The order of components counts as well, since
    // ReuseSpare pairs them by index.
    if (typeid(left) != typeid(right)) return false;
  }
  return true;
}

GameObject* Scene::Instantiate(const GameObject& tmpl, Vec2 position, float rotation) {
  // Outside a build, OnCreate and OnEnable of a shown copy have already run when this returns, so
  // they see the template's place; OnStart comes later and sees the new position.
  GameObject* copy = Instantiate(tmpl);
  copy->transform().SetPosition(position);
  copy->transform().SetRotation(rotation);
  return copy;
}

GameObject* Scene::Instantiate(const GameObject& tmpl, Vec2 position) {
  GameObject* copy = Instantiate(tmpl);
  copy->transform().SetPosition(position);
  return copy;
}

GameObject* Scene::InstantiateUnder(const GameObject& tmpl, GameObject& parent) {
  GameObject* copy = Instantiate(tmpl);
  copy->transform().SetParent(&parent, false);
  copy->transform().SetLocalPosition({0.0f, 0.0f});
  return copy;
}

void Scene::Destroy(GameObject* object) {
  // The destroyed_ test keeps an object from entering marked_ twice, for example when a child is
  // destroyed first and its parent afterwards.
  if (object == nullptr || object->destroyed_ || object->isTemplate()) return;
  object->destroyed_ = true;
  marked_.push_back(object);
  physics_->NoteDestruction(*object);
  for (GameObject* child : object->transform().children()) Destroy(child);
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_) {
    if (o->activeInHierarchy() && o->tag_ == tag) return o.get();
  }
  return nullptr;
}

GameObject* Scene::FindPath(std::string_view path) const {
  // Splits at the first slash only: "A/B/C" looks for an object named "B/C" directly under "A".
  const auto slash = path.find('/');
  if (slash == std::string_view::npos) return FindByName(path);
  const std::string_view parentName = path.substr(0, slash);
  const std::string_view childName = path.substr(slash + 1);
  for (const auto& o : objects_) {
    const GameObject* p = o->parent();
    if (o->activeInHierarchy() && p != nullptr && o->name_ == childName && p->name_ == parentName) return o.get();
  }
  return nullptr;
}

GameObject* Scene::FindByName(std::string_view name) const {
  for (const auto& o : objects_) {
    if (o->activeInHierarchy() && o->name_ == name) return o.get();
  }
  return nullptr;
}

void Scene::OnAttached(Component& component) {
  NoteChange();
  frameSteppers_.Add(component);
  physicsSteppers_.Add(component);
  // During a build the component is queued for EndBuild. In a copy outside a build nothing is
  // queued, because OnActivated creates it once the copy is shown.
  if (building_ || copying_) {
    if (building_) pendingCreates_.push_back(&component);
    return;  // a copy creates its components once the whole tree is in place
  }
  if (component.gameObject().activeInHierarchy()) Create(component);
}

void Scene::Create(Component& component) {
  component.created_ = true;
  component.OnCreate();
  // Read again after OnCreate, which may have disabled the component, hidden its object or already
  // caused OnEnable.
  if (component.enabled_ && component.gameObject().activeInHierarchy() && !component.enableNotified_) {
    component.enableNotified_ = true;
    component.OnEnable();
  }
  QueueStart(component);
}

void Scene::QueueStart(Component& component) {
  // Stored as id and index, not as a pointer, because the object may be gone before the starts
  // run. Duplicate entries do no harm: started_ is tested again then.
  if (!component.started_) pendingStarts_.push_back({component.gameObject().id(), component.index_});
}

void Scene::OnActivated(GameObject& object) {
  frameSteppers_.Unpark(object);
  physicsSteppers_.Unpark(object);
  if (building_) {  // EndBuild creates everything in order
    for (const auto& c : object.components_) pendingCreates_.push_back(c.get());
    return;
  }
  // Index loop: a creation step may add components to its own object.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (!c.created_) {
      Create(c);
    } else if (c.enabled_ && !c.enableNotified_) {
      c.enableNotified_ = true;
      c.OnEnable();
      QueueStart(c);
    }
  }
}

void Scene::OnDeactivated(GameObject& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.enableNotified_) {
      c.enableNotified_ = false;
      c.OnDisable();
    }
  }
  // With false, routines that run this object's code on other hosts go on while it is merely
  // hidden; Remove passes true.
  routines().EndFor(object.id(), false);
}

void Scene::OnEnabledChanged(Component& c) {
  // A change before creation needs no action here, since Create reads enabled_ itself.
  if (!c.created_ || !c.gameObject().activeInHierarchy()) return;
  if (c.enabled_ && !c.enableNotified_) {
    c.enableNotified_ = true;
    c.OnEnable();
    QueueStart(c);
  } else if (!c.enabled_ && c.enableNotified_) {
    c.enableNotified_ = false;
    c.OnDisable();
  }
}

void Scene::EndBuild() {
  // Cleared first, so that components attached by the creation steps below are created at once
  // instead of joining a list that has already been taken.
  building_ = false;
  // Creation steps first, for every part shown at load; hidden parts are created when shown.
  std::vector<Component*> creates = std::move(pendingCreates_);
  for (Component* c : creates) {
    // A component may be listed twice, once by OnAttached and once by OnActivated; created_ lets
    // only the first entry through.
    if (!c->created_ && c->gameObject().activeInHierarchy()) Create(*c);
  }
  RunPendingStarts();
}

void Scene::RunPendingStarts() {
  // Swapping with a kept batch list keeps both capacities: no allocation in the steady state.
  startBatch_.swap(pendingStarts_);
  pendingStarts_.clear();
  for (const PendingStart& p : startBatch_) {
    GameObject* object = HandleTable::Resolve(p.object);
    if (object == nullptr || !object->activeInHierarchy()) continue;
    Component* c = object->componentAt(p.index);
    // Skipped entries are dropped, not kept: enabling the component or showing its object queues
    // it again.
    if (c == nullptr || c->started_ || !c->enabled_) continue;
    c->started_ = true;
    c->OnStart();
  }
}

void Scene::RunPhysicsHooks() {
  physicsSteppers_.Run([](Component& c) { c.OnPhysicsStep(); });
}

void Scene::RunFrameSteps() {
  frameSteppers_.Run([](Component& c) { c.OnFrame(); });
}

// Runs the closing hooks, OnDisable before OnDestroy, and ends the routines. The object stays in
// memory; the callers take it out of objects_ afterwards. A component that was never created gets
// no OnDestroy.
void Scene::Remove(GameObject& object) {
  NoteChange();
  for (size_t k = 0; k < object.components_.size(); ++k) {
    Component& c = *object.components_[k];
    if (c.enableNotified_) {
      c.enableNotified_ = false;
      c.OnDisable();
    }
    if (c.created_) c.OnDestroy();
  }
  routines().EndFor(object.id(), true);
}

void Scene::FlushDestroyed() {
  // Destroy steps may destroy further objects; they go in the next round.
  while (!marked_.empty()) {
    doomed_.swap(marked_);
    marked_.clear();
    // In creation order, as a walk of the scene finds them; the list of objects keeps that order.
    std::sort(doomed_.begin(), doomed_.end(),
              [](const GameObject* a, const GameObject* b) { return a->sequence_ < b->sequence_; });
    // All hooks of the round run before anything is unlinked or freed, so they can still reach
    // doomed parents and children.
    for (GameObject* o : doomed_) Remove(*o);
    for (GameObject* o : doomed_) {
      GameObject* p = o->parent();
      // A surviving parent must lose its pointer to the child. A doomed parent keeps its list,
      // which also stops Discard from storing it as a spare.
      if (p != nullptr && !p->destroyed_) std::erase(p->transform_.children_, o);
    }
    // After the sort the front has the lowest sequence_ of the round. Both calls must come before
    // RemoveDoomed, which may free these objects.
    frameSteppers_.DropDestroyed(doomed_.front()->sequence_);
    physicsSteppers_.DropDestroyed(doomed_.front()->sequence_);
    RemoveDoomed();
  }
}

// Needs objects_ and doomed_ both in rising sequence_, so that one cursor finds every match. With
// objects 1 to 5 and 2 and 4 doomed, 3 moves into the place of 2, 5 into the place of 3, and the
// last two slots are erased.
void Scene::RemoveDoomed() {
  // Only the objects from the first doomed one on move up, and none of them is looked into: a
  // night removes a few shots a frame from among thousands of tiles.
  const auto first = std::lower_bound(objects_.begin(), objects_.end(), doomed_.front()->sequence_,
                                      [](const std::unique_ptr<GameObject>& o, uint64_t sequence) {
                                        return o->sequence_ < sequence;
                                      });
  auto kept = first;
  size_t next = 0;
  for (auto o = first; o != objects_.end(); ++o) {
    if (next < doomed_.size() && o->get() == doomed_[next]) {
      ++next;
      Discard(std::move(*o));
    } else {
      if (kept != o) *kept = std::move(*o);
      ++kept;
    }
  }
  assert(next == doomed_.size());
  objects_.erase(kept, objects_.end());
}

void Scene::Discard(std::unique_ptr<GameObject> o) {
  // Copies of one-object templates wait for the next copy: shots and effects come and go all
  // night, and a steady frame should not reach the heap for them.
  GameObject* tmpl = HandleTable::Resolve(o->copiedFrom_);
  // A template with another owner scene, as for a survivor of an unload, gets no spare. Whatever
  // is not stored is freed when `o` goes out of scope.
  if (tmpl != nullptr && tmpl->isTemplate_ && tmpl->scene_ == this && o->transform_.children_.empty()) {
    o->Retire();
    tmpl->spares_.push_back(std::move(o));
  }
}

void Scene::Unload(Scene& next) {
  marked_.clear();
  frameSteppers_.Clear();
  physicsSteppers_.Clear();
  std::vector<std::unique_ptr<GameObject>> keep;
  for (auto& o : objects_) {
    // The root decides for its whole tree, so a child stays with its surviving root whatever its
    // own flag says.
    if (!o->destroyed_ && o->root()->survives_) {
      view_->Forget(*o);
      o->scene_ = &next;
      o->steppingLists_ = 0;  // on none of next's lists yet
      keep.push_back(std::move(o));
    }
  }
  // Moving survivors out left null entries, which the removal loop below would dereference.
  std::erase(objects_, nullptr);
  physics_->BeginUnload();
  for (auto& o : objects_) {
    if (!o->destroyed_) Remove(*o);
  }
  objects_.clear();
  next.NoteChange();
  for (auto& o : keep) {
    next.frameSteppers_.Add(*o);
    next.physicsSteppers_.Add(*o);
    next.objects_.push_back(std::move(o));
  }
}

}  // namespace nk
