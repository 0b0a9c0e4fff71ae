#include "src/modes/TimeModeController.h"

#include "engine/Singleton.h"

namespace modes {

TimeModeController* TimeModeController::Get() { return engine::Singleton<TimeModeController>::Get(); }

}  // namespace modes
