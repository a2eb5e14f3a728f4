#pragma once
// The saved run of stage 3, under keys ending in _3.
#include "persistence/SaveManagerBase.h"

namespace nk {

class SaveManager3 : public SaveManagerBase<SaveManager3, 3> {};

}  // namespace nk
