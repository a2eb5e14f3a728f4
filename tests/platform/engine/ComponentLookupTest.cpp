#include <gtest/gtest.h>

#include <utility>

#include "EngineFixture.h"
#include "platform/GameObject.h"

namespace nk {
namespace {

using testing::EngineFixture;

// An interface held beside Component, so a component's Hittable part lies away from its start.
struct Hittable {
  virtual ~Hittable() = default;
  virtual int Hit() const { return hits; }
  int hits = 7;
};

template <int N>
class Kind : public Behaviour<Kind<N>> {};

class Target : public Behaviour<Target>, public Hittable {};
class Tower : public Behaviour<Tower> {};
class Cannon : public Tower {};

// What GetComponent answers: the first component, in order, that is a T.
template <class T>
T* FirstByDynamicCast(const GameObject& o) {
  for (const auto& c : o.components()) {
    if (T* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
void ExpectSameAsDynamicCast(const GameObject& o) {
  EXPECT_EQ(o.GetComponent<T>(), FirstByDynamicCast<T>(o)) << o.name() << " " << typeid(T).name();
}

// Many classes share the small table of answers kept for each looked-up kind; whichever object
// and order asks, the answer stays the one a plain cast gives.
template <int... N>
void ExpectAllKinds(const GameObject& o, std::integer_sequence<int, N...>) {
  (ExpectSameAsDynamicCast<Kind<N>>(o), ...);
  ExpectSameAsDynamicCast<Hittable>(o);
  ExpectSameAsDynamicCast<Tower>(o);
  ExpectSameAsDynamicCast<Cannon>(o);
  ExpectSameAsDynamicCast<Target>(o);
}

template <int... N>
void AddKinds(GameObject& o, std::integer_sequence<int, N...>) {
  (o.AddComponent<Kind<N>>(), ...);
}

TEST(ComponentLookupTest, AnswersTheFirstComponentThatIsATAsACastWould) {
  EngineFixture f;
  constexpr auto kinds = std::make_integer_sequence<int, 24>{};
  GameObject& many = f.scene().CreateObject("many");
  AddKinds(many, kinds);
  Target& target = many.AddComponent<Target>();
  Cannon& cannon = many.AddComponent<Cannon>();
  many.AddComponent<Tower>();
  GameObject& few = f.scene().CreateObject("few");
  few.AddComponent<Tower>();
  few.AddComponent<Kind<3>>();
  GameObject& bare = f.scene().CreateObject("bare");
  for (int round = 0; round < 2; ++round) {
    for (const GameObject* o : {&many, &few, &bare}) ExpectAllKinds(*o, kinds);
  }
  EXPECT_EQ(many.GetComponent<Tower>(), &cannon);
  ASSERT_NE(many.GetComponent<Hittable>(), nullptr);
  EXPECT_EQ(many.GetComponent<Hittable>()->Hit(), target.Hit());
}

}  // namespace
}  // namespace nk
