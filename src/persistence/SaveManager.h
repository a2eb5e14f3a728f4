#pragma once
// The saved run of stage 1.
#include "persistence/SaveManagerBase.h"

namespace nk {

class SaveManager : public SaveManagerBase<SaveManager, 1> {};

}  // namespace nk
