#include "src/events/GameEventChestController.h"

#include "engine/Singleton.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventChestEvents.h"

namespace events {

void GameEventChestController::Awake() {
  if (!engine::Singleton<GameEventChestController>::KeepFirst(*this)) return;
  subs_.Add<OnGameEventFinishPanelCheckEvent>(this, &GameEventChestController::OnFinishPanelCheck);
}

void GameEventChestController::OnFinishPanelCheck() {
  core::GlobalEventManager::Get().GetEvent<OnGameEventChestIntroFinishedEvent>().Publish(GameEventChestData{});
}

}  // namespace events
