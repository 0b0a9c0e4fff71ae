/*
 * Gives the rest of the game one entrance to the player's items and turns the equipped ones into
 * perks and effects for a run. Calls on owned items pass to ItemsController and do nothing, or
 * return an empty or zero result, when there is none. When a level starts, startPerks_ and
 * gameEffects_ are emptied and rebuilt from the equipment in a fixed order. The file also reads
 * the legacy item records, which are four integers joined by '-'.
 */
#include "src/items/Items.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/CastProjectileSkillDescription.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemEnums.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/ItemEvents.h"
#include "src/items/ItemData.h"
#include "src/items/ItemsController.h"
#include "src/perks/AddBaseParamValueStartPerk.h"
#include "src/perks/ChangeBaseSkillPerk.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/run/GameStartEvents.h"

namespace items {

namespace {

// The order the run takes the equipped items in; a ring's place comes from its slot.
int PlaceOrder(const ItemData& data) {
  // Reads itemConfig without a check, so entries lacking one must be removed before sorting. Ring
  // slot 1 comes after any other ring slot, and unlisted types go last.
  switch (data.itemConfig->itemType) {
    case core::ItemType::weapon: return 0;
    case core::ItemType::chest: return 1;
    case core::ItemType::ring: return data.equipedSlot == 1 ? 3 : 2;
    case core::ItemType::necklace: return 4;
    case core::ItemType::earring: return 5;
    default: return 6;
  }
}

// A legacy record's integer fields, split on '-'; empty when a field does not read.
std::vector<long long> RecordFields(const std::string& record) {
  std::vector<long long> fields;
  std::size_t start = 0;
  // The bound includes the size itself, so a record ending in '-' yields one more, empty field and
  // is rejected. "12-3-1-0" gives 12, 3, 1, 0.
  while (start <= record.size()) {
    const std::size_t end = std::min(record.find('-', start), record.size());
    long long value = 0;
    const auto [ptr, ec] = std::from_chars(record.data() + start, record.data() + end, value);
    // The number must fill its whole field: "3a", an empty field or an overflowing value voids the
    // entire record.
    if (ec != std::errc() || ptr != record.data() + end) return {};
    fields.push_back(value);
    start = end + 1;
  }
  return fields;
}

// A locked item unlocks when it is granted; no item carries an unlock action yet.
const core::Item* GrantedItem(const ItemsController& owned, int ID) {
  const core::Item* item = owned.GetCatalogue().GetByID(ID);
  if (!item) engine::Log::Error("Items: no item has the ID " + std::to_string(ID) + "; nothing added");
  return item;
}

}  // namespace

// Each copy becomes an entry of its own with its own id and its own event. A count of 0 or less
// still adds one.
void Items::AddItem(int ID, int count) {
  ItemsController* owned = ItemsController::Get();
  const core::Item* item = owned ? GrantedItem(*owned, ID) : nullptr;
  if (!item) return;
  auto& added = core::GlobalEventManager::Get().GetEvent<AddItemEvent>();
  for (int i = 0; i < std::max(1, count); ++i) {
    const ItemData& data = owned->AddItemAndSave(*item);
    added.Publish(AddItemEventArgs{item, 0, data.equipedSlot, data.id});
  }
}

// Raises the copy count instead of creating entries. The count is passed on unchanged, without
// AddItem's minimum of one, and no AddItemEvent is published here.
void Items::AddCountOfItem(int ID, int count) {
  ItemsController* owned = ItemsController::Get();
  const core::Item* item = owned ? GrantedItem(*owned, ID) : nullptr;
  if (item) owned->AddCountOfItemAndSave(*item, count);
}

void Items::SetEquiped(int slotNumber, int id) {
  if (ItemsController* owned = ItemsController::Get()) owned->SetEquiped(slotNumber, id);
}

void Items::SetUnequiped(int id) {
  if (ItemsController* owned = ItemsController::Get()) owned->SetUnequiped(id);
}

std::vector<ItemData*> Items::GetEquipedItems() {
  const ItemsController* owned = ItemsController::Get();
  return owned ? owned->GetEquipedItems() : std::vector<ItemData*>{};
}

std::vector<std::tuple<const core::Item*, int, int, int>> Items::GetAllItems() {
  ItemsController* owned = ItemsController::Get();
  return owned ? owned->GetAllPlayersItems() : std::vector<ItemsController::PlayerItem>{};
}

int Items::GetItemsLevel(int id) {
  const ItemsController* owned = ItemsController::Get();
  return owned ? owned->GetItemLevel(id) : 0;
}

// The only lookup here with a fallback: without a controller the shared item map answers, so items
// can be described before the player's store exists.
const core::Item* Items::GetItemByID(int ID) {
  const ItemsController* owned = ItemsController::Get();
  return owned ? owned->GetCatalogue().GetByID(ID) : core::ItemsMap::Get().GetByID(ID);
}

// Qualities other than these three give an empty path, which callers must expect.
std::string Items::GetItemBgForProgressPass(core::ItemQuality quality) {
  switch (quality) {
    case core::ItemQuality::common: return "ProgressPass/progress reward common bg";
    case core::ItemQuality::rare: return "ProgressPass/progress reward rare bg";
    case core::ItemQuality::epic: return "ProgressPass/progress reward epic bg";
    default: return {};
  }
}

// Splits on a comma followed by a space: "a, b" gives two names, while "a,b" stays one. An empty
// list gives no names, but a trailing separator gives an empty last name.
std::vector<std::string> Items::GetItemsNames(std::string_view list) {
  std::vector<std::string> names;
  if (list.empty()) return names;
  constexpr std::string_view kSeparator = ", ";
  std::size_t start = 0;
  while (true) {
    const std::size_t end = list.find(kSeparator, start);
    names.emplace_back(list.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + kSeparator.size();
  }
  return names;
}

// Each listed name is itself the key of a record. Names without a record and IDs the map does not
// know are skipped silently; nothing is written back.
std::vector<Items::OldItem> Items::GetOldItems(const core::ItemsMap& itemsMap) {
  std::vector<OldItem> oldItems;
  for (const std::string& name : GetItemsNames(backend::NetworkPrefs::GetString("ItemsList"))) {
    const std::string record = backend::NetworkPrefs::GetString(name);
    if (record.empty()) continue;
    const std::vector<long long> fields = RecordFields(record);
    // RecordFields returns nothing for an unreadable record, so this one test catches both bad
    // fields and a wrong number of them.
    if (fields.size() != 4) {
      engine::Log::Error("Items: the legacy record \"" + record + "\" under " + name + " does not read; left as it is");
      continue;
    }
    const core::Item* item = itemsMap.GetByID(static_cast<int>(fields[0]));
    if (!item) continue;
    oldItems.emplace_back(item, static_cast<int>(fields[1]), static_cast<int>(fields[2]), fields[3] > 0);
  }
  return oldItems;
}

void Items::Awake() {
  // Only the instance that KeepFirst accepts subscribes, so a duplicate does not build perks as
  // well.
  if (engine::Singleton<Items>::KeepFirst(*this)) subs_.Add<run::OnStartLevel>(this, &Items::OnStartLevel);
}

// Rewrites the stored record with its third field set to 1: "12-3-0-1" becomes "12-3-1-1". With
// nothing stored, an item of ID 12 gives "12-0-1-0". In contrast to RecordFields, a bad field does
// not void the others.
std::string Items::GetUpgradeItemData(const core::Item& item) {
  std::array<long long, 4> fields{item.ID, 0, 0, 0};
  const std::string stored = backend::NetworkPrefs::GetString(item.nameID);
  if (!stored.empty()) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const std::size_t end = std::min(stored.find('-', start), stored.size());
      long long value = 0;
      const auto [ptr, ec] = std::from_chars(stored.data() + start, stored.data() + end, value);
      if (ec != std::errc() || ptr != stored.data() + end) {
        engine::Log::Error("Items: field " + std::to_string(i) + " of the record \"" + stored + "\" under " +
                           item.nameID + " does not read; 0 taken");
        value = 0;
      }
      fields[i] = value;
      // Held at the string's end so that a short record stays in range: for "12-3" the last two
      // fields are empty, each is logged and taken as 0.
      start = std::min(end + 1, stored.size());
    }
  }
  return std::to_string(fields[0]) + "-" + std::to_string(std::max(0LL, fields[1])) + "-1-" + std::to_string(fields[3]);
}

void Items::ClearPerks() {
  startPerks_ = {};
  gameEffects_ = {};
}

void Items::AddPerk(std::shared_ptr<const perks::HeroStartPerk> heroStartPerk) {
  startPerks_.push_back(std::move(heroStartPerk));
}

void Items::AddGameEffect(const core::LevelUpEffect& levelUpEffect) { gameEffects_.push_back(levelUpEffect); }

// Adds up to three things in order: one perk with all the stats, the item's named perk, and its
// unique effect. Stats whose base value is 0 keep the perk's defaults, the same test CarriesStat
// uses for the rows.
void Items::AddItemPerk(const core::Item& item, int level) {
  const float L = static_cast<float>(level);
  auto stats = std::make_shared<perks::AddBaseParamValueStartPerk>();
  stats->name = item.name;
  if (item.health != 0) stats->baseHpAdd = static_cast<float>(item.GetHealthStatVal(level));
  if (item.healthPercent != 0) stats->maxHpMult = item.GetHealthPercentStatVal(level);
  if (item.baseDamage != 0) stats->baseAttack = static_cast<float>(item.GetBaseDamageStatVal(level));
  if (item.damage != 0) stats->skillPowerAdd = static_cast<float>(item.GetDamageStatVal(level));
  if (item.damagePercent != 0) stats->skillPowerMult = item.GetDamagePercentStatValue(level);
  if (item.addCritDamage != 0) stats->critDamageAdd = static_cast<float>(item.GetCritDamageStatVal(level));
  if (item.crit != 0) stats->critChanceAdd = item.GetCritChanceValue(level);
  if (item.defence != 0) stats->resistAdd = static_cast<float>(item.GetDefenceStatVal(level));
  if (item.attackSpeed != 0) stats->castSpeedAdd = item.GetAttackSpeedStatVal(level);
  AddPerk(std::move(stats));
  if (!item.perk.empty()) {
    const perks::HeroStartPerk* perk = nullptr;
    // A perk table that cannot be read must not stop the run: the stats added above stay, and only
    // the named perk is left out. The pointer remains null then, so the message further down is
    // logged too.
    try {
      perk = perks::HeroStartPerksMap::Get().Find(item.perk);
    } catch (const engine::DataError& error) {
      engine::Log::Error(std::string("Items: the perk table is not read: ") + error.what());
    }
    if (perk) {
      // The perk receives just the added part, not the sum: a gain of 0.02 at level 3 passes 0.06.
      AddPerk(perk->GetAmplifiedPerk(item.perkAddValue * L));
    } else {
      engine::Log::Error("Items: " + item.name + " names the perk \"" + item.perk + "\", which the perk table lacks");
    }
  }
  // An effect without stats means the item has none.
  if (item.uniqueGameEffect.stats) AddGameEffect(item.uniqueGameEffect);
}

void Items::AddProjectileSkillPerk(const skills::SkillDescription* skillDescription) {
  auto perk = std::make_shared<perks::ChangeBaseSkillPerk>();
  perk->skillDescriptions = {skillDescription};
  AddPerk(std::move(perk));
}

// Starts by clearing, so repeated starts do not pile up perks; without a controller the lists stay
// empty.
void Items::FillFromEquipedItems() {
  ClearPerks();
  const ItemsController* owned = ItemsController::Get();
  if (!owned) return;
  std::vector<ItemData*> equipped = owned->GetEquipedItems();
  // Has to run before the sort, because PlaceOrder and the loop both dereference itemConfig.
  std::erase_if(equipped, [](const ItemData* data) { return !data || !data->itemConfig; });
  // A ring in slot 1, a weapon and a ring in slot 0 come out as weapon, ring 0, ring 1. The stable
  // sort keeps the store's order for entries of equal rank.
  std::stable_sort(equipped.begin(), equipped.end(),
                   [](const ItemData* a, const ItemData* b) { return PlaceOrder(*a) < PlaceOrder(*b); });
  for (const ItemData* data : equipped) {
    const core::Item& item = *data->itemConfig;
    // Without a progress table the item has no levels to count.
    AddItemPerk(item, item.progress ? owned->GetItemLevel(data->id) : 0);
    // The skill perk follows the weapon's own stats and precedes the perks of the next items.
    if (item.itemType == core::ItemType::weapon && item.projectileSkill) AddProjectileSkillPerk(item.projectileSkill);
  }
}

// Rebuilds on every level start, so equipment changed since the last one is picked up.
void Items::OnStartLevel() { FillFromEquipedItems(); }

}  // namespace items
