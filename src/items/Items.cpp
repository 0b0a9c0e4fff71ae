#include "src/items/Items.h"

#include "engine/Singleton.h"

namespace items {

void Items::Awake() { engine::Singleton<Items>::KeepFirst(*this); }

void Items::ClearPerks() {
  startPerks_ = {};
  gameEffects_ = {};
}

void Items::AddPerk(std::shared_ptr<const perks::HeroStartPerk> heroStartPerk) {
  startPerks_.push_back(std::move(heroStartPerk));
}

void Items::AddGameEffect(const core::LevelUpEffect& levelUpEffect) { gameEffects_.push_back(levelUpEffect); }

}  // namespace items
