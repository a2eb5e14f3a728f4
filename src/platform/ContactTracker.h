#pragma once
// The physics world's contact bookkeeping (private to the physics layer). Box2D reports contact
// begin and end into it while the world steps or while a fixture leaves; it keeps every touching
// pair in the order the pairs began and hands begin, persist and end to the objects' components
// once it is safe to run game code.
#include <box2d/b2_world_callbacks.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/ContactIndex.h"
#include "platform/Handle.h"
#include "platform/PhysicsWorld.h"

namespace nk {

class GameObject;

// Layer relations are symmetric, so a pair sets or clears both ways.
inline void SetLayerPair(PhysicsWorld::LayerMasks& masks, int a, int b, bool on) {
  const auto bitA = static_cast<uint16_t>(1u << a);
  const auto bitB = static_cast<uint16_t>(1u << b);
  uint16_t& ofA = masks[static_cast<size_t>(a)];
  uint16_t& ofB = masks[static_cast<size_t>(b)];
  ofA = on ? (ofA | bitB) : (ofA & ~bitB);
  ofB = on ? (ofB | bitA) : (ofB & ~bitA);
}

class ContactTracker final : public b2ContactListener {
 public:
  ContactTracker();
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  // Before the solver: a touching pair on layers that do not push each other is left out of it.
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

  // Whether bodies on layers `a` and `b` push each other apart when they touch (they do unless told).
  void SetLayersPush(int a, int b, bool push);

  // After a world step: begin for the pairs that started touching, then persist for every touching
  // pair (those included). Ends wait for DeliverEnds.
  void DeliverBeginsAndPersists();
  // Delivers the ends collected so far, and those the callbacks cause meanwhile. Does nothing while
  // another delivery runs (that one picks them up). True when anything was delivered.
  bool DeliverEnds();
  // From now on nothing is reported (the scene is unloading).
  void Silence();

 private:
  enum class Kind { Begin, Persist, End };
  struct Pair {
    b2Contact* contact;
    ObjectId a;
    ObjectId b;
    bool fresh;     // began in the last step, begin not yet delivered
    bool touching;
    // Which side got its begin, and so is owed persist and end. A side misses its begin when a
    // callback destroys either object first.
    bool beganA;
    bool beganB;
    // How many of each side's leading components have shown they take no persist (their base
    // hook ran). Such a mark is never taken back, so persist starts after them.
    uint16_t quietA = 0;
    uint16_t quietB = 0;
  };

  // Begin or end for every component of the target. True when the target was alive to hear it.
  bool Notify(ObjectId target, ObjectId other, Kind kind);
  // Persist for the components of `self` from `quiet` on, moving `quiet` past those that take none.
  // Inlined into the delivery loop: it runs for both sides of every touching pair on every step,
  // and a call of its own saved and restored its registers each time.
  [[gnu::always_inline]] static inline void Persist(GameObject* self, GameObject* partner, uint16_t& quiet);
  // Whether `self` may still hear of its contact with `partner`.
  static bool Hears(const GameObject* self, const GameObject* partner, Kind kind);
  // After pairs left the list: every pair's place in it again.
  void Reindex();

  // In the order they began. Entries that stopped touching stay until their ends are out, so the
  // indexes in ended_ hold, and then until they are cleared out together.
  std::vector<Pair> pairs_;
  size_t parted_ = 0;  // entries of pairs_ that no longer touch
  ContactIndex index_;  // each contact's place in pairs_
  std::vector<size_t> ended_;
  PhysicsWorld::LayerMasks pushes_;  // per layer, the layers it pushes
  bool allPush_ = true;              // no pair is exempt: the solver check is skipped
  bool holding_ = false;
  bool silenced_ = false;
};

}  // namespace nk
