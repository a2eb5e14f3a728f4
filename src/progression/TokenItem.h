#pragma once
// One offer of the token exchange: `value` of a currency for `price` golden tokens. `type` labels
// the offer for the panel (1 the small bundles, 0 the large ones); the exchange never reads it.
#include <cstdint>

namespace nk {

struct TokenItem {
  int32_t value = 0;
  int32_t price = 0;
  int32_t type = 0;

  TokenItem(int32_t value_, int32_t price_, int32_t type_) : value(value_), price(price_), type(type_) {}
};

}  // namespace nk
