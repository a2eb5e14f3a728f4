#pragma once
// Remembers the display language between launches: the stored choice is applied when this is
// created, and every later change of language, whoever makes it, is stored again. The value is
// the localisation service's language number (English 10, Russian 30); a missing or negative
// value means no choice, which the service reads as 42 and never applies.
//
// The object survives scene loads. The menu scene makes one only while none exists, so a player
// going back and forth to the menu does not pile up listeners.
#include <string>

#include "platform/Component.h"

namespace nk {

class LocalizationPrefs : public Behaviour<LocalizationPrefs> {
 public:
  static inline LocalizationPrefs* instance = nullptr;
  // A language given on the command line for this run: it wins over the stored choices (it is set
  // before any listener exists, so it is not stored either). 0 when none was given.
  static inline int commandLineLanguage = 0;

  std::string m_PrefKey = "GameLanguage";

  void OnCreate() override;
  void OnDestroy() override;

  void LoadLanguage();
  void SaveLanguage();
  int GetSavedLanguage() const;

 private:
  int subscription_ = 0;
};

}  // namespace nk
