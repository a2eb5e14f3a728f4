// The log file tells a reader where each session starts and whether the one before it closed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/Log.h"
#include "support/ScratchFile.h"

namespace nk {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps every byte, so offsets in the result match what was written.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each case plants a log file, runs one whole session over it, and then judges only the text that
// session added.
TEST(Log, ASessionAfterAKillSaysThePreviousOneDidNotCloseAndStartsOnAFreshLine) {
  const struct {
    const char* left;  // what the earlier session left in the file
    const char* says;  // empty: nothing to say
  } cases[] = {
      {"", ""},
      {"[2026-01-01 10:00:00.000] [info] session started\n[2026-01-01 10:00:01.000] [info] session closed\n", ""},
      {"[2026-01-01 10:00:00.000] [info] session started\n", "the previous session did not close: it was killed or crashed\n"},
      {"[2026-01-01 10:00:00.000] [info] session started\n[2026-01-01 10:00:00.5", "crashed, in the middle of the line above"},
  };
  for (const auto& c : cases) {
    // The scratch path is used as a folder here, so whatever already stands at it is cleared
    // first.
    const fs::path dir = nk::testing::ScratchFile("nightkeep-log", "");
    fs::remove_all(dir);
    fs::create_directories(dir);
    // With nothing left over, no file is made at all, so the first case also covers a missing log.
    if (*c.left != '\0') std::ofstream(dir / "nightkeep.log", std::ios::binary) << c.left;
    Log::Init(dir.string());
    Log::Close();
    const std::string log = Slurp(dir / "nightkeep.log");
    SCOPED_TRACE(log);
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // "starts with" check.
    EXPECT_EQ(log.rfind(c.left, 0), 0u) << "what the earlier session wrote stays";
    // The rest belongs to the new session. After the line cut off at "00.5" it must open with a
    // line break, which puts the first timestamp at offset 1.
    const std::string ours = log.substr(std::string(c.left).size());
    EXPECT_NE(ours.find("] [info] session started\n"), std::string::npos);
    // The notice must appear exactly when the case expects one, so a cleanly closed session must
    // not be reported as a crash.
    EXPECT_EQ(ours.find("did not close") != std::string::npos, *c.says != '\0');
    if (*c.says != '\0') {
      EXPECT_NE(ours.find(c.says), std::string::npos);
    }
    EXPECT_EQ(ours.find("[20"), std::string(c.left).back() == '5' ? 1u : 0u) << "our lines start lines of their own";
    EXPECT_NE(ours.find("] [info] session closed\n"), std::string::npos);
  }
}

}  // namespace
}  // namespace nk
