/*
 * Adds up the hero's own figures and the worn items, then shows the resulting damage per second
 * and health. Recount stores the totals in sums_ whenever the equipment, the chosen hero or the
 * roster changes, and RefreshTexts writes them out. A language change rewrites the texts from the
 * stored totals without summing again.
 */
#include "src/items/CharacterStats.h"

#include "engine/Format.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/CastProjectileSkillDescription.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemEnums.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/items/CharacterWindowEvents.h"
#include "src/items/ItemsController.h"
#include "src/player/roster/HeroData.h"
#include "src/ui/LanguageEvents.h"

namespace items {
namespace {

const player::HeroData* CurrentHero() {
  const heroes::HeroesController* roster = heroes::HeroesController::Get();
  return roster ? roster->GetCurrentHeroData() : nullptr;
}

}  // namespace

float CharacterStats::Sums::Dps() const {
  float attack = static_cast<float>(baseAttack + heroAttack + talentsAttack + itemsAttack);
  // damagePercent is a fraction applied to the whole attack. With 100 attack, 0.1 gives 110; at
  // the default interval of 0.55 that is 200 per second.
  if (damagePercent != 0) attack += damagePercent * attack;
  const float interval = CastSpeed();
  return interval > 0 ? attack / interval : 0.0f;
}

int CharacterStats::Sums::Health() const {
  int health = baseHealth + heroHealth + talentsHealth + itemsHealth;
  // The bonus is cut to a whole number before it is added: 105 health with 0.25 gives 26.25, so 26
  // is added and the result is 131.
  if (healthPercent != 0) health += static_cast<int>(healthPercent * static_cast<float>(health));
  return health;
}

CharacterStats::Sums CharacterStats::Sum(const player::HeroData* hero) {
  Sums sums;
  if (hero) {
    sums.heroAttack = static_cast<int>(hero->damage);
    sums.heroHealth = static_cast<int>(hero->health);
  }
  const ItemsController* owned = ItemsController::Get();
  // Without the owned-items store the hero's own terms still count.
  if (!owned) return sums;
  for (const ItemData* data : owned->GetItemsOnPlayer()) {
    if (!data->itemConfig) continue;
    const core::Item& item = *data->itemConfig;
    const int level = item.progress ? item.GetLevel(data->experience) : 0;
    const float L = static_cast<float>(level);
    if (item.itemType == core::ItemType::weapon) {
      if (item.baseDamage != 0) sums.baseAttack += item.GetBaseDamageStatVal(level);
      // The skill's cd replaces the default interval rather than adding to it; a weapon without a
      // projectile skill leaves the value as it was.
      if (item.projectileSkill) sums.baseSpeed = static_cast<float>(item.projectileSkill->cd);
    }
    if (item.damage != 0) sums.itemsAttack += item.GetDamageStatVal(level);
    if (item.health != 0) sums.itemsHealth += item.GetHealthStatVal(level);
    // Grows linearly with level: 0.1 plus 0.02 per level is 0.2 at level 5. A zero base value
    // skips the per-level part too. Bonuses from several items are added together, not multiplied.
    if (item.attackSpeed != 0) sums.addSpeed += item.attackSpeed + item.addAttackSpeed * L;
    if (item.damagePercent != 0) sums.damagePercent += item.damagePercent + item.addDamagePercent * L;
    if (item.healthPercent != 0) sums.healthPercent += item.healthPercent + item.addHealthPercent * L;
  }
  return sums;
}

void CharacterStats::BindWidgets(engine::WidgetTable& t) {
  t.Widget("attack", &CharacterStats::attack_);
  t.Widget("health", &CharacterStats::health_);
}

// These getters sum afresh on each call for the roster's current hero, so a hero held in
// shownHero_ does not affect them.
int CharacterStats::GetHealth() { return Sum(CurrentHero()).Health(); }
float CharacterStats::GetCastSpeed() { return Sum(CurrentHero()).CastSpeed(); }
float CharacterStats::GetDps() { return Sum(CurrentHero()).Dps(); }

void CharacterStats::Awake() {
  subs_.Add<EquipedItemsChangeEvent>(this, &CharacterStats::Recount);
  subs_.Add<heroes::OnHeroChooseEvent>(this, &CharacterStats::OnHeroChoose);
  subs_.Add<heroes::OnHeroesDataUpdateEvent>(this, &CharacterStats::OnHeroesDataUpdate);
  subs_.Add<ui::OnLanguageChangeEvent>(this, &CharacterStats::RefreshTexts);
}

void CharacterStats::Start() { Recount(); }

void CharacterStats::Recount() {
  sums_ = Sum(shownHero_ ? shownHero_ : CurrentHero());
  RefreshTexts();
}

void CharacterStats::OnHeroChoose(heroes::OnHeroChooseEventArgs* args) {
  // An event without hero data keeps the hero shown so far.
  if (args && args->heroData) shownHero_ = args->heroData;
  Recount();
}

void CharacterStats::OnHeroesDataUpdate() {
  // The pointer is borrowed, so it is dropped before the recount, which then reads the current
  // hero from the roster.
  shownHero_ = nullptr;
  Recount();
}

void CharacterStats::RefreshTexts() {
  if (attack_) attack_->set_text(engine::Localization::Translate("tkDPS") + engine::ToString(sums_.Dps(), "0.0"));
  if (health_) health_->set_text(std::to_string(sums_.Health()));
}

}  // namespace items
