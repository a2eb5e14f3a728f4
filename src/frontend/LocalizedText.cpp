/*
 * Writes prefix, translated key and suffix into the object's Text on creation, and again whenever
 * the subscription reports a change; without a Text it does nothing.
 */
#include "frontend/LocalizedText.h"

#include "core/HandleParts.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Text.h"

namespace nk {

void LocalizedText::OnCreate() {
  Refresh();
  subscription_ = Localization::Subscribe(Bind(*this, &LocalizedText::Refresh));
}

void LocalizedText::OnDestroy() { Localization::Unsubscribe(subscription_); }

void LocalizedText::Refresh() {
  if (Text* text = GetComponent<Text>()) text->text = prefix + Localization::Translate(key) + suffix;
}

}  // namespace nk
