#pragma once
// The localisation service: the current display language and the string tables, one flat JSON
// object per language (assets/locale/<code>.json) from the English text to its translation.
// One per process; it outlives scenes and engines alike, but every new engine starts it again in
// English on the default tables, so the host sets its folder and language after making the engine.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace nk {

class Localization {
 public:
  static constexpr int kEnglish = 10;
  static constexpr int kRussian = 30;
  // The platform's "no language": never applied.
  static constexpr int kNoLanguage = 42;

  // The folder holding the tables; tables load again from there on next use.
  static void LoadFrom(const std::string& dir);
  static const std::string& folder();

  // Known numbers switch the language; 42 and unknown numbers leave it as it is (unknown ones
  // are logged). Subscribers hear of a real change at the start of the next frame, never inside
  // this call; a change before the engine's first scene is the host's setup and tells nobody.
  static void SetLanguage(int language);
  static int language();
  // "en" / "ru" and back; nullopt for anything else.
  static std::optional<int> LanguageFromCode(std::string_view code);
  static std::string_view CodeOf(int language);

  // The current language's text for `english`; a text missing from the table answers the English
  // text itself, with one warning per text and language.
  static std::string Translate(const std::string& english);

  // The callback runs on the main thread after each real change of language. Unsubscribe before
  // whatever it captures goes away.
  static int Subscribe(std::function<void()> onChange);
  static void Unsubscribe(int token);
};

}  // namespace nk
