#include "src/settings/GameQualityController.h"

#include "engine/Singleton.h"
#include "src/core/events/GlobalEventManager.h"

namespace settings {

const GameQualitySettings& GameQualityController::settings() { return engine::Singleton<GameQualityController>::Get().settings_; }

void GameQualityController::SetSettings(const GameQualitySettings& settings) {
  engine::Singleton<GameQualityController>::Get().settings_ = settings;
  core::GlobalEventManager::Get().GetEvent<OnGameQualityChangeEvent>().Publish();
}

}  // namespace settings
