#include "platform/ContactTracker.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <bit>

#include "platform/Collider2D.h"
#include "platform/GameObject.h"

namespace nk {

namespace {

const Collider2D& ColliderOf(b2Fixture* fixture) {
  return *reinterpret_cast<const Collider2D*>(fixture->GetUserData().pointer);
}

ObjectId OwnerOf(b2Fixture* fixture) { return ColliderOf(fixture).gameObject().id(); }

// Game code only runs for objects that exist and are not on their way out.
bool Alive(const GameObject* object) { return object != nullptr && !object->destroyed(); }

}  // namespace

ContactTracker::ContactTracker() { pushes_.fill(0xFFFF); }

void ContactTracker::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
  if (allPush_) return;
  // A fixture's category is its object's layer bit (Box2D re-enables a contact before each call).
  const uint16_t a = contact->GetFixtureA()->GetFilterData().categoryBits;
  const uint16_t b = contact->GetFixtureB()->GetFilterData().categoryBits;
  if ((pushes_[static_cast<size_t>(std::countr_zero(a))] & b) == 0) contact->SetEnabled(false);
}

void ContactTracker::SetLayersPush(int a, int b, bool push) {
  SetLayerPair(pushes_, a, b, push);
  allPush_ = std::all_of(pushes_.begin(), pushes_.end(), [](uint16_t m) { return m == 0xFFFF; });
}

void ContactTracker::BeginContact(b2Contact* contact) {
  // Box2D may hand out the address of a contact that ended in this step again; the index then
  // points at the new pair, and the ended one is never looked up again.
  index_.Set(contact, static_cast<uint32_t>(pairs_.size()));
  pairs_.push_back({contact, OwnerOf(contact->GetFixtureA()), OwnerOf(contact->GetFixtureB()), true, true, false, false});
}

void ContactTracker::EndContact(b2Contact* contact) {
  const uint32_t at = index_.Find(contact);
  if (at == ContactIndex::kNone || !pairs_[at].touching) return;
  pairs_[at].touching = false;
  ++parted_;
  if (!silenced_) ended_.push_back(at);
}

void ContactTracker::DeliverBeginsAndPersists() {
  if (silenced_) return;
  holding_ = true;
  // The list never grows here (contacts only begin inside a world step), so references hold; a
  // callback may end any pair, which only clears its touching flag.
  for (Pair& p : pairs_) {
    if (!p.fresh) continue;
    p.fresh = false;
    // A side is skipped when a callback on the other side already ended the pair. An end caused
    // inside a call waits for DeliverEnds, which reads the flag set here.
    if (p.touching) p.beganA = Notify(p.a, p.b, Kind::Begin);
    if (p.touching) p.beganB = Notify(p.b, p.a, Kind::Begin);
  }
  for (Pair& p : pairs_) {
    if (!p.touching || !(p.beganA || p.beganB)) continue;
    // While a pair touches, its contact is alive (Box2D reports the end before it lets a contact
    // go, also when a fixture leaves), and so are the colliders on its fixtures and their objects:
    // the objects its handles name, found without a look-up in the handle table.
    GameObject* a = &ColliderOf(p.contact->GetFixtureA()).gameObject();
    GameObject* b = &ColliderOf(p.contact->GetFixtureB()).gameObject();
    if (p.beganA) Persist(a, b, p.quietA);
    if (p.touching && p.beganB) Persist(b, a, p.quietB);
  }
  holding_ = false;
}

bool ContactTracker::DeliverEnds() {
  if (holding_ || silenced_) return false;
  holding_ = true;
  bool any = false;
  // The list may grow while it is walked: an end callback can take another collider out.
  for (size_t i = 0; i < ended_.size(); ++i) {
    // Read now, not when the pair ended: that may have happened inside one side's begin.
    const Pair p = pairs_[ended_[i]];
    if (p.beganA) Notify(p.a, p.b, Kind::End);
    if (p.beganB) Notify(p.b, p.a, Kind::End);
    any = any || p.beganA || p.beganB;
  }
  ended_.clear();
  // Pairs that parted are only cleared out once they are half the list: a night ends a few pairs
  // in most steps, and re-indexing the whole list each time cost more than stepping over them.
  if (parted_ * 2 > pairs_.size()) {
    std::erase_if(pairs_, [](const Pair& p) { return !p.touching; });
    parted_ = 0;
    Reindex();
  }
  holding_ = false;
  return any;
}

void ContactTracker::Reindex() {
  index_.Clear(pairs_.size());
  for (size_t i = 0; i < pairs_.size(); ++i) index_.Set(pairs_[i].contact, static_cast<uint32_t>(i));
}

void ContactTracker::Silence() {
  silenced_ = true;
  ended_.clear();
}

bool ContactTracker::Notify(ObjectId target, ObjectId other, Kind kind) {
  GameObject* self = HandleTable::Resolve(target);
  GameObject* partner = HandleTable::Resolve(other);
  // Objects are only removed at the end of the frame, so both stay in memory through this call; but
  // any callback may mark either for destruction, so that is checked again after every call.
  if (!Hears(self, partner, kind)) return false;
  // Index loop: a callback may add components to its object.
  const auto& components = self->components();
  for (size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    if (kind == Kind::Begin) {
      c->OnContactBegin(*partner);
    } else {
      c->OnContactEnd(*partner);
    }
    if (!Hears(self, partner, kind)) return true;
  }
  return true;
}

void ContactTracker::Persist(GameObject* self, GameObject* partner, uint16_t& quiet) {
  if (!Hears(self, partner, Kind::Persist)) return;
  const auto takesPersist = [](const Component& c) { return (c.stepsUnused_ & Component::kNoContactPersist) == 0; };
  // Index loop: a callback may add components to its object.
  const auto& components = self->components();
  for (size_t i = quiet; i < components.size(); ++i) {
    Component& c = *components[i];
    if (takesPersist(c)) {
      c.OnContactPersist(*partner);
      if (!Hears(self, partner, Kind::Persist)) return;
    }
    if (i == quiet && !takesPersist(c) && quiet < UINT16_MAX) ++quiet;
  }
}

bool ContactTracker::Hears(const GameObject* self, const GameObject* partner, Kind kind) {
  // An end still reaches the partner of an object on its way out; begin and persist need both alive.
  return Alive(self) && partner != nullptr && (kind == Kind::End || !partner->destroyed());
}

}  // namespace nk
