#pragma once
// `nightkeep sim`: runs the game headless from a script of commands and prints JSON lines.
// Time moves only through the frame commands; every input goes through the real input path.
#include <functional>
#include <iosfwd>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace nk {

class Engine;

class SimRunner {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  struct Command {
    std::vector<std::string> words;  // words[0] is the command itself
    int line = 0;
  };
  // Answers an error text, or "" when the command was carried out.
  using Handler = std::function<std::string(const Command&)>;

  SimRunner(Engine& engine, std::ostream& out);

  // Reads commands until `quit` or the end of the input.
  void Run(std::istream& in);
  // Runs one line; false once the run should end.
  bool Execute(std::string_view text, int line);

  void AddCommand(const std::string& name, Handler handler);
  // A command whose second word picks the handler, so several parts share one name
  // (`hurt hero`, `hurt building`, `hurt zombies`). Do not also AddCommand that name.
  void AddSubcommand(const std::string& name, const std::string& word, Handler handler);
  void Print(const nlohmann::json& object);
  void RunFrames(int count);
  Engine& engine() { return *engine_; }

  // Strict number parsing for command arguments.
  static bool ParseInt(const std::string& text, int& out);
  static bool ParseFloat(const std::string& text, float& out);
  // The same, also refusing numbers outside [low, high].
  static bool ParseFloatIn(const std::string& text, float low, float high, float& out);
  // The longest `wait` or `until`, in seconds: its frame count must fit an int.
  static constexpr float kLongestRun = 1000000.0f;
  // A `hurt` amount: damage, or healing when negative, of at most a million. Repeated, it stays far
  // from infinity, which no health can come back from.
  static bool ParseHurt(const std::string& text, float& out);

 private:
  void AddTimeCommands();
  std::string Wait(const Command& c);
  std::string Frames(const Command& c);

  Engine* engine_;
  std::ostream* out_;
  std::map<std::string, Handler> commands_;
  std::map<std::string, std::map<std::string, Handler>> subcommands_;
};

}  // namespace nk
