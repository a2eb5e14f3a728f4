#include "scenes/MenuSettings.h"

#include "platform/DataReader.h"

namespace nk {

namespace {

// Only web addresses: the platform's browser call refuses anything else anyway, and a typo is
// better caught when the menu loads than when a player taps the link.
std::string Address(const DataReader& root, const std::string& key) {
  std::string url = root.Text(key);
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    throw DataReader::Refused(root.Name(key) + " is not a web address");
  }
  return url;
}

MenuSettings Read(const nlohmann::json& data) {
  const DataReader root(data, "");
  root.Whole("version", Range(1, 1));
  MenuSettings settings;
  settings.socialPage = Address(root, "socialPage");
  settings.webSite = Address(root, "webSite");
  const nlohmann::json& tips = root.List("tips", 1);
  for (size_t i = 0; i < tips.size(); ++i) settings.tips.push_back(DataReader::TextAt(tips[i], DataReader::At("tips", i)));
  return settings;
}

}  // namespace

MenuSettings::Loaded MenuSettings::Load(const std::string& path) { return LoadDataFile<Loaded>(path, Read); }

}  // namespace nk
