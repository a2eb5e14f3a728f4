/*
 * Checks the packed atlas from several sides: which ids it holds, where their rects lie, what the
 * pixels look like and what pivots, anchors and frame numbers say. Every test reads the one atlas
 * from SharedAtlas, and the last also builds a second to compare with it. A sprite's rect excludes
 * its border, so Crop returns only the drawing, and the border test has to read the atlas pixels
 * directly.
 */
#include "art/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "AtlasFixture.h"
#include "art/BuildingArt.h"
#include "core/BuildingType.h"
#include "art/SpriteCatalog.h"

namespace nk::art {
namespace {

using test::SharedAtlas;

// The ids are spelled out here instead of being taken from the catalogue. A sprite dropped from
// the catalogue would vanish from the atlas too, and comparing those two would not notice. Levels
// count from 1; variants and frames count from 0.
std::vector<std::string> RequiredIds() {
  std::vector<std::string> ids;
  for (const char* tile : {"GRASS", "ICE", "ICE_MOUNTAIN", "DRY", "DRY2", "WATER", "WATER_PLANT"}) {
    for (int v = 0; v < 4; ++v) ids.push_back("terrain." + std::string(tile) + "." + std::to_string(v));
  }
  for (const char* content : {"TREE", "STONE", "GEM"}) ids.push_back("content." + std::string(content) + ".0");
  for (BuildingType type : kBuildingTypes) {
    const std::string_view kind = ToString(type);
    for (int level = 1; level <= 7; ++level) ids.push_back("building." + std::string(kind) + "." + std::to_string(level));
    ids.push_back("ui.button." + std::string(kind));
  }
  for (const char* tower : {"BALLISTA_TOWER", "CANNON_TOWER", "WIZARD_TOWER"}) {
    for (int level = 1; level <= 7; ++level) ids.push_back("building." + std::string(tower) + ".muzzle." + std::to_string(level));
  }
  for (const char* kind : {"walker", "runner", "brute", "bigboss", "babyboss"}) {
    for (int f = 0; f < 4; ++f) ids.push_back("zombie." + std::string(kind) + ".walk." + std::to_string(f));
  }
  for (const char* time : {"day", "night"}) {
    ids.push_back("hero." + std::string(time) + ".stand");
    for (int f = 0; f < 4; ++f) ids.push_back("hero." + std::string(time) + ".walk." + std::to_string(f));
  }
  for (const char* id : {"soldier.stand", "soldier.swing.0", "soldier.swing.2", "projectile.arrow", "projectile.bolt",
                         "projectile.cannonball", "fx.impact.0", "fx.explosion.5", "fx.death.puff.0", "fx.death.bones.0",
                         "fx.death.splat.0", "fx.place.0", "fx.beam", "icon.wood", "icon.crystal", "icon.essence", "icon.token",
                         "icon.token.badge", "icon.ad", "ui.dial", "ui.joystick.base", "ui.joystick.handle", "ui.healthbar.back",
                         "ui.healthbar.fill", "ui.pause", "ui.fastforward", "ui.range", "ui.white.square", "ui.white.circle"}) {
    ids.push_back(id);
  }
  return ids;
}

TEST(SpriteAtlas, HoldsEveryRequiredSprite) {
  for (const std::string& id : RequiredIds()) {
    EXPECT_TRUE(SharedAtlas().Has(id)) << id;
    EXPECT_TRUE(SpriteCatalog::Standard().Has(id)) << id;
  }
  // The ids just past the end of a family must be absent. Has answers false and Find gives null,
  // with no fallback to a neighbour.
  EXPECT_FALSE(SharedAtlas().Has("building.CASTLE.8"));
  EXPECT_EQ(SharedAtlas().Find("zombie.walker.walk.4"), nullptr);
}

TEST(SpriteAtlas, EveryCatalogueIdHasItsOwnRectInsideTheAtlas) {
  const SpriteAtlas& atlas = SharedAtlas();
  EXPECT_LE(atlas.Width(), SpriteAtlas::kMaxSize);
  EXPECT_LE(atlas.Height(), SpriteAtlas::kMaxSize);
  const auto& ids = SpriteCatalog::Standard().Ids();
  // Stops the test early on a mismatch. Equal counts with unique ids leave no room for surplus
  // sprites.
  ASSERT_EQ(atlas.Sprites().size(), ids.size());
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size()) << "ids must be unique";
  const int b = SpriteAtlas::kBorder;
  for (const SpriteInfo& s : atlas.Sprites()) {
    ASSERT_TRUE(atlas.Has(s.id));
    EXPECT_GT(s.rect.w, 0) << s.id;
    EXPECT_GT(s.rect.h, 0) << s.id;
    // The border lies outside the rect, so it must fit into the atlas on all four sides as well.
    EXPECT_GE(s.rect.x - b, 0) << s.id;
    EXPECT_GE(s.rect.y - b, 0) << s.id;
    EXPECT_LE(s.rect.x + s.rect.w + b, atlas.Width()) << s.id;
    EXPECT_LE(s.rect.y + s.rect.h + b, atlas.Height()) << s.id;
    EXPECT_FLOAT_EQ(s.pixelsPerUnit, 64.0f);
  }
}

TEST(SpriteAtlas, SlotsWithTheirBordersDoNotOverlap) {
  const auto& sprites = SharedAtlas().Sprites();
  const int b = SpriteAtlas::kBorder;
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    for (std::size_t j = i + 1; j < sprites.size(); ++j) {
      const PixelRect& p = sprites[i].rect;
      const PixelRect& q = sprites[j].rect;
      // Two slots are apart when a gap separates them on at least one axis. Both are widened by
      // their borders, and touching is allowed: with a border of 2, a sprite at x = 2 that is 64
      // wide ends at 68, so its right-hand neighbour may start at 70.
      const bool apart = p.x + p.w + b <= q.x - b || q.x + q.w + b <= p.x - b || p.y + p.h + b <= q.y - b || q.y + q.h + b <= p.y - b;
      EXPECT_TRUE(apart) << sprites[i].id << " overlaps " << sprites[j].id;
    }
  }
}

TEST(SpriteAtlas, BordersRepeatTheSpriteEdgeSoFilteringDoesNotBleed) {
  const SpriteAtlas& atlas = SharedAtlas();
  // The backdrop is drawn in bands: its top and bottom borders come from the first and last one.
  for (const char* id : {"terrain.GRASS.0", "terrain.WATER.2", "ui.white.square", "building.CASTLE.7", "menu.backdrop"}) {
    const PixelRect r = atlas.Get(id).rect;
    // Every seventh row, and below every seventh column, is a sample of the edge.
    for (int y = 0; y < r.h; y += 7) {
      // All four bytes of a border pixel must equal those of the nearest edge pixel. The left side
      // checks the first border pixel and the other sides the second, so the border must be at
      // least two pixels wide.
      EXPECT_EQ(std::memcmp(atlas.Pixels().Pixel(r.x - 1, r.y + y), atlas.Pixels().Pixel(r.x, r.y + y), 4), 0) << id;
      EXPECT_EQ(std::memcmp(atlas.Pixels().Pixel(r.x + r.w + 1, r.y + y), atlas.Pixels().Pixel(r.x + r.w - 1, r.y + y), 4), 0) << id;
    }
    for (int x = 0; x < r.w; x += 7) {
      EXPECT_EQ(std::memcmp(atlas.Pixels().Pixel(r.x + x, r.y - 2), atlas.Pixels().Pixel(r.x + x, r.y), 4), 0) << id;
      EXPECT_EQ(std::memcmp(atlas.Pixels().Pixel(r.x + x, r.y + r.h + 1), atlas.Pixels().Pixel(r.x + x, r.y + r.h - 1), 4), 0) << id;
    }
  }
}

TEST(SpriteAtlas, SpritesDrawnInBandsMatchTheWholeDrawing) {
  const SpriteAtlas& atlas = SharedAtlas();
  for (const SpriteDef& def : SpriteCatalog::Standard().Defs()) {
    // Draws the sprite in one piece on a canvas of its own size. The bytes must match exactly, so
    // a draw function has to give the same result each time it runs, and no band may shift an edge
    // or leave a seam.
    Canvas whole(def.width, def.height);
    def.draw(whole);
    EXPECT_EQ(atlas.Crop(atlas.Get(def.id)).Bytes(), whole.ToImage().Bytes()) << def.id;
  }
}

TEST(SpriteAtlas, NoSpriteIsBlankAndTilesAreSolid) {
  const SpriteAtlas& atlas = SharedAtlas();
  for (const SpriteInfo& s : atlas.Sprites()) {
    // Only the sprite's own rect is examined. More than a fiftieth of its area must have an
    // opacity above 24: for 64 by 64 pixels, at least 82 of them.
    const Image pixels = atlas.Crop(s);
    // Fading effect frames and the see-through joystick are faint, but never empty.
    EXPECT_GT(test::PixelsAbove(pixels, 24), s.rect.w * s.rect.h / 50) << s.id << " is (almost) empty";
    // Ground tiles meet edge to edge: any hole would show the void through the map.
    if (s.id.rfind("terrain.", 0) == 0) {
      // Above 254 leaves only 255, so the count equals the area only if every pixel is fully
      // opaque.
      EXPECT_EQ(test::PixelsAbove(pixels, 254), s.rect.w * s.rect.h) << s.id;
    }
  }
}

TEST(SpriteAtlas, BuildingPivotsSitAtTheFootprintCentreAndTowersHaveAMount) {
  const SpriteAtlas& atlas = SharedAtlas();
  for (BuildingType type : kBuildingTypes) {
    const std::string_view kind = ToString(type);
    const int cells = BuildingCells(kind);
    for (int level = 1; level <= 7; ++level) {
      const SpriteInfo& s = atlas.Get("building." + std::string(kind) + "." + std::to_string(level));
      // A cell is 64 pixels wide, and the sprite may be taller than its footprint. The pivot is a
      // fraction of the sprite's size: two cells in a sprite 192 high put it at (192 - 64) / 192,
      // about 0.67.
      EXPECT_EQ(s.rect.w, 64 * cells) << s.id;
      // The footprint is the bottom square of the sprite.
      EXPECT_NEAR(s.pivot.y * static_cast<float>(s.rect.h), static_cast<float>(s.rect.h - 32 * cells), 0.01f) << s.id;
      EXPECT_FLOAT_EQ(s.pivot.x, 0.5f);
      EXPECT_GT(s.anchor.y, 0.0f);
      // The anchor is a fraction measured from the top, so a smaller y is higher up. It may lie
      // below the pivot, but by less than a quarter of the sprite's height.
      EXPECT_LT(s.anchor.y, s.pivot.y + 0.25f) << s.id;
    }
  }
  const SpriteInfo& ballista = atlas.Get("building.BALLISTA_TOWER.7");
  EXPECT_LT(ballista.anchor.y, ballista.pivot.y) << "the muzzle stands on top of the tower";
  EXPECT_LT(atlas.Get("building.WIZARD_TOWER.7").anchor.y, atlas.Get("building.WIZARD_TOWER.1").anchor.y) << "towers grow";
}

TEST(SpriteAtlas, AnimatedFamiliesKnowTheirFrames) {
  const SpriteAtlas& atlas = SharedAtlas();
  struct Case {
    const char* prefix;
    int frames;
  };
  for (const Case& c : {Case{"zombie.bigboss.walk.", 4}, Case{"hero.night.walk.", 4}, Case{"soldier.swing.", 3},
                        Case{"fx.explosion.", 6}, Case{"fx.death.splat.", 4}}) {
    for (int f = 0; f < c.frames; ++f) {
      const SpriteInfo& s = atlas.Get(c.prefix + std::to_string(f));
      // The number at the end of the id must agree with the frame stored in the sprite, and each
      // frame must know the size of its whole family.
      EXPECT_EQ(s.frame, f) << s.id;
      EXPECT_EQ(s.frameCount, c.frames) << s.id;
    }
    EXPECT_FALSE(atlas.Has(c.prefix + std::to_string(c.frames)));
    // Consecutive frames must actually move.
    for (int f = 0; f + 1 < c.frames; ++f) {
      const Image a = atlas.Crop(atlas.Get(c.prefix + std::to_string(f)));
      const Image b = atlas.Crop(atlas.Get(c.prefix + std::to_string(f + 1)));
      // The mean covers the whole crop, including pixels that stay the same, so a moving limb
      // changes it only a little.
      EXPECT_GT(test::MeanDifference(a, b), 0.5) << c.prefix << f;
    }
  }
  // A still picture counts as one frame, not zero.
  EXPECT_EQ(atlas.Get("ui.dial").frameCount, 1);
}

TEST(SpriteAtlas, DrawingIsDeterministicOnAnyNumberOfThreads) {
  // Four threads here against the default in SharedAtlas. Neither the packing nor the pixels may
  // depend on the order in which the threads finish.
  const SpriteAtlas again = SpriteAtlas::Build(4);
  EXPECT_EQ(again.Pixels().Bytes(), SharedAtlas().Pixels().Bytes());
  // Must hold before the loop, which uses one index for both lists.
  ASSERT_EQ(again.Sprites().size(), SharedAtlas().Sprites().size());
  for (std::size_t i = 0; i < again.Sprites().size(); ++i) {
    EXPECT_EQ(again.Sprites()[i].rect.x, SharedAtlas().Sprites()[i].rect.x);
    EXPECT_EQ(again.Sprites()[i].rect.y, SharedAtlas().Sprites()[i].rect.y);
  }
}

}  // namespace
}  // namespace nk::art
