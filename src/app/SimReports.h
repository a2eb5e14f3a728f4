#pragma once
// The sim's read-out commands: `state` and `prefs`. Each part of the game adds its own fields to
// the state object; a field a scene does not have is left out.
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

namespace nk {

class SimRunner;

class SimReports {
 public:
  using Section = std::function<void(nlohmann::json& state)>;

  explicit SimReports(SimRunner& runner);
  void AddStateSection(Section section) { sections_.push_back(std::move(section)); }
  nlohmann::json State() const;
  static nlohmann::json PrefsObject();

 private:
  std::vector<Section> sections_;
};

}  // namespace nk
