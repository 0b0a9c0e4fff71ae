/*
 * Adds up what the worn items give and lists it with the current hero's own stats in a sheet of
 * rows. Opening the sheet rebuilds it from the roster and the items, and a language change does
 * the same while it is shown. FillStats first hides the rows and resets the counter, then AddRow
 * takes the next free row for each stat, so the order of its calls is the order on screen.
 */
#include "src/heroes/screen/HeroStatsInfo.h"

#include <string>

#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Item.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/screen/HeroStatRow.h"
#include "src/items/CharacterWindowEvents.h"
#include "src/items/ItemData.h"
#include "src/items/ItemsController.h"
#include "src/perks/AmplifyEffectsPerk.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/player/roster/HeroData.h"
#include "src/player/stats/PerkType.h"
#include "src/ui/LanguageEvents.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace heroes {

namespace {

// What the worn items add to the hero.
struct ItemSums {
  int health = 0;
  int damage = 0;
  int defence = 0;
  float critChance = 0;
  float attackSpeed = 0;
  float healthPercent = 0;
  float damagePercent = 0;
  int critDamage = 0;
  float heal = 0;
  float experience = 0;

  // An item perk slot counts when it holds an effects amplifier of healing or experience.
  void AddPerk(const std::string& perkName, float addValue, int level) {
    if (perkName.empty()) return;
    // The cast gives null both for a name the map doesn't know and for a perk of another type, and
    // either adds nothing.
    const auto* perk = dynamic_cast<const perks::AmplifyEffectsPerk*>(perks::HeroStartPerksMap::Get().Find(perkName));
    if (!perk) return;
    // The bonus grows linearly from the perk's own value: 0.10 with 0.02 per level at level 3
    // gives 0.16.
    const float value = perk->GetValue() + addValue * static_cast<float>(level);
    if (perk->perkType == player::PerkType::heal_amplify) heal += value;
    if (perk->perkType == player::PerkType::add_exp) experience += value;
  }

  void Add(const core::Item& item, int level) {
    health += item.GetHealthStatVal(level);
    // Two separate item stats feed the one damage figure.
    damage += item.GetDamageStatVal(level) + item.GetBaseDamageStatVal(level);
    defence += item.GetDefenceStatVal(level);
    critChance += item.GetCritChanceValue(level);
    attackSpeed += item.GetAttackSpeedStatVal(level);
    healthPercent += item.GetHealthPercentStatVal(level);
    damagePercent += item.GetDamagePercentStatValue(level);
    critDamage += item.GetCritDamageStatVal(level);
    // The item's two perk slots are counted independently, so two amplifiers of the same kind add
    // up.
    AddPerk(item.perk, item.perkAddValue, level);
    AddPerk(item.perk2, item.perk2AddValue, level);
  }
};

// Takes a fraction and keeps one decimal: 0.125 becomes "12.5%".
std::string Percent(float fraction) { return engine::ToString(fraction * 100, "0.0") + "%"; }

}  // namespace

void HeroStatsInfo::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &HeroStatsInfo::content_);
  t.Widget("content", &HeroStatsInfo::windowAnimation_);
  t.Click("content/Frame/closeButton", &HeroStatsInfo::OnCloseClick);
}

void HeroStatsInfo::Awake() {
  content_->SetActive(false);
  if (engine::Transform* list = content_->transform().Find("Frame/rows")) {
    list->gameObject().GetComponentsInChildren(rows_, true);
  }
  // Too few rows are logged but not fatal, since AddRow stops at the end of the list.
  if (static_cast<int>(rows_.size()) < kRows) {
    engine::Log::Error("HeroStatsInfo: " + std::to_string(rows_.size()) + " stat rows, " + std::to_string(kRows) +
                       " needed; the sheet shows what fits");
  }
  subs_.Add<items::OnHeroInfoButtonClickEvent>(this, &HeroStatsInfo::OnHeroInfoButtonClick);
  subs_.Add<ui::OnLanguageChangeEvent>(this, &HeroStatsInfo::OnLanguageChange);
}

bool HeroStatsInfo::isShown() const { return content_->activeSelf(); }

void HeroStatsInfo::OnHeroInfoButtonClick() {
  // Filled before it is shown, so the sheet never appears with the numbers of an earlier opening.
  FillStats();
  content_->SetActive(true);
  windowAnimation_->PlayShowAnimation();
}

void HeroStatsInfo::FillStats() {
  // Must come before the hero check: without a current hero the sheet then stays empty instead of
  // keeping old rows.
  for (HeroStatRow* row : rows_) row->gameObject().SetActive(false);
  curRowNumber_ = 0;
  const HeroesController* roster = HeroesController::Get();
  const player::HeroData* hero = roster ? roster->GetCurrentHeroData() : nullptr;
  if (!hero) {
    engine::Log::Error("HeroStatsInfo: no current hero to show");
    return;
  }
  ItemSums sums;
  if (const items::ItemsController* owned = items::ItemsController::Get()) {
    for (const items::ItemData* data : owned->GetItemsOnPlayer()) {
      if (!data->itemConfig) continue;
      const core::Item& item = *data->itemConfig;
      // An item without a progress table counts at level 0, whatever its experience.
      sums.Add(item, item.progress ? item.GetLevel(data->experience) : 0);
    }
  }
  // The hero's float is cut to a whole number before the items are added: 100.9 with 20 from items
  // shows 120. The percentage bonuses are not worked in; they have rows of their own below.
  AddRow("tkHealth", std::to_string(static_cast<int>(hero->health) + sums.health));
  AddRow("tkDamage", std::to_string(static_cast<int>(hero->damage) + sums.damage));
  AddRow("tkDefence", std::to_string(static_cast<int>(hero->defence) + sums.defence));
  AddRow("tkCritChance", Percent(hero->critChance + sums.critChance));
  // From this row on the figures come from the items alone, with nothing of the hero's own added.
  AddRow("tkAttackSpeed", Percent(sums.attackSpeed));
  AddRow("tkHealthPercent", Percent(sums.healthPercent));
  AddRow("tkDamagePercent", Percent(sums.damagePercent));
  AddRow("tkAddCritDamage", std::to_string(sums.critDamage));
  AddRow("tkHealPerkName", Percent(sums.heal));
  AddRow("tkExperienceItemPerkName", Percent(sums.experience));
}

void HeroStatsInfo::AddRow(std::string_view term, const std::string& value) {
  // Stats beyond the last row are dropped, and the counter stays at the number of rows filled.
  if (curRowNumber_ >= static_cast<int>(rows_.size())) return;
  HeroStatRow* row = rows_[static_cast<std::size_t>(curRowNumber_++)];
  row->Set(engine::Localization::Translate(term), value);
  row->gameObject().SetActive(true);
}

void HeroStatsInfo::OnLanguageChange() {
  // A closed sheet needs no refresh, as opening it translates every term anew.
  if (isShown()) FillStats();
}

void HeroStatsInfo::OnCloseClick() {
  // The callback captures a copy of the Ref and not the sheet itself, so it doesn't depend on this
  // component still existing when the hide ends.
  windowAnimation_->PlayHideAnimation([content = content_] {
    if (engine::GameObject* go = content.get()) go->SetActive(false);
  });
}

}  // namespace heroes
