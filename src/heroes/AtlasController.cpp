#include "src/backend/startup/LoginEvents.h"
#include "src/heroes/AtlasController.h"

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/World.h"
#include "src/backend/store/NetworkPrefs.h"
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

bool AtlasController::IsBossKnown(const core::BossCard& card) const {
  return backend::NetworkPrefs::GetInt(bossesPrefix + card.name) == static_cast<int>(core::CardState::known);
}

int AtlasController::GetBossCardBestScore(const core::BossCard& card) const {
  const std::string key = std::string(bossesPrefix) + card.name + " score";
  if (!backend::NetworkPrefs::HasKey(key)) backend::NetworkPrefs::SetInt(key, 0);
  return backend::NetworkPrefs::GetInt(key);
}

const core::BossCard* AtlasController::FindBossCard(const std::string& name) const {
  for (const auto& card : BossCards().cards) {
    if (card && card->name == name) return dynamic_cast<const core::BossCard*>(card.get());
  }
  return nullptr;
}

}  // namespace heroes
