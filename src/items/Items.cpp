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
  switch (data.itemConfig->itemType) {
    case core::ItemType::weapon: return 0;
    case core::ItemType::chest: return 1;
    case core::ItemType::ring: return data.equipedSlot == 1 ? 3 : 2;
    case core::ItemType::necklace: return 4;
    case core::ItemType::earring: return 5;
    default: return 6;
  }
}

}  // namespace

void Items::Awake() {
  if (engine::Singleton<Items>::KeepFirst(*this)) subs_.Add<run::OnStartLevel>(this, &Items::OnStartLevel);
}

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
    try {
      perk = perks::HeroStartPerksMap::Get().Find(item.perk);
    } catch (const engine::DataError& error) {
      engine::Log::Error(std::string("Items: the perk table is not read: ") + error.what());
    }
    if (perk) {
      AddPerk(perk->GetAmplifiedPerk(item.perkAddValue * L));
    } else {
      engine::Log::Error("Items: " + item.name + " names the perk \"" + item.perk + "\", which the perk table lacks");
    }
  }
  if (item.uniqueGameEffect.stats) AddGameEffect(item.uniqueGameEffect);
}

void Items::AddProjectileSkillPerk(const skills::SkillDescription* skillDescription) {
  auto perk = std::make_shared<perks::ChangeBaseSkillPerk>();
  perk->skillDescriptions = {skillDescription};
  AddPerk(std::move(perk));
}

void Items::FillFromEquipedItems() {
  ClearPerks();
  const ItemsController* owned = ItemsController::Get();
  if (!owned) return;
  std::vector<ItemData*> equipped = owned->GetEquipedItems();
  std::erase_if(equipped, [](const ItemData* data) { return !data || !data->itemConfig; });
  std::stable_sort(equipped.begin(), equipped.end(),
                   [](const ItemData* a, const ItemData* b) { return PlaceOrder(*a) < PlaceOrder(*b); });
  for (const ItemData* data : equipped) {
    const core::Item& item = *data->itemConfig;
    // Without a progress table the item has no levels to count.
    AddItemPerk(item, item.progress ? owned->GetItemLevel(data->id) : 0);
    if (item.itemType == core::ItemType::weapon && item.projectileSkill) AddProjectileSkillPerk(item.projectileSkill);
  }
}

void Items::OnStartLevel() { FillFromEquipedItems(); }

}  // namespace items
