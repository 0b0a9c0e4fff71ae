#include "src/events/GameEventFinishPanel.h"

#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventChestEvents.h"

namespace events {

void GameEventFinishPanel::Awake() {
  subs_.Add<OnGameEventChestMainMenuReadyEvent>(this, &GameEventFinishPanel::OnMainMenuReady);
}

void GameEventFinishPanel::OnMainMenuReady() {
  core::GlobalEventManager::Get().GetEvent<OnGameEventFinishPanelCheckEvent>().Publish();
}

}  // namespace events
