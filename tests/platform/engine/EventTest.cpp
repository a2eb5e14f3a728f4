/*
 * Checks that an Event calls its listeners in joining order and that one added during a raise is
 * first called by the next raise.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Event.h"

namespace nk {
namespace {

TEST(EventTest, ListenersRunInOrderAndLeaveOneAtATime) {
  Event e;
  std::vector<std::string> heard;
  const auto a = e.Add([&] { heard.push_back("a"); });
  e.Add([&] { heard.push_back("b"); });
  e.Invoke();
  e.Remove(a);
  e.Remove(a);  // leaving twice does no harm
  e.Invoke();
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "b"}));
  EXPECT_TRUE(e.HasListeners());
}

TEST(EventTest, JoiningOrLeavingDuringARaiseCountsFromTheNextOne) {
  Event e;
  int late = 0;
  Event::ListenerId self = 0;
  // The lambda captures the id by reference, so it sees the value stored here after Add returns.
  self = e.Add([&] {
    e.Remove(self);
    e.Add([&] { ++late; });
  });
  e.Invoke();
  EXPECT_EQ(late, 0);
  e.Invoke();
  EXPECT_EQ(late, 1);
}

}  // namespace
}  // namespace nk
