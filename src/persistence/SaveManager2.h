#pragma once
// The saved run of stage 2, under keys ending in _2.
#include "persistence/SaveManagerBase.h"

namespace nk {

class SaveManager2 : public SaveManagerBase<SaveManager2, 2> {};

}  // namespace nk
