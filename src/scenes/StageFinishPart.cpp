#include "scenes/StageContext.h"

namespace nk {

void FinishStage(StageContext& /*ctx*/) {}

}  // namespace nk
