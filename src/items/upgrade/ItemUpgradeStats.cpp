#include "src/items/upgrade/ItemUpgradeStats.h"

#include <functional>

#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/CastProjectileSkillDescription.h"
#include "src/core/data/Item.h"
#include "src/items/ItemData.h"
#include "src/perks/HeroStartPerk.h"
#include "src/perks/HeroStartPerksMap.h"

namespace items {

namespace {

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
    if (row.statValueAfterUpgrade) row.statValueAfterUpgrade->set_text("");
    if (row.greenArrow) row.greenArrow->SetActive(false);
    if (row.blueArrow) row.blueArrow->SetActive(false);
    if (row.object) row.object->SetActive(false);
  }
  rowNumber_ = 0;
}

void ItemUpgradeStats::SetRow(int index, const std::string& name, const std::string& value, const std::string& after) {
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
  ClearRows();
  const core::Item& item = *itemData.itemConfig;
  const auto percent = [](float value) { return engine::ToString(value * 100.0f, "0.0") + "%"; };
  // One row: its name, and its text at level k.
  const auto row = [&](const char* term, const std::function<std::string(int)>& at) {
    SetRow(rowNumber_++, Localization::Translate(term), at(L), A >= 1 ? at(L + A) : std::string());
  };
  const float cooldown = item.projectileSkill ? static_cast<float>(item.projectileSkill->cd) : 0;

  const auto dps = [&] {
    row("tkDPS", [&](int k) {
      // A weapon without a cooldown has no meaningful rate.
      const float value = cooldown > 0 ? static_cast<float>(item.GetBaseDamageStatVal(k)) / cooldown : 0.0f;
      return engine::ToString(value, "0.0");
    });
  };
  const auto baseDamage = [&] { row("tkDamage", [&](int k) { return std::to_string(item.GetBaseDamageStatVal(k)); }); };
  const auto damage = [&] {
    if (item.damage != 0) row("tkDamage", [&](int k) { return std::to_string(item.GetDamageStatVal(k)); });
  };
  const auto damagePercent = [&] {
    if (item.damagePercent != 0) row("tkDamagePercent", [&](int k) { return percent(item.GetDamagePercentStatValue(k)); });
  };
  const auto crit = [&] {
    if (item.crit != 0) row("tkCritChance", [&](int k) { return percent(item.GetCritChanceValue(k)); });
  };
  const auto critDamage = [&] {
    if (item.addCritDamage != 0) row("tkAddCritDamage", [&](int k) { return std::to_string(item.GetCritDamageStatVal(k)); });
  };
  const auto attackSpeed = [&] {
    if (item.attackSpeed != 0) row("tkAttackSpeed", [&](int k) { return percent(item.GetAttackSpeedStatVal(k)); });
  };
  const auto health = [&] {
    if (item.health != 0) row("tkHealth", [&](int k) { return std::to_string(item.GetHealthStatVal(k)); });
  };
  const auto healthPercent = [&] {
    if (item.healthPercent != 0) row("tkHealthPercent", [&](int k) { return percent(item.GetHealthPercentStatVal(k)); });
  };
  const auto defence = [&] {
    if (item.defence != 0) row("tkDefence", [&](int k) { return std::to_string(item.GetDefenceStatVal(k)); });
  };

  if (item.itemType == core::ItemType::weapon) {
    dps();
    baseDamage();
    damage();
    damagePercent();
    crit();
    critDamage();
    attackSpeed();
    health();
    healthPercent();
    defence();
  } else {
    health();
    healthPercent();
    defence();
    damage();
    damagePercent();
    crit();
    critDamage();
    attackSpeed();
  }
  if (const perks::HeroStartPerk* perk = item.perk.empty() ? nullptr : perks::HeroStartPerksMap::Get().Find(item.perk)) {
    SetRow(rowNumber_++, Localization::Translate(perk->perkEffectName), percent(perk->GetValue() + item.perkAddValue * L),
           A >= 1 ? percent(perk->GetValue() + item.perkAddValue * (L + A)) : std::string());
  }
}

}  // namespace items
