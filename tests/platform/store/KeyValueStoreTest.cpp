// The store's rules, checked against both backends: the SQLite one the game runs on and the
// in-memory one the other tests use, so a test that passes on one means the same on the other.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "StoreTestSupport.h"
#include "platform/MemoryStore.h"
#include "platform/StoreOpener.h"

namespace nk {
namespace {

using testing::TempFolder;

// Opens one kind of store. The folder is offered to both backends, though only the SQLite one puts
// anything in it.
struct Backend {
  const char* name;
  std::function<std::unique_ptr<KeyValueStore>(const TempFolder&)> open;
};

class KeyValueStoreTest : public ::testing::TestWithParam<Backend> {
 protected:
  // Must stay above store_: the store's initializer reads it, and reverse destruction closes the
  // store before the folder object goes.
  TempFolder folder_;
  std::unique_ptr<KeyValueStore> store_ = GetParam().open(folder_);
};

TEST_P(KeyValueStoreTest, ValuesComeBackWithTheirTypeAndAbsentKeysGiveTheCallersDefault) {
  KeyValueStore& s = *store_;
  // The explicit length keeps all three bytes; without it the string would end at the NUL, after
  // "a".
  const std::string withNul("a\0b", 3);
  s.SetInt("GoldenTokens", 42);
  s.SetInt("min", std::numeric_limits<int32_t>::min());
  s.SetInt("max", std::numeric_limits<int32_t>::max());
  s.SetFloat("PLAYER_POSX", -7.25f);
  // 0.1 has no exact binary form, so the equality check below fails if a backend rounds it on the
  // way, while -7.25 would survive.
  s.SetFloat("tenth", 0.1f);
  s.SetString("STATS", "Замок 3;Башня 7");
  s.SetString("empty", "");
  s.SetString("nul", withNul);

  EXPECT_EQ(s.GetInt("GoldenTokens", 0), 42);
  EXPECT_EQ(s.GetInt("min", 0), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(s.GetInt("max", 0), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(s.GetFloat("PLAYER_POSX", 0), -7.25f);
  EXPECT_EQ(s.GetFloat("tenth", 0), 0.1f);
  EXPECT_EQ(s.GetString("STATS", ""), "Замок 3;Башня 7");
  // A stored empty string is a value, so the caller's "x" must not come back.
  EXPECT_EQ(s.GetString("empty", "x"), "");
  EXPECT_EQ(s.GetString("nul", ""), withNul);

  // The defaults are not zero or empty, so a backend that answers absent keys with a blank value
  // is caught.
  EXPECT_EQ(s.GetInt("DAYS", 1), 1);
  EXPECT_EQ(s.GetInt("stageNumber", -1), -1);
  EXPECT_EQ(s.GetFloat("PLAYER_POSY", -7.0f), -7.0f);
  EXPECT_EQ(s.GetString("BUILDING0", "none"), "none");
}

TEST_P(KeyValueStoreTest, AKeyReadWithAnotherTypeGivesTheDefaultAndSetReplacesTheType) {
  KeyValueStore& s = *store_;
  s.SetInt("language", 30);
  // The stored 30 is not turned into 30.0 or "30": a read with the wrong type acts as if the key
  // were absent, while HasKey still finds it.
  EXPECT_EQ(s.GetFloat("language", 2.5f), 2.5f);
  EXPECT_EQ(s.GetString("language", "en"), "en");
  EXPECT_TRUE(s.HasKey("language"));

  s.SetString("language", "ru");
  // Ends the frame so that the reads below also hold after a backend has written out its batch.
  s.EndFrame();
  EXPECT_EQ(s.GetInt("language", -1), -1);
  EXPECT_EQ(s.GetString("language", ""), "ru");
  // One entry, not two: the string took the integer's place under the same key.
  ASSERT_EQ(s.All().size(), 1u);
  EXPECT_EQ(s.All()[0].value, StoredValue(std::string("ru")));
}

TEST_P(KeyValueStoreTest, PresenceNotValueMarksAKeyAndDeletionRemovesIt) {
  KeyValueStore& s = *store_;
  s.SetInt("TUTORIAL", 0);
  // A zero still counts as present. The key's name begins with HAS_SAVE, so the check below also
  // proves that keys match whole, not by prefix.
  s.SetInt("HAS_SAVE_2", 0);
  EXPECT_TRUE(s.HasKey("TUTORIAL"));
  EXPECT_FALSE(s.HasKey("HAS_SAVE"));

  s.DeleteKey("HAS_SAVE_2");
  // Deleting a key that was never there must pass quietly and leave the others alone.
  s.DeleteKey("never-written");
  s.EndFrame();
  EXPECT_FALSE(s.HasKey("HAS_SAVE_2"));
  EXPECT_EQ(s.GetInt("HAS_SAVE_2", 0), 0);
  ASSERT_EQ(s.All().size(), 1u);
  EXPECT_EQ(s.All()[0].key, "TUTORIAL");
}

// Every test above runs once per backend, with the backend's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, KeyValueStoreTest,
                         ::testing::Values(Backend{"Sqlite",
                                                   [](const TempFolder& f) { return StoreOpener::Open(f.path()); }},
                                           Backend{"Memory",
                                                   [](const TempFolder&) -> std::unique_ptr<KeyValueStore> {
                                                     return std::make_unique<MemoryStore>();
                                                   }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nk
