#include "platform/Localization.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/DataReader.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ProcessState.h"

#ifndef NK_SOURCE_ASSETS
#define NK_SOURCE_ASSETS "assets"
#endif

namespace nk {

namespace {

using Table = std::unordered_map<std::string, std::string>;

struct LocalizationState {
  std::string folder = NK_SOURCE_ASSETS "/locale";
  int language = Localization::kEnglish;
  std::map<int, Table> tables;  // loaded on first use
  std::set<std::pair<int, std::string>> warned;
  std::map<int, std::function<void()>> subscribers;
  int nextToken = 1;
};

LocalizationState& State() {
  static LocalizationState state;
  return state;
}

// Every new engine starts in English on the tables beside the sources; its host then names the
// tables and the language it runs with. Subscribers stay: they belong to components of an engine
// that may still be running.
const bool kLocaleReset = ProcessState::Register([] {
  LocalizationState& s = State();
  s.folder = LocalizationState{}.folder;
  s.language = Localization::kEnglish;
  s.tables.clear();
  s.warned.clear();
});

// A table that does not load is logged and left empty: the game then shows its English texts.
Table ReadTable(const std::string& path) {
  Table table;
  nlohmann::json data;
  try {
    data = DataReader::ReadFile(path);
  } catch (const DataReader::Refused& e) {
    Log::Error("string table {}: {}", path, e.what());
    return table;
  }
  if (!data.is_object()) {
    Log::Error("string table {} is not a JSON object", path);
    return table;
  }
  for (const auto& [english, text] : data.items()) {
    if (text.is_string()) {
      table.emplace(english, text.get<std::string>());
    } else {
      Log::Warn("string table {}: the entry \"{}\" is not a text", path, english);
    }
  }
  return table;
}

const Table& CurrentTable() {
  LocalizationState& s = State();
  auto found = s.tables.find(s.language);
  if (found == s.tables.end()) {
    const std::string path = s.folder + "/" + std::string(Localization::CodeOf(s.language)) + ".json";
    found = s.tables.emplace(s.language, ReadTable(path)).first;
  }
  return found->second;
}

// Runs at the start of a frame. Subscribers added by a callback wait for the next change; those
// removed before their turn are skipped.
void NotifySubscribers() {
  std::vector<int> tokens;
  for (const auto& entry : State().subscribers) tokens.push_back(entry.first);
  for (const int token : tokens) {
    const auto& subscribers = State().subscribers;
    const auto found = subscribers.find(token);
    if (found == subscribers.end()) continue;
    const std::function<void()> callback = found->second;  // it may unsubscribe itself
    callback();
  }
}

}  // namespace

void Localization::LoadFrom(const std::string& dir) {
  LocalizationState& s = State();
  s.folder = dir;
  s.tables.clear();
  s.warned.clear();
}

const std::string& Localization::folder() { return State().folder; }

void Localization::SetLanguage(int language) {
  LocalizationState& s = State();
  if (language == kNoLanguage) return;
  if (CodeOf(language).empty()) {
    Log::Warn("language {} is not offered; keeping {}", language, s.language);
    return;
  }
  if (language == s.language) return;
  s.language = language;
  // Before the first scene (no engine, or the host setting up a new one) nobody is listening yet.
  if (Engine::exists() && Engine::current().hasScene()) Engine::current().Post(NotifySubscribers);
}

int Localization::language() { return State().language; }

std::optional<int> Localization::LanguageFromCode(std::string_view code) {
  if (code == "en") return kEnglish;
  if (code == "ru") return kRussian;
  return std::nullopt;
}

std::string_view Localization::CodeOf(int language) {
  switch (language) {
    case kEnglish:
      return "en";
    case kRussian:
      return "ru";
    default:
      return {};
  }
}

namespace {

// A text with a number in it ("Day 12 completed") is looked up by its pattern ("Day {n} completed")
// and the number is put back into the translation.
std::optional<std::string> TranslateNumbered(const Table& table, const std::string& english) {
  const auto first = std::find_if(english.begin(), english.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (first == english.end()) return std::nullopt;
  const auto last = std::find_if(first, english.end(), [](char c) { return c < '0' || c > '9'; });
  const std::string number(first, last);
  const std::string pattern = std::string(english.begin(), first) + "{n}" + std::string(last, english.end());
  const auto found = table.find(pattern);
  if (found == table.end()) return std::nullopt;
  std::string out = found->second;
  if (const auto at = out.find("{n}"); at != std::string::npos) out.replace(at, 3, number);
  return out;
}

}  // namespace

std::string Localization::Translate(const std::string& english) {
  if (english.empty()) return english;
  const Table& table = CurrentTable();
  const auto found = table.find(english);
  if (found != table.end()) return found->second;
  if (auto numbered = TranslateNumbered(table, english)) return *numbered;
  LocalizationState& s = State();
  if (s.warned.emplace(s.language, english).second) {
    Log::Warn("no {} text for \"{}\"", CodeOf(s.language), english);
  }
  return english;
}

int Localization::Subscribe(std::function<void()> onChange) {
  LocalizationState& s = State();
  const int token = s.nextToken++;
  s.subscribers.emplace(token, std::move(onChange));
  return token;
}

void Localization::Unsubscribe(int token) { State().subscribers.erase(token); }

}  // namespace nk
