#pragma once
// The saved run of stage 4, under keys ending in _4.
#include "persistence/SaveManagerBase.h"

namespace nk {

class SaveManager4 : public SaveManagerBase<SaveManager4, 4> {};

}  // namespace nk
