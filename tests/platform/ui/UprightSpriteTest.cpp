#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/SpriteRenderer.h"

namespace nk {
namespace {

// A side-view walker turned towards its target stays on its feet and looks the right way.
struct UprightCase {
  float facing;       // the walker's rotation
  bool facesDown;
  bool mirrored;      // drawn facing left
};

class UprightSprite : public ::testing::TestWithParam<UprightCase> {};

TEST_P(UprightSprite, KeepsItsFeetDownAndMirrorsTowardsItsFacing) {
  testing::UiFixture f;
  GameObject& walker = f.scene().CreateObject("zombie");
  walker.transform().SetPosition({2.0f, 3.0f});
  walker.transform().SetRotation(GetParam().facing);
  GameObject& skin = f.scene().CreateObject("skin", &walker);
  auto& sprite = skin.AddComponent<SpriteRenderer>("zombie.walker.walk.0", Vec2{1.0f, 2.0f});
  sprite.upright = true;
  sprite.facesDown = GetParam().facesDown;

  const auto c = sprite.WorldCorners();  // bottom-left, top-left, top-right, bottom-right
  EXPECT_NEAR(c[0].y, 2.0f, 1e-4f);       // the image's bottom edge stays at the bottom
  EXPECT_NEAR(c[1].y, 4.0f, 1e-4f);
  EXPECT_EQ(c[0].x > c[3].x, GetParam().mirrored);
}

INSTANTIATE_TEST_SUITE_P(Facings, UprightSprite,
                         ::testing::Values(UprightCase{0.0f, false, false}, UprightCase{180.0f, false, true},
                                           UprightCase{90.0f, false, false}, UprightCase{135.0f, false, true},
                                           UprightCase{90.0f, true, false}, UprightCase{-90.0f, true, true}));

TEST(UprightSpriteTurn, AChildKeepsOnlyItsTurnRelativeToTheWalker) {
  testing::UiFixture f;
  GameObject& walker = f.scene().CreateObject("zombie");
  walker.transform().SetRotation(90.0f);
  GameObject& skin = f.scene().CreateObject("skin", &walker);
  skin.transform().SetLocalRotation(10.0f);  // the rocking
  auto& sprite = skin.AddComponent<SpriteRenderer>("zombie.walker.walk.0", Vec2{1.0f, 1.0f});
  sprite.upright = true;
  const auto c = sprite.WorldCorners();
  const Vec2 up = c[1] - c[0];
  EXPECT_NEAR(std::atan2(-up.x, up.y) * math::kRad2Deg, 10.0f, 1e-3f);
}

}  // namespace
}  // namespace nk
