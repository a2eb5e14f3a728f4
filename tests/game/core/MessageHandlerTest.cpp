/*
 * Sends messages through the toast handler, steps the fixture by frames or seconds, and reads back
 * the label, the dark band behind it and prevText. A text stays in prevText until its fade-out
 * ends, and while it is there a repeat is swallowed. The last test sets the time scale to 0 and
 * back to 1 to show that the fade follows scaled time.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/MessageColors.h"
#include "platform/Time.h"

namespace nk {
namespace {

TEST(MessageHandler, TheSameTextIsShownOnceUntilItHasFaded) {
  testing::CoreFixture f;
  f.toast().ShowMessage("Not Enough Woods", 0.5f, message_colors::kRed);
  f.toast().ShowMessage("Not Enough Woods", 0.5f, message_colors::kRed);
  // Taking the list also has to empty it, or the same count after the third call would be 2.
  EXPECT_EQ(f.toast().TakeShown().size(), 1u);
  // About a third of a second in, half a second held, a third out.
  f.Seconds(1.3f);
  EXPECT_EQ(f.toast().prevText, "");
  EXPECT_EQ(f.message->color, (Color{1, 1, 1, 0}));
  EXPECT_EQ(f.band->color, Color::Clear());
  f.toast().ShowMessage("Not Enough Woods", 0.5f, message_colors::kRed);
  EXPECT_EQ(f.toast().TakeShown().size(), 1u);
}

TEST(MessageHandler, FadesInToTheCallersColourOverADarkBand) {
  testing::CoreFixture f;
  f.toast().ShowMessage("Castle is destroyed", 1.5f, message_colors::kRed);
  f.Seconds(0.5f);
  EXPECT_FLOAT_EQ(f.message->color.r, 1.0f);
  EXPECT_FLOAT_EQ(f.message->color.g, 0.0f);
  EXPECT_GE(f.message->color.a, 1.0f);
  // The band peaks at about 0.83, so it stays slightly see-through under a fully opaque text.
  EXPECT_NEAR(f.band->color.a, 1.0f / 1.2f, 0.05f);
  EXPECT_EQ(f.message->text, "Castle is destroyed");
}

TEST(MessageHandler, ZeroDurationStartsFadingOutOneFrameAfterFadingIn) {
  testing::CoreFixture f;
  f.toast().ShowMessage("Hello", 0.0f, message_colors::kGreen);
  f.Frames(20);  // the fade-in reaches full strength
  const float full = f.message->color.a;
  EXPECT_GE(full, 1.0f);
  f.Frames(2);
  EXPECT_LT(f.message->color.a, full);
}

TEST(MessageHandler, StandsStillWhileTheGameIsPaused) {
  testing::CoreFixture f;
  f.toast().ShowMessage("Hello", 0.0f, message_colors::kGreen);
  f.Frames(5);
  const float before = f.message->color.a;
  Time::SetTimeScale(0.0f);
  f.Frames(120);
  EXPECT_FLOAT_EQ(f.message->color.a, before);
  EXPECT_EQ(f.toast().prevText, "Hello");
  Time::SetTimeScale(1.0f);
  f.Seconds(1.0f);
  EXPECT_EQ(f.toast().prevText, "");
}

}  // namespace
}  // namespace nk
