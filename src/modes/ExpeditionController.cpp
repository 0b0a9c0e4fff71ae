#include "src/modes/ExpeditionController.h"

#include "engine/Singleton.h"

namespace modes {

void ExpeditionController::Awake() { engine::Singleton<ExpeditionController>::KeepFirst(*this); }

}  // namespace modes
