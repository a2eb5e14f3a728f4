#pragma once
// The menu's data (assets/templates/menu.json): the studio's social page and web site, and the
// gameplay tips (English texts, shown translated), one of which the menu shows at random.
#include <optional>
#include <string>
#include <vector>

namespace nk {

struct MenuSettings {
  std::string socialPage;
  std::string webSite;
  std::vector<std::string> tips;

  struct Loaded;
  static Loaded Load(const std::string& path);
};

struct MenuSettings::Loaded {
  std::optional<MenuSettings> settings;
  std::string error;  // names the file and the value
};

}  // namespace nk
