#include "src/progression/LevelRewardsController.h"

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "src/backend/abtests/ABTestEvents.h"
#include "src/backend/store/OnChooseOldSaveEvent.h"
#include "src/progression/RewardsTable.h"

namespace progression {

void LevelRewardsController::Init() {
  engine::Singleton<LevelRewardsController>::Remembered() = this;
  if (isInited_) return;
  isInited_ = true;
  subs_.Add<backend::OnABTestsReadyEvent>(this, &LevelRewardsController::OnABTestsReady);
  subs_.Add<backend::OnChooseOldSaveEvent>(this, &LevelRewardsController::OnChooseOldSave);
  if (!rewardsTable_) rewardsTable_ = &core::RewardsTable::Get();
}

void LevelRewardsController::SetTestConfig() { engine::Log::Info("level rewards set test"); }

void LevelRewardsController::OnABTestsReady() { isLoaded_ = true; }

void LevelRewardsController::OnChooseOldSave() { isLoaded_ = false; }

}  // namespace progression
