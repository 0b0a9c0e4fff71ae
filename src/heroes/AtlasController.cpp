#include "src/backend/startup/LoginEvents.h"
#include "src/heroes/AtlasController.h"

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/World.h"
#include "src/core/data/BossCard.h"
#include "src/core/data/CardsDataBase.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/AtlasEvents.h"

namespace heroes {

void AtlasController::Awake() {
  subs_.Add<core::LoginEvent>(this, &AtlasController::OnLoginEvent);
}

void AtlasController::OnLoginEvent() {
  core::CardsEndLoadEventArgs args;
  core::GlobalEventManager::Get().GetEvent<core::CardsEndLoadEvent>().Publish(&args);
}

const core::CardsDataBase& AtlasController::BossCards() const {
  return bossCards_ ? *bossCards_ : core::CardsDataBase::Bosses();
}

std::string AtlasController::GetBossName(int bossId) const {
  const auto& cards = BossCards().cards;
  if (bossId < 0 || bossId >= static_cast<int>(cards.size())) {
    engine::Log::Error("Atlas has no boss card " + std::to_string(bossId));
    return {};
  }
  const auto* boss = dynamic_cast<const core::BossCard*>(cards[static_cast<std::size_t>(bossId)].get());
  return boss ? boss->bossName : std::string();
}

}  // namespace heroes
