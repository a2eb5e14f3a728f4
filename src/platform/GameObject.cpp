#include "platform/GameObject.h"

#include "platform/Scene.h"

namespace nk {

namespace {
uint64_t g_lastSequence = 0;
// The copies of child lists that RefreshActive walks, stacked: a nested call adds its own above
// and takes them off again, so the stack keeps its capacity and showing a health bar or a
// soldier's swing needs no allocation.
std::vector<GameObject*> g_childCopies;
}  // namespace

GameObject::GameObject(Scene& scene, std::string name, bool isTemplate)
    : scene_(&scene),
      name_(std::move(name)),
      id_(HandleTable::Acquire(this)),
      sequence_(++g_lastSequence),
      transform_(*this),
      isTemplate_(isTemplate) {}

GameObject::~GameObject() { HandleTable::Release(id_); }

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  const GameObject* p = parent();
  RefreshActive(p == nullptr || p->activeInHierarchy());
}

void GameObject::RefreshActive(bool parentActive) {
  const bool now = activeSelf_ && parentActive;
  const bool changed = now != activeInHierarchy_;
  activeInHierarchy_ = now;
  if (changed && !isTemplate_) scene_->NoteChange();
  if (changed && !isTemplate_ && now) scene_->OnActivated(*this);
  // Children follow, from a copy of the list, since activation hooks may reparent.
  const std::vector<GameObject*>& kids = transform_.children();
  const size_t from = g_childCopies.size();
  const size_t to = from + kids.size();
  g_childCopies.insert(g_childCopies.end(), kids.begin(), kids.end());
  for (size_t i = from; i < to; ++i) g_childCopies[i]->RefreshActive(now);
  g_childCopies.resize(from);
  if (changed && !isTemplate_ && !now) scene_->OnDeactivated(*this);
}

void GameObject::OnParentChanged() {
  const GameObject* p = parent();
  RefreshActive(p == nullptr || p->activeInHierarchy());
}

void GameObject::DontDestroyOnLoad() { root()->survives_ = true; }

GameObject* GameObject::root() {
  GameObject* o = this;
  while (o->parent() != nullptr) o = o->parent();
  return o;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  components_.push_back(std::move(component));
  Adopt(*components_.back(), static_cast<int>(components_.size()) - 1);
}

void GameObject::Adopt(Component& component, int index) {
  component.object_ = this;
  component.index_ = index;
  if (!isTemplate_) scene_->OnAttached(component);
}

void GameObject::Retire() {
  HandleTable::Release(id_);
  id_ = {};
  transform_.parent_ = nullptr;
}

void GameObject::Renew() {
  id_ = HandleTable::Acquire(this);
  sequence_ = ++g_lastSequence;
  destroyed_ = false;
  survives_ = false;
  steppingLists_ = 0;
  copiedFrom_ = {};
}

void GameObject::CopySettingsFrom(const GameObject& source) {
  name_ = source.name_;
  tag_ = source.tag_;
  layer_ = source.layer_;
  activeSelf_ = source.activeSelf_;
  activeInHierarchy_ = false;  // settled once the whole copy exists
  transform_.localPosition_ = source.transform_.localPosition_;
  transform_.localRotation_ = source.transform_.localRotation_;
  transform_.localScale_ = source.transform_.localScale_;
}

namespace detail {

Component* ComponentAt(GameObject* object, int index) { return object->componentAt(index); }
ObjectId IdOf(const GameObject* object) { return object->id(); }
ObjectId IdOf(const Component* component) { return component->gameObject().id(); }

}  // namespace detail

}  // namespace nk
