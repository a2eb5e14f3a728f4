#pragma once
// The size of the drawing surface in pixels. Screen coordinates have their origin at the
// bottom-left corner with y up; the SDL window converts from its top-left origin. Every new engine
// starts from the default 1280×720; the window then sets the size, and again whenever it changes,
// and a headless run sets the size it was asked for.
namespace nk {

class Screen {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  static int width() { return state().width; }
  static int height() { return state().height; }
  // Physical pixels per logical pixel of the display (1 on a desktop monitor); the renderer may
  // use it to pick font raster sizes.
  static float dpiScale() { return state().dpiScale; }
  // Sizes below one pixel are taken as one, so conversions never divide by zero.
  static void SetSize(int width, int height);
  static void SetDpiScale(float scale);
  // Back to the default, as every new engine does.
  static void Reset() { state() = State{}; }

 private:
  struct State {
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    float dpiScale = 1.0f;
  };
  static State& state();
};

}  // namespace nk
