// The cached ground layer must never change the picture: the frame drawn from it matches the
// frame drawn sprite by sprite, and a tile that changes shows at once.
#include <gtest/gtest.h>

#include "RenderFixture.h"

namespace nk {
namespace {

using testing::At;
using testing::RenderFixture;
using testing::Rgb;

constexpr int kSettle = sdl::GroundCache::kSettleFrames + 2;

class GroundCacheTest : public ::testing::Test {
 protected:
  GroundCacheTest()
      : f([this](Scene& s, RenderFixture& fx) {
          for (int y = -6; y < 6; ++y) {
            for (int x = -10; x < 10; ++x) {
              SpriteRenderer& tile = fx.Sprite(s, "terrain.GRASS." + std::to_string((x + y + 20) % 4), {x + 0.5f, y + 0.5f}, {1, 1});
              if (x == 3 && y == 2) marked = &tile;
            }
          }
          fx.Sprite(s, "zombie.walker.walk.0", {0.3f, 0.2f}, {1, 1}, 5);
        }) {}

  SpriteRenderer* marked = nullptr;
  RenderFixture f;
};

size_t Differences(const sdl::Pixels& a, const sdl::Pixels& b) {
  size_t count = 0;
  for (size_t i = 0; i < a.rgb.size(); i += 3) {
    count += std::abs(a.rgb[i] - b.rgb[i]) + std::abs(a.rgb[i + 1] - b.rgb[i + 1]) + std::abs(a.rgb[i + 2] - b.rgb[i + 2]) > 24;
  }
  return count;
}

TEST_F(GroundCacheTest, CachedFrameMatchesTheDirectOne) {
  const sdl::Pixels direct = f.Frames();
  EXPECT_EQ(f.renderer().groundRebuilds(), 0);
  const sdl::Pixels cached = f.Frames(kSettle);
  EXPECT_EQ(f.renderer().groundRebuilds(), 1);
  EXPECT_LT(Differences(direct, cached), direct.rgb.size() / 3 / 1000);
  // The zombie stands still here, so it settles into the layer too; after that nothing is redrawn.
  f.Frames(kSettle);
  const int settled = f.renderer().groundRebuilds();
  f.Frames(kSettle);
  EXPECT_EQ(f.renderer().groundRebuilds(), settled);
}

TEST_F(GroundCacheTest, AChangedTileShowsAtOnceAndIsCachedAgainLater) {
  f.Frames(kSettle);
  marked->color = Color::Red();
  // The tile's cell is (3, 2): its centre lands 72 pixels per unit from the screen centre.
  const int x = 640 + static_cast<int>(3.5f * 72), y = 360 + static_cast<int>(2.5f * 72);
  EXPECT_EQ(At(f.Frames(), x, y).b, 0) << "the stale layer was shown";
  EXPECT_EQ(At(f.Frames(kSettle), x, y).b, 0);
  EXPECT_EQ(f.renderer().groundRebuilds(), 2);
}

TEST_F(GroundCacheTest, FollowsTheCameraWithoutRedrawing) {
  const sdl::Pixels before = f.Frames(kSettle);
  f.camera->transform().SetPosition({1, 0});
  const sdl::Pixels after = f.Frames();
  EXPECT_EQ(f.renderer().groundRebuilds(), 1);
  EXPECT_EQ(At(after, 100, 100), At(before, 172, 100));
}

// A map larger than the texture the layer may take: the layer holds a window around the view.
class LargeMapTest : public ::testing::Test {
 protected:
  static constexpr int kHalfWidth = 30, kHalfHeight = 20;
  LargeMapTest()
      : f([](Scene& s, RenderFixture& fx) {
          for (int y = -kHalfHeight; y < kHalfHeight; ++y) {
            for (int x = -kHalfWidth; x < kHalfWidth; ++x) {
              fx.Sprite(s, "terrain.GRASS." + std::to_string(((x * 7 + y * 3) % 4 + 4) % 4), {x + 0.5f, y + 0.5f}, {1, 1});
            }
          }
        }) {}

  RenderFixture f;
};

TEST_F(LargeMapTest, TheLayerIsAWindowAroundTheViewRedrawnWhereTheViewGoes) {
  const Vec2 far{20.0f, 10.0f};
  f.camera->transform().SetPosition(far);
  const sdl::Pixels directFar = f.Frames();
  f.camera->transform().SetPosition({0, 0});
  const sdl::Pixels directNear = f.Frames();
  const sdl::Pixels cachedNear = f.Frames(kSettle);
  EXPECT_EQ(f.renderer().groundRebuilds(), 1);
  EXPECT_LT(Differences(directNear, cachedNear), directNear.rgb.size() / 3 / 1000);
  // One and a half times the view's size, where the whole map would be 60 × 72 pixels wide.
  EXPECT_LE(f.renderer().groundTextureWidth(), 1920 + 1);
  EXPECT_LE(f.renderer().groundTextureHeight(), 1080 + 1);
  // A small step stays inside the window; a long one needs the window drawn again around the view.
  f.camera->transform().SetPosition({1, 0.5f});
  f.Frames();
  EXPECT_EQ(f.renderer().groundRebuilds(), 1);
  f.camera->transform().SetPosition(far);
  const sdl::Pixels cachedFar = f.Frames();
  EXPECT_EQ(f.renderer().groundRebuilds(), 2);
  EXPECT_LT(Differences(directFar, cachedFar), directFar.rgb.size() / 3 / 1000);
}

}  // namespace
}  // namespace nk
