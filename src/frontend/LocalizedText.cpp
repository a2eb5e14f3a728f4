#include "frontend/LocalizedText.h"

#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Ref.h"
#include "platform/Text.h"

namespace nk {

void LocalizedText::OnCreate() {
  Refresh();
  Ref<LocalizedText> self(this);
  subscription_ = Localization::Subscribe([self] {
    if (LocalizedText* text = self.Get()) text->Refresh();
  });
}

void LocalizedText::OnDestroy() { Localization::Unsubscribe(subscription_); }

void LocalizedText::Refresh() {
  if (Text* text = GetComponent<Text>()) text->text = prefix + Localization::Translate(key) + suffix;
}

}  // namespace nk
