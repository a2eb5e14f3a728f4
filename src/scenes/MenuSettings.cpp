#include "scenes/MenuSettings.h"

#include "scenes/TemplateFields.h"

namespace nk {

namespace {

// Only web addresses: the platform's browser call refuses anything else anyway, and a typo is
// better caught when the menu loads than when a player taps the link.
std::string Address(const TemplateFields& root, const std::string& key) {
  std::string url = root.Text(key);
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    throw TemplateFields::Refused(root.Name(key) + " is not a web address");
  }
  return url;
}

MenuSettings Read(const nlohmann::json& data) {
  const TemplateFields root(data, "");
  root.Whole("version", 1);
  MenuSettings settings;
  settings.socialPage = Address(root, "socialPage");
  settings.webSite = Address(root, "webSite");
  for (const nlohmann::json& tip : root.List("tips", 1)) {
    if (!tip.is_string()) throw TemplateFields::Refused(root.Name("tips") + " holds a value that is not a text");
    settings.tips.push_back(tip.get<std::string>());
  }
  return settings;
}

}  // namespace

MenuSettings::Loaded MenuSettings::Load(const std::string& path) { return LoadTemplateFile<Loaded>(path, Read); }

}  // namespace nk
