// The sim's view of the cloud stand-in: `cloud signin on|off`, `cloud set TEXT`, and the
// state's "cloud" object (signed in, a request running, the saved game's content).
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/SimGame.h"
#include "app/SimReports.h"
#include "app/SimRunner.h"
#include "persistence/PlayCloudDataManager.h"
#include "platform/LocalCloudSaves.h"

namespace nk {

namespace {

using Command = SimRunner::Command;

std::string SavedText() {
  std::ifstream in(LocalCloudSaves::Folder() + "/" + PlayCloudDataManager::m_saveFileName, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ReportCloud(nlohmann::json& s) {
  const PlayCloudDataManager* bridge = PlayCloudDataManager::instance;
  s["cloud"] = {{"signedIn", LocalCloudSaves::instance().IsAuthenticated()},
                {"processing", bridge != nullptr && bridge->isProcessing},
                {"content", SavedText()}};
}

// The text is the rest of the line, spaces and all ("cloud set Tokens 25").
std::string RestOfLine(const Command& c, size_t from) {
  std::string text;
  for (size_t i = from; i < c.words.size(); ++i) text += (i > from ? " " : "") + c.words[i];
  return text;
}

std::string Cloud(const Command& c) {
  LocalCloudSaves& cloud = LocalCloudSaves::instance();
  const std::string what = c.words.size() >= 2 ? c.words[1] : "";
  if (what == "signin" && c.words.size() == 3 && (c.words[2] == "on" || c.words[2] == "off")) {
    cloud.SetSignInAllowed(c.words[2] == "on");
    return "";
  }
  if (what == "set" && c.words.size() >= 3) {
    return cloud.Put(PlayCloudDataManager::m_saveFileName, RestOfLine(c, 2)) ? "" : "the cloud folder cannot be written";
  }
  return "usage: cloud signin on|off, cloud set TEXT";
}

}  // namespace

void AddCloudCommands(SimRunner& runner, SimReports& reports) {
  reports.AddStateSection(ReportCloud);
  runner.AddCommand("cloud", Cloud);
}

}  // namespace nk
