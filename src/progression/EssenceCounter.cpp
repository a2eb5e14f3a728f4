/*
 * Copies the ledger's essence amount into a label, comparing it each frame with the last amount
 * written so an unchanged balance costs no new text.
 */
#include "progression/EssenceCounter.h"

#include "core/CurrencyManager.h"
#include "platform/Text.h"

namespace nk {

void EssenceCounter::OnEnable() {
  shown_ = -1;
  Show();
}

void EssenceCounter::OnFrame() { Show(); }

void EssenceCounter::Show() {
  const CurrencyManager* ledger = CurrencyManager::_instance;
  Text* label = text.Get();
  if (ledger == nullptr || label == nullptr || ledger->essences == shown_) return;
  shown_ = ledger->essences;
  label->text = CurrencyManager::GetSuffix(shown_);
}

}  // namespace nk
