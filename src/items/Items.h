#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "src/core/data/LevelUpEffect.h"

namespace core {
class Item;
}
namespace perks {
class HeroStartPerk;
}

namespace items {

// The account-wide items facade; it holds the item perks and item game effects that the next run
// gives the hero, filled by the hero and slot choice before a run. Kept across scene loads.
class Items final : public engine::Component {
 public:
  using StartPerks = std::vector<std::shared_ptr<const perks::HeroStartPerk>>;
  using GameEffects = std::vector<core::LevelUpEffect>;


  void Awake() override;

  // The item's stored record under its nameID ("ID-count-level-equipped") for an upgrade write: the
  // id and equipped fields kept, the count floored at 0, the level 1. A missing record starts from
  // the item's ID and zeros; a field that does not read counts as 0, logged.
  static std::string GetUpgradeItemData(const core::Item& item);

  void ClearPerks();
  void AddPerk(std::shared_ptr<const perks::HeroStartPerk> heroStartPerk);
  void AddGameEffect(const core::LevelUpEffect& levelUpEffect);
  const StartPerks& GetPerks() const { return startPerks_; }
  const GameEffects& GetGameEffects() const { return gameEffects_; }
 private:
  StartPerks startPerks_;
  GameEffects gameEffects_;
};

}  // namespace items
