#include "src/progression/LevelRewardsController.h"

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "src/backend/abtests/ABTestEvents.h"
#include "src/backend/store/OnChooseOldSaveEvent.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/progression/RewardsTable.h"

namespace progression {

void LevelRewardsController::Init() {
  engine::Singleton<LevelRewardsController>::Remembered() = this;
  if (isInited_) return;
  isInited_ = true;
  auto& bus = core::GlobalEventManager::Get();
  bus.GetEvent<backend::OnABTestsReadyEvent>().Subscribe(this, &LevelRewardsController::OnABTestsReady);
  bus.GetEvent<backend::OnChooseOldSaveEvent>().Subscribe(this, &LevelRewardsController::OnChooseOldSave);
  if (!rewardsTable_) rewardsTable_ = &core::RewardsTable::Get();
}

void LevelRewardsController::OnDestroy() {
  if (!isInited_) return;
  auto& bus = core::GlobalEventManager::Get();
  bus.GetEvent<backend::OnABTestsReadyEvent>().Unsubscribe(this, &LevelRewardsController::OnABTestsReady);
  bus.GetEvent<backend::OnChooseOldSaveEvent>().Unsubscribe(this, &LevelRewardsController::OnChooseOldSave);
}

void LevelRewardsController::SetTestConfig() { engine::Log::Info("level rewards set test"); }

void LevelRewardsController::OnABTestsReady() { isLoaded_ = true; }

void LevelRewardsController::OnChooseOldSave() { isLoaded_ = false; }

}  // namespace progression
