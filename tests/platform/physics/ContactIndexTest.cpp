// The contact tracker's table from a contact's address to its pair: replacing, missing keys, growth
// and clearing with the room kept or handed back.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "platform/ContactIndex.h"

namespace nk::testing {
namespace {

TEST(ContactIndex, FindsWhatWasSetThroughGrowthAndForgetsOnClear) {
  // Addresses as Box2D's allocator hands them out: a block apart, far more than the first table holds.
  static std::array<std::byte[256], 3000> contacts;
  ContactIndex index;
  EXPECT_EQ(index.Find(&contacts[0]), ContactIndex::kNone) << "empty";
  for (uint32_t i = 0; i < contacts.size(); ++i) index.Set(&contacts[i], i);
  index.Set(&contacts[7], 70000);  // the address of an ended contact, given to a new one
  for (uint32_t i = 0; i < contacts.size(); ++i) {
    ASSERT_EQ(index.Find(&contacts[i]), i == 7 ? 70000u : i) << i;
  }
  int unknown = 0;
  EXPECT_EQ(index.Find(&unknown), ContactIndex::kNone);
  for (size_t expected : {size_t{3000}, size_t{2}}) {  // keeping its room, then handing it back
    index.Clear(expected);
    EXPECT_EQ(index.Find(&contacts[7]), ContactIndex::kNone);
    index.Set(&contacts[7], 1);
    index.Set(&contacts[8], 2);
    EXPECT_EQ(index.Find(&contacts[7]), 1u);
    EXPECT_EQ(index.Find(&contacts[8]), 2u);
    EXPECT_EQ(index.Find(&contacts[9]), ContactIndex::kNone);
  }
}

}  // namespace
}  // namespace nk::testing
