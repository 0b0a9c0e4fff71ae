#include "src/modes/ExpeditionController.h"

#include "engine/Singleton.h"

namespace modes {

ExpeditionController* ExpeditionController::Get() { return engine::Singleton<ExpeditionController>::Get(); }

void ExpeditionController::Awake() { engine::Singleton<ExpeditionController>::KeepFirst(*this); }

}  // namespace modes
