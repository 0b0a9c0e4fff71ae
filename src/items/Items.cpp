#include "src/items/Items.h"

#include "engine/Singleton.h"

namespace items {

Items* Items::Get() { return engine::Singleton<Items>::Get(); }

void Items::Awake() { engine::Singleton<Items>::KeepFirst(*this); }

void Items::ClearPerks() {
  startPerks = {};
  gameEffects = {};
}

void Items::AddPerk(std::shared_ptr<const perks::HeroStartPerk> heroStartPerk) {
  startPerks.push_back(std::move(heroStartPerk));
}

void Items::AddGameEffect(const core::LevelUpEffect& levelUpEffect) { gameEffects.push_back(levelUpEffect); }

}  // namespace items
