/*
 * Fills a panel's optional texts, skipping any the panel lacks, and treats either price text as
 * proof of a price.
 */
#include "buildings/StatPanel.h"

#include "platform/Text.h"

namespace nk {

bool StatPanel::HasUpgradePrice() const { return woodUpgradePriceText || crystalUpgradePriceText; }

void StatPanel::Write(const Ref<Text>& field, const std::string& value) {
  if (Text* text = field.Get()) text->text = value;
}

}  // namespace nk
