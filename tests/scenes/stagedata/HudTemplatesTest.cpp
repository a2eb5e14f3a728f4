// assets/templates/hud.json: the shipped timings load, and a value out of its range or missing is
// refused with the file's field named.
#include "scenes/HudTemplates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/ScratchFile.h"

namespace nk {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Parsed afresh on each call, so a case can edit its copy without affecting the next.
json Shipped() { return json::parse(std::ifstream(fs::path(NK_TEST_ASSETS) / "templates" / "hud.json")); }

HudTemplates::LoadResult LoadVariant(const json& doc) {
  const fs::path path = testing::ScratchFile("nightkeep-hud", ".json");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before Load opens it.
  std::ofstream(path) << doc.dump();
  HudTemplates::LoadResult result = HudTemplates::Load(path.string());
  fs::remove(path);
  return result;
}

// The shipped values go through the same write and reload as the broken ones, so a refusal in the
// next test comes from the changed value and not from the rewriting.
TEST(HudTemplates, TheShippedTimingsLoad) {
  const HudTemplates::LoadResult loaded = LoadVariant(Shipped());
  ASSERT_TRUE(loaded.templates) << loaded.error;
  EXPECT_EQ(loaded.templates->duskWarningSeconds, 30.0f);
  EXPECT_EQ(loaded.templates->markerInsetTop, 200.0f);
}

TEST(HudTemplates, BadValuesAreRefusedByName) {
  struct Case {
    const char* pointer;  // JSON pointer of the changed value
    json value;           // null removes it
    const char* named;
  };
  const Case cases[] = {
      {"/duskWarningSeconds", 0.0, "duskWarningSeconds"},
      {"/nightHintSeconds", 500.0, "nightHintSeconds"},
      {"/markerInsets/top", -1.0, "top"},
      {"/markerInsets/left", nullptr, "left"},
  };
  for (const Case& c : cases) {
    json doc = Shipped();
    const json::json_pointer at(c.pointer);
    if (c.value.is_null()) {
      // Erasing needs the enclosing object and a key: "/markerInsets/left" splits into the object
      // at "/markerInsets" and the key "left".
      doc[at.parent_pointer()].erase(at.back());
    } else {
      doc[at] = c.value;
    }
    const HudTemplates::LoadResult loaded = LoadVariant(doc);
    EXPECT_FALSE(loaded.templates) << c.pointer;
    // LoadVariant builds the path itself, so the check looks for the stem it passes to
    // ScratchFile.
    EXPECT_NE(loaded.error.find("nightkeep-hud"), std::string::npos) << loaded.error;  // the file
    EXPECT_NE(loaded.error.find(c.named), std::string::npos) << loaded.error;
  }
}

}  // namespace
}  // namespace nk
