#include "src/progression/BattlePassData.h"

#include "engine/DataAssets.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "src/backend/abtests/ABTestEvents.h"
#include "src/core/data/BattlePassGoldItems.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/progression/BattlePassEvents.h"

namespace progression {

void BattlePassData::Awake() {
  engine::Singleton<BattlePassData>::Remembered() = this;
  try {
    goldItems_ = core::BattlePassGoldItems::Get().goldItems;
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Battle pass gold items not read: ") + error.what());
  }
  subs_.Add<backend::OnABTestsReadyEvent>(this, &BattlePassData::OnABTestsReady);
}

void BattlePassData::OnABTestsReady() { core::GlobalEventManager::Get().GetEvent<OnBattlePassDataReadyEvent>().Publish(); }

}  // namespace progression
