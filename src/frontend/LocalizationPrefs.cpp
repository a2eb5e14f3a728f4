/*
 * Applies the stored language on creation, then listens for changes and stores each one.
 */
#include "frontend/LocalizationPrefs.h"

#include "core/HandleParts.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Prefs.h"

namespace nk {

void LocalizationPrefs::OnCreate() {
  instance = this;
  gameObject().DontDestroyOnLoad();
  LoadLanguage();
  // Subscribed after LoadLanguage, so applying the stored choice does not write it back.
  subscription_ = Localization::Subscribe(Bind(*this, &LocalizationPrefs::SaveLanguage));
}

void LocalizationPrefs::OnDestroy() {
  Localization::Unsubscribe(subscription_);
  if (instance == this) instance = nullptr;
}

void LocalizationPrefs::LoadLanguage() {
  const int saved = GetSavedLanguage();
  // A command-line language keeps the stored one from being applied, but leaves it stored.
  if (saved == Localization::kNoLanguage || commandLineLanguage != 0) return;
  Localization::SetLanguage(saved);
}

void LocalizationPrefs::SaveLanguage() {
  Prefs::SetInt(m_PrefKey, Localization::language());
  Prefs::Save();
}

int LocalizationPrefs::GetSavedLanguage() const {
  if (!Prefs::HasKey(m_PrefKey)) return Localization::kNoLanguage;
  const int stored = Prefs::GetInt(m_PrefKey, -1);
  // Negative numbers count as no choice, like a missing key.
  return stored < 0 ? Localization::kNoLanguage : stored;
}

}  // namespace nk
