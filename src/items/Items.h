#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/Component.h"
#include "src/core/data/LevelUpEffect.h"
#include "src/core/events/Subscriptions.h"
#include "src/items/ItemData.h"

namespace core {
class Item;
class ItemsMap;
}
namespace perks {
class HeroStartPerk;
}
namespace skills {
class SkillDescription;
}

namespace core {
enum class ItemQuality : std::int32_t;
}

namespace items {

// The account-wide items facade; it holds the item perks and item game effects that the next run
// gives the hero, filled from the equipped items when a run starts from the menu. Kept across
// scene loads.
class Items final : public engine::Component {
 public:
  using StartPerks = std::vector<std::shared_ptr<const perks::HeroStartPerk>>;
  using GameEffects = std::vector<core::LevelUpEffect>;

  // A legacy item: its definition, copies, level and whether it was equipped.
  using OldItem = std::tuple<const core::Item*, int, int, bool>;

  void Awake() override;

  // Owned items through the owned-items store. AddItem adds one copy per call, or count copies when
  // a caller grants more than one, each announced with AddItemEvent; an unknown ID adds nothing.
  static void AddItem(int ID, int count = 1);
  // count copies, saved once, announced by nobody.
  static void AddCountOfItem(int ID, int count);
  static void SetEquiped(int slotNumber, int id);
  static void SetUnequiped(int id);
  static std::vector<ItemData*> GetEquipedItems();
  // (item, level, equipedSlot, id) of every owned item in store order.
  static std::vector<std::tuple<const core::Item*, int, int, int>> GetAllItems();
  // Every owned item is its own record.
  static int GetItemsCount(const core::Item&) { return 1; }
  static int GetItemsLevel(int id);
  static const core::Item* GetItemByID(int ID);
  // The progress pass's background of a quality; empty for gold, legendary and none.
  static std::string GetItemBgForProgressPass(core::ItemQuality quality);

  // The legacy list ("ItemsList" and one "ID-count-level-equipped" record per name), in list order;
  // missing, unreadable and unknown records are left out (an unreadable one is logged).
  static std::vector<OldItem> GetOldItems(const core::ItemsMap& itemsMap);
  static std::vector<std::string> GetItemsNames(std::string_view list);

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
