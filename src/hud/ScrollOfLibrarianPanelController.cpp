#include "src/hud/ScrollOfLibrarianPanelController.h"

#include "engine/Singleton.h"

namespace hud {

ScrollOfLibrarianPanelController* ScrollOfLibrarianPanelController::Get() {
  return engine::Singleton<ScrollOfLibrarianPanelController>::Get();
}

void ScrollOfLibrarianPanelController::InitPanel() {
  isInitialized_ = true;
  ++pendingChoices_;
}

}  // namespace hud
