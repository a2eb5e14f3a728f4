// Drawing a worst night at 1280×720 through SDL's software renderer off-screen: the whole 40×30
// tile map in view (with trees, stones and gems), 40 buildings, 170 zombies (half facing left,
// rocking a few degrees), 100 shots in flight at all angles, 8 beams, a health bar over every
// zombie and building, and the HUD (top bar with texts, dial, build bar, both sticks). The
// zombies and shots move every frame. Reports milliseconds per frame, median and 99th percentile.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "art/SpriteAtlas.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/LineRenderer.h"
#include "platform/MemoryStore.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSession.h"
#include "platform/sdl/SdlWindow.h"
#include "scenes/Assets.h"

namespace {

using namespace nk;

// Builds one fixed scene from index arithmetic, with no random numbers, so runs draw the same
// picture. Loading the scene fills it through the helpers and leaves the transforms that will move
// in a shared Night. Each iteration then shifts those transforms and draws the scene directly; the
// engine's own frame is not run, so the timings hold drawing alone. The map is centred on the
// origin, and the other world objects are placed to fall inside it.
constexpr int kMapW = 40, kMapH = 30;

// Borrowed pointers to transforms the scene owns, valid only while those objects live. Crowd
// appends without clearing, so a second load into the same Night would keep the old pointers too.
struct Night {
  std::vector<Transform*> zombies;
  std::vector<Transform*> shots;
};

SpriteRenderer& Sprite(Scene& s, const std::string& id, Vec2 at, Vec2 size, int order) {
  GameObject& o = s.CreateObject(id);
  o.transform().SetPosition(at);
  SpriteRenderer& sr = o.AddComponent<SpriteRenderer>(id, size);
  sr.sortingOrder = order;
  return sr;
}

// The bar is a child of its owner, so moving a zombie carries its bar along without Advance
// touching it.
void HealthBar(Scene& s, GameObject& owner, float fill) {
  GameObject& bar = s.CreateObject("bar", &owner);
  bar.transform().SetLocalPosition({0, 0.7f});
  bar.AddComponent<RectTransform>().sizeDelta = {90, 12};
  bar.AddComponent<Canvas>().renderMode = CanvasMode::World;
  GameObject& back = s.CreateObject("back", &bar);
  back.AddComponent<RectTransform>().Stretch();
  back.AddComponent<Image>(Color{0.1f, 0.05f, 0.05f, 0.8f});
  GameObject& front = s.CreateObject("fill", &bar);
  front.AddComponent<RectTransform>().Stretch();
  Image& image = front.AddComponent<Image>(Color{0.85f, 0.15f, 0.1f, 1});
  image.fillMethod = FillMethod::Horizontal;
  image.SetFillAmount(fill);
}

void Map(Scene& s) {
  const char* kinds[] = {"GRASS", "GRASS", "DRY", "WATER"};
  for (int y = 0; y < kMapH; ++y) {
    for (int x = 0; x < kMapW; ++x) {
      // Terrain comes in blocks of 10 by 15 tiles. For y below 15 the columns run GRASS, GRASS,
      // DRY, WATER; above that they shift by one to GRASS, DRY, WATER, GRASS.
      const std::string kind = kinds[(x / 10 + y / 15) % 4];
      // The half puts the position at the tile's centre: x runs from -19.5 to 19.5 and y from
      // -14.5 to 14.5.
      const Vec2 at{x - kMapW / 2 + 0.5f, y - kMapH / 2 + 0.5f};
      Sprite(s, "terrain." + kind + "." + std::to_string((x * 3 + y) % 4), at, {1, 1}, 0);
      if ((x * 7 + y * 13) % 11 == 0) Sprite(s, "content.TREE." + std::to_string(x % 3), at, {1, 1}, 1);
      // Independent of the tree test, so a tile can hold both, as (0, 0) does.
      if ((x * 5 + y * 3) % 37 == 0) Sprite(s, "content.GEM.0", at, {1, 1}, 1);
    }
  }
}

void Buildings(Scene& s) {
  const char* kinds[] = {"LUMBER", "CRYSTAL_MINE", "BALLISTA_TOWER", "CANNON_TOWER", "WIZARD_TOWER", "BARRACK"};
  for (int i = 0; i < 40; ++i) {
    // Eight columns and five rows, 3 units apart: x from -11 to 10, y from -7 to 5. The 2×2
    // sprites leave one unit between neighbours.
    const Vec2 at{static_cast<float>(i % 8) * 3.0f - 11.0f, static_cast<float>(i / 8) * 3.0f - 7.0f};
    // 6 and 7 share no factor, so the 40 buildings ask for 40 different sprite ids.
    SpriteRenderer& b = Sprite(s, std::string("building.") + kinds[i % 6] + "." + std::to_string(i % 7 + 1), at, {2, 2}, 5);
    HealthBar(s, b.gameObject(), 0.3f + 0.017f * i);
  }
}

void Crowd(Scene& s, Night& night) {
  const char* kinds[] = {"walker", "runner", "brute", "walker", "runner"};
  for (int i = 0; i < 170; ++i) {
    const float angle = i * 0.37f;
    // An ellipse with radii of 8 to 16 across and 6 to 12 up, which keeps the crowd within the
    // 40×30 map.
    const Vec2 at{std::cos(angle) * (8.0f + i % 9), std::sin(angle) * (6.0f + i % 7)};
    SpriteRenderer& z = Sprite(s, std::string("zombie.") + kinds[i % 5] + ".walk." + std::to_string(i % 4), at, {1, 1}, 10);
    if (i % 2 == 0) z.transform().SetLocalScale({-1, 1});
    // Only odd indices get here, so a tilted zombie is never a mirrored one: 1 turns by 6 degrees,
    // 5 by -6, and 3 stays upright.
    if (i % 4 == 1) z.transform().SetRotation(i % 8 == 1 ? 6.0f : -6.0f);
    HealthBar(s, z.gameObject(), 0.5f);
    night.zombies.push_back(&z.transform());
  }
  const char* shots[] = {"projectile.arrow", "projectile.bolt", "projectile.cannonball"};
  for (int i = 0; i < 100; ++i) {
    SpriteRenderer& p = Sprite(s, shots[i % 3], {static_cast<float>(i % 20) - 10.0f, static_cast<float>(i / 20) * 2.0f - 5.0f},
                               {0.25f, 0.7f}, 14);
    // 37 and 360 share no factor, so the 100 shots have 100 different angles.
    p.transform().SetRotation(static_cast<float>(i * 37 % 360));
    night.shots.push_back(&p.transform());
  }
  for (int i = 0; i < 8; ++i) {
    LineRenderer& beam = s.CreateObject("beam").AddComponent<LineRenderer>();
    beam.SetPosition(0, {-10.0f + 3 * i, -4});
    beam.SetPosition(1, {-8.0f + 3 * i, 3});
    beam.color = {0.6f, 0.4f, 1.0f, 0.9f};
    beam.sortingOrder = 14;
  }
}

// Adds an Image even for pieces that only carry text; those pass a clear colour. Callers rely on
// it when they dereference GetComponent<Image>() unchecked.
GameObject& Piece(Scene& s, GameObject& canvas, Vec2 anchor, Vec2 at, Vec2 size, Color color) {
  GameObject& o = s.CreateObject("piece", &canvas);
  o.AddComponent<RectTransform>().Place(anchor, at, size);
  o.AddComponent<Image>(color);
  return o;
}

void Hud(Scene& s) {
  GameObject& canvas = s.CreateObject("HUD");
  canvas.AddComponent<RectTransform>();
  canvas.AddComponent<Canvas>().sortingOrder = 10;
  Piece(s, canvas, {0.5f, 1}, {0, -40}, {1200, 64}, {0.22f, 0.14f, 0.09f, 0.92f}).GetComponent<Image>()->cornerRadius = 16;
  const char* labels[] = {"Wood 1250", "Crystal 340", "Essence 12", "Day 14", "Ночь 14"};
  for (int i = 0; i < 5; ++i) {
    GameObject& label = Piece(s, canvas, {0.5f, 1}, {-480.0f + 220 * i, -40}, {200, 50}, Color::Clear());
    Text& text = label.AddComponent<Text>(labels[i]);
    text.fontSize = 26;
    // Alternates so that both outlined and plain text are drawn.
    text.outline = i % 2 == 0;
  }
  Image& dial = *Piece(s, canvas, {1, 1}, {-70, -130}, {110, 110}, Color::White()).GetComponent<Image>();
  dial.sprite = "ui.dial";
  dial.fillMethod = FillMethod::Radial360;
  dial.SetFillAmount(0.65f);
  const char* buttons[] = {"CASTLE", "LUMBER", "CRYSTAL_MINE", "BALLISTA_TOWER", "CANNON_TOWER", "WIZARD_TOWER", "BARRACK", "GREAT_HALL"};
  // Centres run from -385 to 385 in steps of 110, so the row is symmetric about its anchor, with
  // gaps of 10 between buttons.
  for (int i = 0; i < 8; ++i) {
    Piece(s, canvas, {0.5f, 0}, {-385.0f + 110 * i, 60}, {100, 100}, Color::White()).GetComponent<Image>()->sprite =
        std::string("ui.button.") + buttons[i];
    GameObject& price = Piece(s, canvas, {0.5f, 0}, {-385.0f + 110 * i, 15}, {100, 24}, Color::Clear());
    price.AddComponent<Text>(std::to_string(50 * (i + 1))).fontSize = 20;
  }
  Piece(s, canvas, {0, 0}, {150, 150}, {200, 200}, {1, 1, 1, 0.8f}).GetComponent<Image>()->sprite = "ui.joystick.base";
  Piece(s, canvas, {0, 0}, {170, 160}, {90, 90}, Color::White()).GetComponent<Image>()->sprite = "ui.joystick.handle";
  Piece(s, canvas, {1, 0}, {-150, 150}, {200, 200}, {1, 1, 1, 0.8f}).GetComponent<Image>()->sprite = "ui.joystick.base";
}

// Motion follows the frame number, not the clock, so a slow machine draws the same positions. Both
// movements are periodic and do not drift away: a zombie's 0.02 steps trace a circle of radius
// about 0.02 × 60 = 1.2 units, and a shot swings about 0.1 × 60 / 3 = 2 units either side of a
// midpoint along its own axis.
void Advance(Night& night, int frame) {
  const float t = static_cast<float>(frame) / 60.0f;
  for (size_t i = 0; i < night.zombies.size(); ++i) {
    Transform& z = *night.zombies[i];
    z.SetPosition(z.position() + Vec2{std::cos(t + i) * 0.02f, std::sin(t + i) * 0.02f});
  }
  for (size_t i = 0; i < night.shots.size(); ++i) {
    Transform& p = *night.shots[i];
    p.SetPosition(p.position() + p.up() * 0.1f * std::sin(t * 3.0f + i));
  }
}

void BM_RenderWorstNight(benchmark::State& state) {
  // Must come before the session starts, since SDL reads the driver name when video is
  // initialised. The final 0 keeps a value already set in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  sdl::SdlSession session;
  sdl::SdlWindow window(sdl::WindowOptions{});
  const art::SpriteAtlas atlas = art::SpriteAtlas::Build();
  // The callback holds the atlas by reference, so the atlas is declared first and outlives the
  // renderer.
  sdl::SdlRenderer renderer(window.renderer(), [&atlas] { return atlas.Sheet(); }, sdl::SdlRenderer::DefaultFontFolders(AssetsFolder()));
  MemoryStore store;
  Engine engine(store);
  Night night;
  engine.RegisterScene(0, [&night](Scene& s) {
    Camera& camera = s.CreateObject("Main Camera").AddComponent<Camera>();
    camera.orthographicSize = kMapH / 2.0f;  // the whole map in view
    Map(s);
    Buildings(s);
    Crowd(s, night);
    Hud(s);
  });
  engine.LoadScene(0);
  window.SyncScreenSize();
  int frame = 0;
  std::vector<double> ms;
  for (auto _ : state) {
    Advance(night, ++frame);
    const auto start = std::chrono::steady_clock::now();
    renderer.Draw(engine.scene());
    // SDL queues draw commands; without the flush, their work could slip into the untimed present
    // below.
    SDL_RenderFlush(window.renderer());
    const auto end = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    // Required in each iteration because the benchmark is registered with UseManualTime.
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    SDL_RenderPresent(window.renderer());
  }
  // The first second is the ground layer settling: the steady night is what the budget is about.
  const size_t skip = std::min<size_t>(ms.size() / 2, 90);
  // With 600 frames the first 90 are dropped and 510 remain. A short run loses at most half of its
  // samples, so one frame is enough to leave something to report.
  std::vector<double> steady(ms.begin() + static_cast<std::ptrdiff_t>(skip), ms.end());
  std::sort(steady.begin(), steady.end());
  if (steady.empty()) return;
  state.counters["median_ms"] = steady[steady.size() / 2];
  // For 510 samples this is index 504 of the sorted times.
  state.counters["p99_ms"] = steady[std::min(steady.size() - 1, steady.size() * 99 / 100)];
  state.counters["batches"] = renderer.counts().batches;
  state.counters["rects"] = renderer.counts().rects;
  state.counters["triangles"] = renderer.counts().triangles;
}
// The fixed count keeps the share of settling frames, and the motion covered, equal between runs.
BENCHMARK(BM_RenderWorstNight)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
