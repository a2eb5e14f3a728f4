// The front end's flags end to end, through the real executable: the art sheet lists every
// sprite, and a screenshot taken off-screen is a picture of the game.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "art/SpriteCatalog.h"
#include "support/ScratchFile.h"

namespace nk {
namespace {


// Returns the raw wait status from the shell, which is 0 only when the game exited with code 0.
// The arguments join the shell line unquoted, so a space in them separates two words.
int RunGame(const std::string& arguments) {
  const std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \"") + NK_BINARY + "\" " +
                              arguments + " > /dev/null 2>&1";
  return std::system(command.c_str());
}

// The text of the PNG's tEXt chunk with `keyword`.
std::string PngText(const std::filesystem::path& path, const std::string& keyword) {
  std::ifstream in(path, std::ios::binary);
  const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Chunks start after the 8-byte signature, and each one is a 4-byte big-endian length, a 4-byte
  // type, the data and a 4-byte checksum. An IHDR at 8 with 13 bytes of data therefore puts the
  // next chunk at 8 + 12 + 13 = 33.
  for (size_t at = 8; at + 12 <= png.size();) {
    // Going through unsigned char keeps bytes above 127 from turning into huge values where char
    // is signed.
    const auto byte = [&png](size_t i) { return static_cast<size_t>(static_cast<unsigned char>(png[i])); };
    const size_t length = byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
    const std::string type = png.substr(at + 4, 4);
    const std::string data = png.substr(at + 8, length);
    // The zero byte after the keyword is part of the comparison, so a longer keyword with the same
    // beginning does not match. For "Sprites" the text starts at offset 8.
    if (type == "tEXt" && data.compare(0, keyword.size() + 1, keyword + '\0') == 0) return data.substr(keyword.size() + 1);
    at += 12 + length;
  }
  return {};
}

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Without a display SDL would draw off-screen: the window refuses to run unseen, and says why on
// the console and in the log, which is open before the window is made.
TEST(CommandLine, WithoutADisplayTheWindowSaysSoAndEnds) {
  const auto data = testing::ScratchFolder("no-display");
  const auto console = data / "console.err";
  // SDL_VIDEODRIVER is unset too, since an inherited offscreen driver would let the window open
  // without a display.
  const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \"") +
                              NK_BINARY + "\" --data-dir " + data.string() + " 2> " + console.string();
  const int status = std::system(command.c_str());
  // The exit code has to be unpacked from the wait status; a signal death fails here as well.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_NE(Slurp(console).find("no display found"), std::string::npos);
  const std::string log = Slurp(data / "nightkeep.log");
  EXPECT_NE(log.find("no display found"), std::string::npos) << log;
  EXPECT_NE(log.find("session closed"), std::string::npos) << log;
}

TEST(CommandLine, ArtSheetListsEverySprite) {
  const auto sheet = testing::ScratchFile("sheet", ".png");
  ASSERT_EQ(RunGame("--art-sheet " + sheet.string()), 0);
  std::set<std::string> listed;
  std::istringstream lines(PngText(sheet, "Sprites"));
  for (std::string id; std::getline(lines, id);) listed.insert(id);
  // Checked one way only: extra names on the sheet pass, a missing one fails.
  for (const std::string& id : art::SpriteCatalog::Standard().Ids()) EXPECT_TRUE(listed.contains(id)) << id;
}

TEST(CommandLine, ScreenshotOffScreenIsAPictureOfTheGame) {
  const auto shot = testing::ScratchFile("shot", ".png");
  // With the path cleared first, the picture loaded below can only come from this run.
  std::filesystem::remove(shot);
  const auto data = testing::ScratchFolder("shot-data");
  ASSERT_EQ(RunGame("--data-dir " + data.string() + " --screenshot " + shot.string() + " --frames 30"), 0);
  SDL_Surface* image = IMG_Load(shot.string().c_str());
  ASSERT_NE(image, nullptr) << IMG_GetError();
  EXPECT_EQ(image->w, 1280);
  EXPECT_EQ(image->h, 720);
  // Fixes the layout at three bytes per pixel in r, g, b order, whatever format the PNG loaded as.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGB24, 0);
  std::set<int> colours;
  const auto* px = static_cast<const unsigned char*>(rgb->pixels);
  for (int y = 0; y < rgb->h; y += 2) {
    for (int x = 0; x < rgb->w; x += 2) {
      // Rows are stepped by pitch because they may be padded beyond width × 3.
      const unsigned char* p = px + y * rgb->pitch + x * 3;
      colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
    }
  }
  // A blank or nearly flat frame would yield only a handful of colours.
  EXPECT_GT(colours.size(), 100u);
  SDL_FreeSurface(rgb);
  SDL_FreeSurface(image);
}

}  // namespace
}  // namespace nk
