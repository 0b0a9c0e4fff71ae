#include "src/modes/TimeModeController.h"

#include "src/backend/store/NetworkPrefs.h"

namespace modes {

bool TimeModeController::isUnlock() { return backend::NetworkPrefs::GetInt("IsTimeModeUnlock", 0) == 1; }

}  // namespace modes
