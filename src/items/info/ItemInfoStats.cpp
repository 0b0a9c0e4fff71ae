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
#include "src/perks/HeroStartPerk.h"
#include "src/perks/HeroStartPerksMap.h"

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
  CollectRows();
  for (Row& row : rows_) {
    if (row.object) row.object->SetActive(false);
  }
  rowNumber_ = 0;
  if (title_) title_->SetActive(false);
}

void ItemInfoStats::SetRow(int index, const std::string& name, const std::string& value) {
  if (index < 0 || index >= GetMaxStatsCount()) return;
  Row& row = rows_[static_cast<std::size_t>(index)];
  if (row.statName) row.statName->set_text(name);
  if (row.statValue) row.statValue->set_text(value);
  if (row.object) row.object->SetActive(true);
  if (title_) title_->SetActive(true);
}

int ItemInfoStats::GetNotUsedRowsNumber() const { return std::max(0, GetMaxStatsCount() - rowNumber_); }

void ItemInfoStats::UpdateStats(const ItemData& itemData, int L) {
  using engine::Localization;
  using Stat = core::ItemMainStat;
  ClearRows();
  const core::Item& item = *itemData.itemConfig;
  const auto percent = [](float value) { return engine::ToString(value * 100.0f, "0.0") + "%"; };
  const auto unless = [&](Stat stat) { return item.mainStat != stat; };

  const auto baseDamage = [&] {
    if (unless(Stat::baseDamage)) Add(Localization::Translate("tkDamage"), std::to_string(item.GetBaseDamageStatVal(L)));
  };
  const auto castSpeed = [&] {
    if (item.projectileSkill) Add(Localization::Translate("tkCastSpeed"), engine::ToString(item.GetCastSpeedStatVal(), "0.00"));
  };
  const auto damage = [&] {
    if (item.damage != 0 && unless(Stat::damage)) Add(Localization::Translate("tkDamage"), std::to_string(item.GetDamageStatVal(L)));
  };
  const auto damagePercent = [&] {
    if (item.damagePercent != 0 && unless(Stat::damagePercent)) {
      Add(Localization::Translate("tkDamagePercent"), percent(item.GetDamagePercentStatValue(L)));
    }
  };
  const auto crit = [&] {
    if (item.crit != 0 && unless(Stat::critChance)) Add(Localization::Translate("tkCritChance"), percent(item.GetCritChanceValue(L)));
  };
  const auto critDamage = [&] {
    if (item.addCritDamage != 0 && unless(Stat::critDamage)) {
      Add(Localization::Translate("tkAddCritDamage"), std::to_string(item.GetCritDamageStatVal(L)));
    }
  };
  const auto attackSpeed = [&] {
    if (item.attackSpeed != 0 && unless(Stat::attackSpeed)) {
      Add(Localization::Translate("tkAttackSpeed"), percent(item.GetAttackSpeedStatVal(L)));
    }
  };
  const auto health = [&] {
    if (item.health != 0 && unless(Stat::health)) Add(Localization::Translate("tkHealth"), std::to_string(item.GetHealthStatVal(L)));
  };
  const auto healthPercent = [&] {
    if (item.healthPercent != 0 && unless(Stat::helathPercent)) {
      Add(Localization::Translate("tkHealthPercent"), percent(item.GetHealthPercentStatVal(L)));
    }
  };
  const auto defence = [&] {
    if (item.defence != 0 && unless(Stat::defence)) Add(Localization::Translate("tkDefence"), std::to_string(item.GetDefenceStatVal(L)));
  };

  if (item.itemType == core::ItemType::weapon) {
    baseDamage();
    castSpeed();
    damage();
    damagePercent();
    crit();
    critDamage();
    attackSpeed();
    health();
    healthPercent();
  } else {
    defence();
    health();
    healthPercent();
    damage();
    damagePercent();
    crit();
    critDamage();
    attackSpeed();
  }
  if (const perks::HeroStartPerk* perk = item.perk.empty() ? nullptr : perks::HeroStartPerksMap::Get().Find(item.perk)) {
    Add(Localization::Translate(perk->perkEffectName), percent(perk->GetValue() + item.perkAddValue * static_cast<float>(L)));
  }
}

}  // namespace items
