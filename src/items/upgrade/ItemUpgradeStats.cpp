/*
 * Fills the stat rows of the upgrade preview for one item. UpdateStats hides the rows, then writes
 * them from the top through SetRow, with the text at the current level and, when levels are
 * gained, the text at the level reached. The clearing has to come first, because SetRow turns
 * parts on but never off. Rows are gathered on demand by CollectRows, so an update works even if
 * the row objects appeared after Awake.
 */
#include "src/items/upgrade/ItemUpgradeStats.h"

#include <functional>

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

namespace {

// A part missing from the layout gives null, which ClearRows and SetRow test for, so a row may
// lack some of its parts.
template <class W>
W* UpgradeRowPart(engine::GameObject& row, const char* path) {
  engine::Transform* at = engine::Layouts::Find(&row, path);
  if (!at) return nullptr;
  if constexpr (std::is_same_v<W, engine::GameObject>) {
    return &at->gameObject();
  } else {
    return at->gameObject().GetComponent<W>();
  }
}

}  // namespace

void ItemUpgradeStats::BindWidgets(engine::WidgetTable& t) { t.Widget("rows", &ItemUpgradeStats::rowsRoot_); }

void ItemUpgradeStats::Awake() {
  CollectRows();
  ClearRows();
}

// The rows are built after the panel wakes; they are taken once they exist.
void ItemUpgradeStats::CollectRows() {
  // Once rows are found they are kept for good; while there are none, rows_ stays empty and the
  // next ClearRows tries again.
  if (!rows_.empty() || !rowsRoot_) return;
  engine::Transform& root = rowsRoot_->transform();
  for (int i = 0; i < root.childCount(); ++i) {
    engine::GameObject& row = root.GetChild(i).gameObject();
    rows_.push_back({&row, UpgradeRowPart<engine::Text>(row, "statName"), UpgradeRowPart<engine::Text>(row, "statValue"),
                     UpgradeRowPart<engine::Text>(row, "statValueAfterUpgrade"), UpgradeRowPart<engine::GameObject>(row, "greenArrow"),
                     UpgradeRowPart<engine::GameObject>(row, "blueArrow")});
  }
}

void ItemUpgradeStats::ClearRows() {
  CollectRows();
  for (Row& row : rows_) {
    // Name and value keep their old text, since the row is hidden and SetRow overwrites both
    // before showing it again.
    if (row.statValueAfterUpgrade) row.statValueAfterUpgrade->set_text("");
    if (row.greenArrow) row.greenArrow->SetActive(false);
    if (row.blueArrow) row.blueArrow->SetActive(false);
    if (row.object) row.object->SetActive(false);
  }
  rowNumber_ = 0;
}

void ItemUpgradeStats::SetRow(int index, const std::string& name, const std::string& value, const std::string& after) {
  // Stats beyond the last authored row are dropped here, although rowNumber_ still counts them.
  if (index < 0 || index >= static_cast<int>(rows_.size())) return;
  Row& row = rows_[static_cast<std::size_t>(index)];
  if (row.statName) row.statName->set_text(name);
  if (row.statValue) row.statValue->set_text(value);
  if (!after.empty()) {
    if (row.statValueAfterUpgrade) row.statValueAfterUpgrade->set_text(after);
    if (row.greenArrow) row.greenArrow->SetActive(true);
    if (row.blueArrow) row.blueArrow->SetActive(true);
  }
  if (row.object) row.object->SetActive(true);
}

void ItemUpgradeStats::UpdateStats(const ItemData& itemData, int L, int A) {
  using engine::Localization;
  using Stat = core::ItemMainStat;
  ClearRows();
  const core::Item& item = *itemData.itemConfig;
  // One row: its name, its text now and, with levels gained, after them.
  const auto row = [&](const std::string& name, const std::function<std::string(int)>& at) {
    // With L = 3 and A = 2 the row shows the texts for levels 3 and 5; with A = 0 the empty string
    // leaves the arrows hidden.
    SetRow(rowNumber_++, name, at(L), A >= 1 ? at(L + A) : std::string());
  };
  const auto stat = [&](Stat s) {
    // A stat the item lacks takes no row number, so there are no gaps: with just health and
    // defence, rows 0 and 1 are filled and a perk gets row 2.
    if (CarriesStat(item, s)) row(Localization::Translate(StatRowTerm(s)), [&](int k) { return StatRowText(item, s, k); });
  };

  if (item.itemType == core::ItemType::weapon) {
    // The order of this list is the order on screen.
    for (const Stat s : {Stat::dps, Stat::baseDamage, Stat::damage, Stat::damagePercent, Stat::critChance,
                         Stat::critDamage, Stat::attackSpeed, Stat::health, Stat::helathPercent, Stat::defence}) {
      stat(s);
    }
  } else {
    for (const Stat s : {Stat::health, Stat::helathPercent, Stat::defence, Stat::damage, Stat::damagePercent,
                         Stat::critChance, Stat::critDamage, Stat::attackSpeed}) {
      stat(s);
    }
  }
  if (const perks::HeroStartPerk* perk = ItemPerk(item)) {
    row(Localization::Translate(perk->perkEffectName), [&](int k) { return PerkRowText(item, *perk, k); });
  }
}

}  // namespace items
