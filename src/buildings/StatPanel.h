#pragma once
// A building's stats panel: the upgrade price in wood and crystal, and two rows of figures now
// and at the next level (health, then production or damage). Every text is optional: the
// castle's and the great hall's panels carry neither the price nor the next-level texts.
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace nk {

class Text;

class StatPanel : public Behaviour<StatPanel> {
 public:
  Ref<Text> levelText;  // "Level N" beside the kind's name
  Ref<Text> woodUpgradePriceText;
  Ref<Text> crystalUpgradePriceText;
  Ref<Text> stat1Current;
  Ref<Text> stat1Next;
  Ref<Text> stat2Current;
  Ref<Text> stat2Next;

  // A panel has both price texts or neither.
  bool HasUpgradePrice() const;
  // Writes into `field` when the panel has that text.
  static void Write(const Ref<Text>& field, const std::string& value);
};

}  // namespace nk
