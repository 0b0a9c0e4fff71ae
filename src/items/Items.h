#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "src/core/data/LevelUpEffect.h"
#include "src/core/events/Subscriptions.h"

namespace core {
class Item;
}
namespace perks {
class HeroStartPerk;
}
namespace skills {
class SkillDescription;
}

namespace items {

// The account-wide items facade; it holds the item perks and item game effects that the next run
// gives the hero, filled from the equipped items when a run starts from the menu. Kept across
// scene loads.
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
  // An item at level L: a stat perk of the stats it has, its own perk grown by L and its level-up
  // effect.
  void AddItemPerk(const core::Item& item, int level);
  // The weapon's shot replaces the hero's main skill.
  void AddProjectileSkillPerk(const skills::SkillDescription* skillDescription);
  const StartPerks& GetPerks() const { return startPerks_; }
  const GameEffects& GetGameEffects() const { return gameEffects_; }
  // The perks of the equipped items, weapon first, then chest, rings, necklace and earring.
  void FillFromEquipedItems();

 private:
  void OnStartLevel();

  StartPerks startPerks_;
  GameEffects gameEffects_;
  core::Subscriptions subs_;
};

}  // namespace items
