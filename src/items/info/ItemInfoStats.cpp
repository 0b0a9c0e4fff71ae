/*
 * Shows an item's stats on a fixed pool of rows that already exist in the layout, switching rows
 * on and off instead of creating them. UpdateStats clears the pool, then offers the stats in a set
 * order, and those that apply take the next free row through Add and SetRow. rowNumber_ is the
 * cursor shared by these steps, and the unused row count is derived from it afterwards.
 */
#include "src/items/info/ItemInfoStats.h"

#include <algorithm>

#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Item.h"
#include "src/items/ItemData.h"
#include "src/items/ItemStatRows.h"
#include "src/perks/HeroStartPerk.h"

namespace items {

void ItemInfoStats::BindWidgets(engine::WidgetTable& t) {
  t.Widget("title", &ItemInfoStats::title_);
  t.Widget("rows", &ItemInfoStats::rowsRoot_);
}

void ItemInfoStats::Awake() {
  CollectRows();
  ClearRows();
}

// The rows are built after the panel wakes; they are taken once they exist.
void ItemInfoStats::CollectRows() {
  // Does nothing once rows have been found, so repeated calls are cheap, but children added to the
  // root later are not picked up.
  if (!rows_.empty() || !rowsRoot_) return;
  engine::Transform& root = rowsRoot_->transform();
  for (int i = 0; i < root.childCount(); ++i) {
    engine::GameObject& row = root.GetChild(i).gameObject();
    engine::Transform* name = engine::Layouts::Find(&row, "statName");
    engine::Transform* value = engine::Layouts::Find(&row, "statValue");
    rows_.push_back({&row, name ? name->gameObject().GetComponent<engine::Text>() : nullptr,
                     value ? value->gameObject().GetComponent<engine::Text>() : nullptr});
  }
}

void ItemInfoStats::ClearRows() {
  // Tries again here because Awake may have found no children yet.
  CollectRows();
  for (Row& row : rows_) {
    if (row.object) row.object->SetActive(false);
  }
  // The next Add starts at the first row again; without this, a second item would continue below
  // the first one's rows.
  rowNumber_ = 0;
  if (title_) title_->SetActive(false);
}

void ItemInfoStats::SetRow(int index, const std::string& name, const std::string& value) {
  // An index past the last row is ignored, yet Add has already advanced rowNumber_ by then.
  if (index < 0 || index >= GetMaxStatsCount()) return;
  Row& row = rows_[static_cast<std::size_t>(index)];
  if (row.statName) row.statName->set_text(name);
  if (row.statValue) row.statValue->set_text(value);
  if (row.object) row.object->SetActive(true);
  if (title_) title_->SetActive(true);
}

// rowNumber_ also counts dropped rows, so it can pass the maximum: with 6 rows, 4 stats leave 2
// unused, while 8 stats give -2, raised to 0.
int ItemInfoStats::GetNotUsedRowsNumber() const { return std::max(0, GetMaxStatsCount() - rowNumber_); }

void ItemInfoStats::UpdateStats(const ItemData& itemData, int L) {
  using engine::Localization;
  using Stat = core::ItemMainStat;
  ClearRows();
  // itemConfig is dereferenced unchecked, so the caller must pass an item that has one.
  const core::Item& item = *itemData.itemConfig;
  // The main stat is shown apart.
  const auto add = [&](Stat stat) {
    if (stat != item.mainStat && CarriesStat(item, stat)) Add(Localization::Translate(StatRowTerm(stat)), StatRowText(item, stat, L));
  };

  // Weapons list base damage and cast speed first, other items list defence first. Base damage is
  // offered for weapons only and defence for the others only.
  if (item.itemType == core::ItemType::weapon) {
    add(Stat::baseDamage);
    if (item.projectileSkill) Add(Localization::Translate("tkCastSpeed"), engine::ToString(item.GetCastSpeedStatVal(), "0.00"));
    for (const Stat stat : {Stat::damage, Stat::damagePercent, Stat::critChance, Stat::critDamage, Stat::attackSpeed,
                            Stat::health, Stat::helathPercent}) {
      add(stat);
    }
  } else {
    for (const Stat stat : {Stat::defence, Stat::health, Stat::helathPercent, Stat::damage, Stat::damagePercent,
                            Stat::critChance, Stat::critDamage, Stat::attackSpeed}) {
      add(stat);
    }
  }
  // The perk comes last, so it is the first row lost when the stats outnumber the rows.
  if (const perks::HeroStartPerk* perk = ItemPerk(item)) {
    Add(Localization::Translate(perk->perkEffectName), PerkRowText(item, *perk, L));
  }
}

}  // namespace items
