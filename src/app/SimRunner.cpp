/*
 * Reads a script line by line, splits each line into words and calls the handler registered for
 * the first word; a non-empty answer is printed as an error with its line number. Errors do not
 * stop the run: that takes `quit`, the end of the input or a quit request from the game itself.
 * Handlers advance time through RunFrames in fixed steps, so the frame count does not depend on
 * the machine's speed.
 */
#include "app/SimRunner.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/FloatParse.h"

namespace nk {

namespace {

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream stream{std::string(text)};
  std::string word;
  while (stream >> word) words.push_back(word);
  return words;
}

}  // namespace

SimRunner::SimRunner(Engine& engine, std::ostream& out) : engine_(&engine), out_(&out) { AddTimeCommands(); }

void SimRunner::AddCommand(const std::string& name, Handler handler) { commands_[name] = std::move(handler); }

void SimRunner::AddSubcommand(const std::string& name, const std::string& word, Handler handler) {
  // An existing table is kept and only gains a word, so the dispatcher is installed once per name.
  // It looks the table up when it runs and so finds words added later. It captures `this`, so the
  // runner must not move.
  auto [table, isNew] = subcommands_.try_emplace(name);
  table->second[word] = std::move(handler);
  if (!isNew) return;
  AddCommand(name, [this, name](const Command& c) {
    const auto& words = subcommands_[name];
    const auto it = c.words.size() >= 2 ? words.find(c.words[1]) : words.end();
    if (it != words.end()) return it->second(c);
    std::string usage = "usage: " + name + " ";
    // The map yields its words sorted, and the trailing space marks the first one: aim, move and
    // release under `stick` give "usage: stick aim|move|release ...".
    for (const auto& [w, h] : words) usage += (usage.back() == ' ' ? "" : "|") + w;
    return usage + " ...";
  });
}

void SimRunner::Print(const nlohmann::json& object) {
  // Invalid UTF-8 from a script is replaced rather than aborting the run.
  *out_ << object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  // Flushed per object, so a program at the other end of a pipe can read an answer before it sends
  // the next command.
  out_->flush();
}

void SimRunner::RunFrames(int count) {
  for (int i = 0; i < count; ++i) engine_->RunFrame(kFrame);
}

// The whole text must be used up: "12x" stops at the x and is refused, as are a leading plus and a
// number too large for an int.
bool SimRunner::ParseInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && ptr == end;
}

bool SimRunner::ParseFloat(const std::string& text, float& out) {
  const std::optional<float> value = ParseFloatText(text);
  if (!value || !std::isfinite(*value)) return false;
  out = *value;
  return true;
}

bool SimRunner::ParseHurt(const std::string& text, float& out) {
  return ParseFloatIn(text, -1000000.0f, 1000000.0f, out);
}

bool SimRunner::ParseFloatIn(const std::string& text, float low, float high, float& out) {
  // `out` is already overwritten when the range check fails, so callers may use it only after
  // true.
  return ParseFloat(text, out) && out >= low && out <= high;
}

void SimRunner::Run(std::istream& in) {
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    // Blank and comment lines count too, so a reported line number matches the script file.
    ++line;
    if (!Execute(text, line)) return;
  }
}

bool SimRunner::Execute(std::string_view text, int line) {
  Command c{SplitWords(text), line};
  if (c.words.empty() || c.words[0].starts_with('#')) return true;
  // Tested before the table, so a handler registered as `quit` would not be reached.
  if (c.words[0] == "quit") return false;
  auto it = commands_.find(c.words[0]);
  std::string error = it == commands_.end() ? "unknown command: " + c.words[0] : it->second(c);
  if (!error.empty()) Print({{"error", error}, {"line", line}});
  // A game that quits itself (the privacy terms declined, the menu's quit) ends the run as a window would close.
  return !Application::quitRequested();
}

void SimRunner::AddTimeCommands() {
  AddCommand("frames", [this](const Command& c) { return Frames(c); });
  AddCommand("wait", [this](const Command& c) { return Wait(c); });
}

std::string SimRunner::Frames(const Command& c) {
  int n = 0;
  if (c.words.size() != 2 || !ParseInt(c.words[1], n) || n < 0) return "usage: frames N (N a whole number ≥ 0)";
  RunFrames(n);
  return "";
}

// The upper limit gives 60,000,000 frames, well inside an int. The tolerance absorbs float error:
// 0.1 is stored slightly high and times 60 comes out just above 6, which would round up to 7
// frames instead of 6.
std::string SimRunner::Wait(const Command& c) {
  float seconds = 0.0f;
  if (c.words.size() != 2 || !ParseFloatIn(c.words[1], 0.0f, kLongestRun, seconds)) {
    return "usage: wait S (0 ≤ S ≤ 1000000)";
  }
  // Whole frames of 1/60 s until at least S seconds have passed; the tolerance keeps "wait 0.5"
  // at exactly 30 frames.
  RunFrames(static_cast<int>(std::ceil(seconds * 60.0 - 1e-4)));
  return "";
}

}  // namespace nk
