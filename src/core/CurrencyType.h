#pragma once
// The four currencies of a run; producers say with it what they yield.
namespace nk {

enum class CurrencyType : int {
  CRYSTAL = 0,
  WOOD = 1,
  ESSENCE = 2,
  TOKENS = 3,
};

}  // namespace nk
