#include "src/devtools/console/ConsolePanelController.h"

#include "engine/Singleton.h"
#include "src/hud/HUDManagerEvents.h"

namespace devtools {

ConsolePanelController* ConsolePanelController::Get() { return engine::Singleton<ConsolePanelController>::Get(); }

void ConsolePanelController::Awake() {
  engine::Singleton<ConsolePanelController>::Remembered() = this;
  subs_.Add<core::ConsolStatusChanged>(this, &ConsolePanelController::OnConsolStatusChanged);
}

void ConsolePanelController::OnConsolStatusChanged(core::ConsolStatusChangedArgs* const& args) {
  isConsolActive_ = args->isConsolActive;
}

}  // namespace devtools
