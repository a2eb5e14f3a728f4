// SDL's events as the game's input: pixel positions with the origin at the bottom-left, the
// mouse as pointer 0, fingers as small touch ids, keys as the engine's codes, the wheel as
// scroll.
#include <SDL.h>
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/Input.h"
#include "platform/sdl/SdlEventPump.h"

namespace nk {
namespace {

using testing::RenderFixture;

class EventPumpTest : public ::testing::Test {
 protected:
  // The members are built in the order they are declared: the fixture starts SDL, the window needs
  // SDL, and the pump needs the window. The flush drops the events that opening the window queued,
  // so the first Step() sees just what a test pushed.
  EventPumpTest() : window(sdl::WindowOptions{}), pump(window) { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

  // SDL copies the event into its queue, so a test may alter its own and push it again.
  void Push(SDL_Event e) { SDL_PushEvent(&e); }
  // x and y are fractions of the window, 0 to 1, counted from the top-left.
  void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    Push(e);
  }
  // Pump() hands the queued events to Input and BeginFrame() then makes them the current frame, so
  // the checks after a step see that step's events.
  void Step() {
    pump.Pump();
    Input::BeginFrame();
  }

  RenderFixture f;  // the engine (and a fresh input state), and SDL started
  sdl::SdlWindow window;
  sdl::SdlEventPump pump;
};

TEST_F(EventPumpTest, MouseIsPointerZeroWithTheOriginAtTheBottom) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  e.button.y = 50;
  Push(e);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown());
  // The window is 720 pixels high, so 50 from the top is 670 from the bottom.
  EXPECT_EQ(Input::mousePosition(), (Vec2{100, 670}));
  e.type = SDL_MOUSEBUTTONUP;
  Push(e);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp());
}

TEST_F(EventPumpTest, FingersGetSmallIdsThatAreReused) {
  Finger(SDL_FINGERDOWN, 7001, 0.5f, 0.25f);
  Finger(SDL_FINGERDOWN, 9002, 0.1f, 0.9f);
  Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::touches()[0].id, 1);
  // 0.5 * 1280 = 640 across, and (1 - 0.25) * 720 = 540 up.
  EXPECT_EQ(Input::touches()[0].position, (Vec2{640, 540}));
  EXPECT_EQ(Input::touches()[1].id, 2);
  Finger(SDL_FINGERMOTION, 9002, 0.2f, 0.9f);
  Finger(SDL_FINGERUP, 7001, 0.5f, 0.25f);
  Step();
  // Finger 7001 has lifted and freed id 1, so the newcomer takes it instead of 3, while finger
  // 9002 keeps 2.
  Finger(SDL_FINGERDOWN, 5003, 0.3f, 0.3f);
  Step();
  ASSERT_EQ(Input::touchCount(), 2);
  bool reused = false;
  for (const Touch& t : Input::touches()) reused = reused || (t.id == 1 && t.phase == TouchPhase::Began);
  EXPECT_TRUE(reused);
}

TEST_F(EventPumpTest, WheelScrollsForwardPositive) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseY = 2.0f;
  Push(e);
  Step();
  EXPECT_FLOAT_EQ(Input::scroll(), 2.0f);
  e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  Push(e);
  Step();
  // The same amount with the flipped flag changes sign. It is -2 and not 0, so a frame's scroll
  // does not add to the last one's.
  EXPECT_FLOAT_EQ(Input::scroll(), -2.0f);
}

TEST(KeyCodes, MapToTheEngineCodes) {
  // The back key shares the escape code, and keys the game has no code for give -1.
  const std::pair<SDL_Keycode, int> cases[] = {
      {SDLK_ESCAPE, keys::kEscape}, {SDLK_AC_BACK, keys::kEscape}, {SDLK_a, 'a'},         {SDLK_z, 'z'},
      {SDLK_5, '5'},                {SDLK_LEFT, keys::kLeft},     {SDLK_UP, keys::kUp}, {SDLK_F11, keys::kF11},
      {SDLK_F1, -1},                {SDLK_LSHIFT, -1}};
  for (const auto& [key, code] : cases) EXPECT_EQ(sdl::SdlEventPump::KeyCode(key), code) << SDL_GetKeyName(key);
}

}  // namespace
}  // namespace nk
