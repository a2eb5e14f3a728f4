/*
 * Prints which interface elements a raycast hits at six world points while the castle is being
 * placed, each with its chain of parents. It asserts nothing, so the printed lines are its only
 * result.
 */
#include <gtest/gtest.h>
#include <iostream>
#include "StageFixture.h"
#include "platform/InterfaceCast.h"
#include "platform/RectTransform.h"
namespace nk::testing {
TEST(Debug, Cast) {
  StageFixture f(1, false);
  f.Click("tutorial.move");
  f.Click("build.CASTLE");
  std::cout << "buildMode " << BuildingManager::Instance->BuildMode() << "\n";
  for (Vec2 w : {Vec2{-1.5f, -3.5f}, Vec2{-6.5f,-0.5f}, Vec2{3.5f,-0.5f}, Vec2{-1.5f,-4.5f}, Vec2{-1.5f,0.5f}, Vec2{-1.5f,1.5f}}) {
    for (RectTransform* r : InterfaceCast::RaycastAll(f.scene(), f.ScreenOf(w))) {
      std::cout << w.x << "," << w.y << " hit " << r->gameObject().name();
      for (GameObject* p = r->gameObject().parent(); p; p = p->parent()) std::cout << " < " << p->name();
      std::cout << "\n";
    }
  }
}
}
