// The push stand-in and its listener: the registration token on the next frame, messages from the
// inbox folder, bad files set aside, and what the log may show of a token and a sender.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/LocalPushService.h"
#include "platform/MemoryStore.h"
#include "platform/PushListener.h"
#include "support/ScratchFile.h"

namespace nk {
namespace {

namespace fs = std::filesystem;

// Runs an engine over a scratch folder and records in two vectors whatever the service delivers.
class PushTest : public ::testing::Test {
 protected:
  // folder_ is declared before engine_ and so is ready when its path goes into HostSetup. One
  // frame runs before subscribing, so a test's first Frame() is the first one that can reach the
  // listener.
  PushTest() : folder_(testing::ScratchFolder("nightkeep-push")), engine_(store_, HostSetup{folder_.string()}) {
    engine_.RegisterScene(0, [](Scene&) {});
    engine_.LoadScene(0);
    engine_.RunFrame(1.0f / 60.0f);
    // The callbacks keep this fixture's address. Members are destroyed in reverse order, so
    // engine_ goes before the two vectors the callbacks write to.
    service().Subscribe({[this](const std::string& t) { tokens.push_back(t); },
                         [this](const PushMessage& m) { messages.push_back(m); }});
  }
  ~PushTest() override {
    fs::remove_all(folder_);
  }

  LocalPushService& service() { return LocalPushService::instance(); }
  void Frame() { engine_.RunFrame(1.0f / 60.0f); }
  // Creates the inbox on demand. The stream is a temporary, closed at the end of its statement, so
  // the file is complete before a Pump can read it.
  void Drop(const std::string& name, const std::string& body) {
    fs::create_directories(LocalPushService::Folder());
    std::ofstream(LocalPushService::Folder() + "/" + name) << body;
  }

  std::vector<std::string> tokens;
  std::vector<PushMessage> messages;

 private:
  fs::path folder_;
  MemoryStore store_;
  Engine engine_;
};

TEST_F(PushTest, TheTokenArrivesOnTheNextFrame) {
  // Subscribing alone must not call back; the token waits for a frame.
  EXPECT_TRUE(tokens.empty());
  Frame();
  ASSERT_EQ(tokens.size(), 1u);
  EXPECT_EQ(tokens[0].size(), 64u);
  EXPECT_EQ(tokens[0].find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST_F(PushTest, InboxMessagesAreDeliveredOnceAndBadFilesSetAside) {
  Drop("1.json", R"({"from": "studio", "data": {"kind": "event", "day": 3}})");
  // Valid JSON but without a sender, which is enough to have it set aside.
  Drop("2.json", R"({"data": {}})");
  // Nested far deeper than any message: 100 000 levels once overflowed the stack.
  Drop("3.json", R"({"from": "deep", "data": {"k": )" + std::string(100000, '[') + std::string(100000, ']') + "}}");
  Drop("note.txt", "not a message");
  // Pump takes seconds: this half second is short of the one-second interval, and the second call
  // completes it.
  service().Pump(0.5f);
  Frame();
  EXPECT_TRUE(messages.empty());  // looks only once a second
  service().Pump(0.5f);
  Frame();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].from, "studio");
  EXPECT_EQ(messages[0].data.at("kind"), "event");
  // The file holds the number 3; message data comes out as text.
  EXPECT_EQ(messages[0].data.at("day"), "3");
  EXPECT_FALSE(fs::exists(LocalPushService::Folder() + "/1.json"));
  EXPECT_TRUE(fs::exists(LocalPushService::Folder() + "/2.json.bad"));
  EXPECT_TRUE(fs::exists(LocalPushService::Folder() + "/3.json.bad"));
  // A file without the .json ending is neither read nor renamed.
  EXPECT_TRUE(fs::exists(LocalPushService::Folder() + "/note.txt"));
  // Looks again without waiting for the interval: the delivered file is gone and the .bad ones
  // must not be picked up a second time.
  service().DeliverInbox();
  Frame();
  EXPECT_EQ(messages.size(), 1u);
}

TEST(PushListenerLog, ShowsOnlyATokensStartAndACleanShortSender) {
  const std::string token(64, 'a');
  const std::string shown = PushListener::TokenFingerprint(token);
  EXPECT_EQ(shown.find(token), std::string::npos);
  EXPECT_EQ(shown.rfind("aaaaaa", 0), 0u);
  // A token this short would be shown whole by a plain prefix, so it must not appear at all.
  EXPECT_EQ(PushListener::TokenFingerprint("abc").find("abc"), std::string::npos);

  // The line break becomes "?", so a sender's name cannot start a log line of its own.
  EXPECT_EQ(PushListener::CleanSender("studio\n[error] fake line"), "studio?[error] fake line");
  const std::string longName = std::string(63, 'x') + "\xD0\x96\xD0\x96";  // Cyrillic past the cut
  // Of 63 + 2 characters, 64 remain before the ellipsis. The last one takes two bytes and must
  // stay whole, since half of it would be invalid UTF-8.
  EXPECT_EQ(PushListener::CleanSender(longName), std::string(63, 'x') + "\xD0\x96…");
}

}  // namespace
}  // namespace nk
