#pragma once
// Keeps the Text on its object in the current language: `key` is the English text, shown
// translated at start and again after every change of language.
#include <string>

#include "platform/Component.h"

namespace nk {

class LocalizedText : public Behaviour<LocalizedText> {
 public:
  std::string key;
  // Put before and after the translated text (a number, a colon).
  std::string prefix;
  std::string suffix;

  LocalizedText() = default;
  explicit LocalizedText(std::string english) : key(std::move(english)) {}

  void OnCreate() override;
  void OnDestroy() override;
  void Refresh();

 private:
  int subscription_ = 0;
};

}  // namespace nk
