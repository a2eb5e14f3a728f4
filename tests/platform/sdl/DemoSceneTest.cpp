// The smoke test: a small stage-like scene (terrain, contents, a building, zombies facing both
// ways, the hero, a shot in flight, a beam, health bars, the HUD with texts in both languages, a
// dial and bars) drawn off-screen must come out as a real picture.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "RenderFixture.h"
#include "platform/Button.h"
#include "platform/LineRenderer.h"
#include "support/ScratchFile.h"

namespace nk {
namespace {

using testing::RenderFixture;

// Lays 24 by 14 cells, with the half-unit offset putting each sprite at its cell's centre. Water
// is tested first, so the cells right of x = 6 are water even in the dry rows at the bottom.
void BuildTerrain(Scene& s, RenderFixture& f) {
  for (int y = -7; y < 7; ++y) {
    for (int x = -12; x < 12; ++x) {
      const char* kind = x > 6 ? "WATER" : y < -4 ? "DRY" : "GRASS";
      // The 400 keeps the sum positive, since % would give a negative variant for a negative sum:
      // the lowest cell, (-12, -7), gives -105 + 400 = 295, which is variant 3.
      const std::string id = std::string("terrain.") + kind + "." + std::to_string((x * 7 + y * 3 + 400) % 4);
      f.Sprite(s, id, {x + 0.5f, y + 0.5f}, {1, 1}, 0);
    }
  }
  for (int i = 0; i < 6; ++i) f.Sprite(s, "content.TREE." + std::to_string(i % 3), {-9.5f + i, 4.5f}, {1, 1}, 1);
  f.Sprite(s, "content.GEM.0", {8.5f, -5.5f}, {1, 1}, 1);
}

// The last argument is the sorting order, which stacks the scene: terrain 0, contents 1, buildings
// 5, zombies 10, the hero 12, and the shot and beam 14 on top.
void BuildActors(Scene& s, RenderFixture& f) {
  f.Sprite(s, "building.CASTLE.3", {0, 0.5f}, {3, 3.875f}, 5);
  f.Sprite(s, "building.LUMBER.5", {-6, 3}, {2, 2}, 5);
  const char* kinds[] = {"walker", "runner", "brute", "bigboss", "babyboss"};
  for (int i = 0; i < 5; ++i) {
    SpriteRenderer& z = f.Sprite(s, std::string("zombie.") + kinds[i] + ".walk." + std::to_string(i % 4),
                                 {-8.0f + 3.5f * i, -3.0f}, {1.2f, 1.2f}, 10);
    // Every second zombie is mirrored by a negative x scale to face the other way, and the middle
    // one is also tilted, so both transforms appear in the picture.
    if (i % 2 == 1) z.transform().SetLocalScale({-1, 1});
    if (i == 2) z.transform().SetRotation(12.0f);
  }
  f.Sprite(s, "hero.night.walk.1", {3, -1.5f}, {1, 1}, 12);
  f.Sprite(s, "projectile.arrow", {5, -1}, {0.19f, 0.625f}, 14).transform().SetRotation(-70.0f);
  LineRenderer& beam = s.CreateObject("beam").AddComponent<LineRenderer>();
  // Runs from the lumber building's centre at (-6, 3) to the first zombie at (-8, -3); moving
  // either of them means moving these points too.
  beam.SetPosition(0, {-6, 3});
  beam.SetPosition(1, {-8, -3});
  beam.color = {0.5f, 0.8f, 1.0f, 0.9f};
  beam.sortingOrder = 14;
}

// Positions and sizes here are canvas units measured from the screen's centre, unlike the world
// units used for terrain and actors.
void BuildHud(Scene& s, RenderFixture& f) {
  Image& bar = f.Piece(s, {0, 320}, {1100, 64}, {0.22f, 0.14f, 0.09f, 0.92f});
  bar.cornerRadius = 16;
  f.Label(s, {-420, 320}, {260, 50}, "Day 3  Wood 120", 28).bold = true;
  f.Label(s, {300, 320}, {360, 50}, "День 3 — Кристаллы 45", 26).outline = true;
  Image& dial = f.Piece(s, {560, 240}, {96, 96}, Color::White());
  dial.sprite = "ui.dial";
  dial.fillMethod = FillMethod::Radial360;
  dial.SetFillAmount(0.7f);
  f.Piece(s, {-520, -230}, {180, 180}, {1, 1, 1, 0.8f}).sprite = "ui.joystick.base";
  f.Piece(s, {-500, -210}, {80, 80}, Color::White()).sprite = "ui.joystick.handle";
  const char* buttons[] = {"CASTLE", "LUMBER", "CRYSTAL_MINE", "BALLISTA_TOWER"};
  for (int i = 0; i < 4; ++i) {
    Image& face = f.Piece(s, {-150.0f + 100 * i, -300}, {90, 90}, Color::White());
    face.sprite = std::string("ui.button.") + buttons[i];
    // The last of the four is unusable, so the picture holds both button looks.
    face.gameObject().AddComponent<Button>().interactable = i != 3;
  }
  Image& health = f.Piece(s, {0, 260}, {300, 18}, {0.9f, 0.2f, 0.15f, 1});
  health.fillMethod = FillMethod::Horizontal;
  health.SetFillAmount(0.6f);
}

TEST(DemoScene, DrawsARealPictureAndSavesIt) {
  RenderFixture f([](Scene& s, RenderFixture& fx) {
    // Shows 14 units of height, exactly the terrain's rows, at about 51 pixels per unit. The width
    // is then about 24.9 units against 24 columns, leaving a narrow strip of background at each
    // side.
    fx.camera->orthographicSize = 7;
    BuildTerrain(s, fx);
    BuildActors(s, fx);
    BuildHud(s, fx);
  });
  const sdl::Pixels frame = f.Frames(3);
  ASSERT_EQ(frame.width, 1280);
  ASSERT_EQ(frame.height, 720);
  std::set<int> colours;
  size_t black = 0;
  for (size_t i = 0; i < frame.rgb.size(); i += 3) {
    // Packs the three channels into one number, so the set counts distinct colours.
    colours.insert(frame.rgb[i] << 16 | frame.rgb[i + 1] << 8 | frame.rgb[i + 2]);
    if (frame.rgb[i] < 8 && frame.rgb[i + 1] < 8 && frame.rgb[i + 2] < 8) ++black;
  }
  EXPECT_GT(colours.size(), 2000u) << "a drawn scene has many shades, a blank one a handful";
  // The buffer has three bytes per pixel, so this allows a tenth of the 921600 pixels, 92160, to
  // be nearly black.
  EXPECT_LT(black, frame.rgb.size() / 3 / 10) << "mostly black: nothing was drawn";

  // Saving and loading again checks that the written file is a readable PNG of the full size.
  const std::string path = nk::testing::ScratchFile("nightkeep-demo", ".png").string();
  ASSERT_TRUE(sdl::Screenshot::Save(frame, path));
  SDL_Surface* saved = IMG_Load(path.c_str());
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->w, 1280);
  EXPECT_EQ(saved->h, 720);
  SDL_FreeSurface(saved);
}

}  // namespace
}  // namespace nk
