/*
 * Credits a run's power gain to a hero, then plays that gain back as a filling bar.
 * SetHeroProgress has to come first: it copies the old numbers and credits the gain, and
 * ShowHeroProgress animates from the copies without crediting again. FinishLater publishes the
 * closing event, directly when no level was gained, or else after the power-up page's proceed
 * event has come back to OnPowerUpPanelProceed.
 */
#include "src/heroes/HeroProgressPanel.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroPowerFill.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/heroes/HeroesController.h"
#include "src/offers/PigBankEvents.h"
#include "src/player/roster/HeroConfig.h"
#include "src/player/roster/HeroData.h"
#include "src/shop/chests/UiSound.h"

namespace heroes {

void HeroProgressPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &HeroProgressPanel::content_);
  t.Widget("content/heroBg", &HeroProgressPanel::heroBg_);
  t.Widget("content/heroBg/heroIcon", &HeroProgressPanel::heroIcon_);
  t.Widget("content/heroNameText", &HeroProgressPanel::heroNameText_);
  t.Widget("content/powerBar/fill", &HeroProgressPanel::powerProgressBar_);
  t.Widget("content/powerBar/powerProgressText", &HeroProgressPanel::powerProgressText_);
  t.Widget("content/levelBadge/powerLevelText", &HeroProgressPanel::powerLevelText_);
}

player::HeroData* HeroProgressPanel::CreditedHero() {
  HeroesController* roster = HeroesController::Get();
  if (!roster) return nullptr;
  if (roster->IsFakeHero()) {
    const player::HeroData* trained = roster->GetFakeHeroData();
    return trained && trained->config ? roster->GetHeroDataByConfig(*trained->config) : nullptr;
  }
  return roster->GetCurrentHeroData();
}

void HeroProgressPanel::Awake() {
  // The object hides itself, but the subscriptions are made in the same call, before it is ever
  // shown.
  gameObject().SetActive(false);
  subs_.Add<OnHeroPowerUpPanelProceedClickEvent>(this, &HeroProgressPanel::OnPowerUpPanelProceed);
  subs_.Add<offers::OnPigBankEndGameWindowProceedClickEvent>(this, &HeroProgressPanel::OnPigBankProceed);
}

void HeroProgressPanel::OnDestroy() { subs_.Clear(); }

player::HeroData* HeroProgressPanel::CreditHeroPower(int gain) {
  HeroesController* roster = HeroesController::Get();
  player::HeroData* hero = CreditedHero();
  if (!roster || !hero) {
    engine::Log::Error("No current hero to credit the run's tokens to");
    return nullptr;
  }
  roster->UpdateHeroProgress(*hero, gain + roster->GetPowerGuarantedValue());
  return hero;
}

void HeroProgressPanel::SetHeroProgress(int gain) {
  const HeroesController* roster = HeroesController::Get();
  if (const player::HeroData* hero = CreditedHero(); hero && roster) {
    // The same sum as in CreditHeroPower; the two must stay equal, or the bar would fill by
    // another amount than the hero was given.
    powerGetted_ = gain + roster->GetPowerGuarantedValue();
    currentPower_ = hero->power;
    currentLevel_ = hero->powerLevel;
    health_ = static_cast<int>(hero->health);
    damage_ = static_cast<int>(hero->damage);
  }
  // Comes after the copies above, because the fill has to start from the record as it stood before
  // the credit.
  heroData_ = CreditHeroPower(gain);
}

void HeroProgressPanel::ShowHeroProgress() {
  gameObject().SetActive(true);
  content_->SetActive(true);
  HeroesController* roster = HeroesController::Get();
  // Nothing was credited: nothing to fill, and the end panel still goes on.
  if (!roster || !heroData_) {
    StartCoroutine(FinishLater());
    return;
  }
  ShowHero();
  // currentLevel_ is the level before the gain, so a hero that reaches the top with this run still
  // gets the fill.
  StartCoroutine(currentLevel_ < roster->GetMaxPowerLevel() ? ProgressFill() : MaxLevelDisplay());
}

void HeroProgressPanel::ShowHero() {
  const player::HeroConfig* config = heroData_->config;
  if (!config) return;
  heroBg_->set_sprite(config->qualityBg);
  heroIcon_->set_sprite(config->icon);
  heroNameText_->set_text(engine::Localization::Translate(config->heroName));
}

HeroPowerFill HeroProgressPanel::MakeFill() const {
  // The roster must exist, which ShowHeroProgress has tested, and the fill keeps a reference to
  // it. A fixed step of 0.02 seconds gives 50 ticks a second, so a level that needs 200 power
  // moves by 4 a step.
  HeroPowerFill fill(*HeroesController::Get(), currentPower_, currentLevel_, powerGetted_, 1.0f / engine::Time::fixedDeltaTime());
  fill.SetViews(powerLevelText_.get(), powerProgressBar_.get(), powerProgressText_.get());
  return fill;
}

engine::Routine HeroProgressPanel::ProgressFill() {
  HeroPowerFill fill = MakeFill();
  fill.Show();
  for (;;) {
    const HeroPowerFill::Step step = fill.Advance();
    if (step == HeroPowerFill::Step::done) break;
    if (step == HeroPowerFill::Step::top) {
      content_->SetActive(true);
      fill.ShowMax();
      break;
    }
    if (step == HeroPowerFill::Step::power) shop::PlaySound("accountExperience");
    fill.Show();
    co_await engine::WaitForFixedUpdate{};
  }
  if (fill.addLevels() == 0) {
    co_await FinishLater();
    co_return;
  }
  // Hides the content but leaves this object active, as OnPowerUpPanelProceed still has to start a
  // coroutine on it.
  content_->SetActive(false);
  // The holder lives in this coroutine and is lent for the Publish call. Level, health and damage
  // are the values before the gain; the page adds the gains itself.
  OnHeroPowerUpEventArgs args{heroData_, currentLevel_, fill.addLevels(), health_, fill.addHealth(), damage_, fill.addDamage()};
  core::GlobalEventManager::Get().GetEvent<OnHeroPowerUpEvent>().Publish(&args);
}

engine::Routine HeroProgressPanel::MaxLevelDisplay() {
  // The temporary fill is needed only for its views and roster; ShowMax uses none of its power
  // numbers.
  MakeFill().ShowMax();
  co_await FinishLater();
}

engine::Routine HeroProgressPanel::FinishLater() {
  co_await engine::WaitForSeconds{kProceedDelay};
  core::GlobalEventManager::Get().GetEvent<OnHeroProgressPanelProceedClickEvent>().Publish();
}

void HeroProgressPanel::OnPowerUpPanelProceed() { StartCoroutine(FinishLater()); }

void HeroProgressPanel::OnPigBankProceed() { content_->SetActive(false); }

}  // namespace heroes
