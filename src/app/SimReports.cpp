/*
 * Answers the read-out commands with JSON built afresh on each call. Sections run in the order
 * they were added and write into one shared object, so a later section reusing a key replaces the
 * earlier value. The `state` handler holds a pointer to this object, which must therefore stay in
 * place while the runner executes commands.
 */
#include "app/SimReports.h"

#include <variant>

#include "app/SimRunner.h"
#include "platform/Engine.h"
#include "platform/KeyValueStore.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace nk {

SimReports::SimReports(SimRunner& runner) {
  runner.AddCommand("state", [this, &runner](const SimRunner::Command&) {
    runner.Print({{"state", State()}});
    return std::string();
  });
  runner.AddCommand("prefs", [&runner](const SimRunner::Command&) {
    runner.Print({{"prefs", PrefsObject()}});
    return std::string();
  });
  AddStateSection([](nlohmann::json& s) {
    s["scene"] = Engine::current().scene().index();
    s["frame"] = Time::frameCount();
    s["timeScale"] = Time::timeScale();
  });
}

nlohmann::json SimReports::State() const {
  nlohmann::json state = nlohmann::json::object();
  for (const Section& section : sections_) section(state);
  return state;
}

nlohmann::json SimReports::PrefsObject() {
  nlohmann::json prefs = nlohmann::json::object();
  for (const StoredEntry& e : Engine::current().store().All()) {
    // The visit assigns whichever alternative the variant holds, so the JSON value takes its type
    // from the stored one.
    std::visit([&](const auto& v) { prefs[e.key] = v; }, e.value);
  }
  return prefs;
}

}  // namespace nk
