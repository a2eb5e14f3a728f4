/*
 * Carries four whole-number amounts, passed by position as wood, crystal, essence, tokens; as they
 * share one type, the compiler cannot notice two swapped arguments.
 */
#pragma once
// The run's collected amounts in the profile snapshot.
#include <cstdint>

namespace nk {

struct ECurrencies {
  int32_t wood = 0;
  int32_t crystal = 0;
  int32_t essence = 0;
  int32_t tokens = 0;

  ECurrencies(int32_t wood_, int32_t crystal_, int32_t essence_, int32_t tokens_)
      : wood(wood_), crystal(crystal_), essence(essence_), tokens(tokens_) {}
  int32_t Wood() const { return wood; }
  int32_t Crystal() const { return crystal; }
  int32_t Essence() const { return essence; }
  int32_t Tokens() const { return tokens; }
};

}  // namespace nk
