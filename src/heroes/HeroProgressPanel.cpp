#include "src/heroes/HeroProgressPanel.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/heroes/HeroesController.h"
#include "src/offers/PigBankEvents.h"
#include "src/player/roster/HeroConfig.h"
#include "src/player/roster/HeroData.h"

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
    powerGetted_ = gain + roster->GetPowerGuarantedValue();
    currentPower_ = hero->power;
    currentLevel_ = hero->powerLevel;
    health_ = static_cast<int>(hero->health);
    damage_ = static_cast<int>(hero->damage);
  }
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
  StartCoroutine(currentLevel_ < roster->GetMaxPowerLevel() ? ProgressFill() : MaxLevelDisplay());
}

void HeroProgressPanel::ShowHero() {
  const player::HeroConfig* config = heroData_->config;
  if (!config) return;
  heroBg_->set_sprite(config->qualityBg);
  heroIcon_->set_sprite(config->icon);
  heroNameText_->set_text(engine::Localization::Translate(config->heroName));
}

void HeroProgressPanel::ShowPower(int level, float power, int toNext) {
  powerLevelText_->set_text(std::to_string(level + 1));
  powerProgressBar_->set_fillAmount(toNext > 0 ? power / static_cast<float>(toNext) : 1.0f);
  powerProgressText_->set_text(std::to_string(static_cast<int>(power)) + "/" + std::to_string(toNext));
}

void HeroProgressPanel::ShowMaxLevel() {
  powerLevelText_->set_text(std::to_string(HeroesController::Get()->GetMaxPowerLevel() + 1));
  powerProgressBar_->set_fillAmount(1.0f);
  powerProgressText_->set_text(engine::Localization::Translate("tkMax"));
}

// One level's power per second, a step per fixed step; a level-up drops what its step had left.
engine::Routine HeroProgressPanel::ProgressFill() {
  HeroesController& roster = *HeroesController::Get();
  const int top = roster.GetMaxPowerLevel();
  float powerLeft = static_cast<float>(powerGetted_);
  float power = static_cast<float>(currentPower_);
  int level = currentLevel_;
  int toNext = roster.GetPowerToNextLevel(level);
  ShowPower(level, power, toNext);
  const float ticksPerSecond = 1.0f / engine::Time::fixedDeltaTime();
  float step = static_cast<float>(toNext) / ticksPerSecond;
  int addLevels = 0;
  int addHealth = 0;
  int addDamage = 0;
  bool reachedTop = false;
  while (powerLeft > 0.0f) {
    if (powerLeft < step) step = powerLeft;
    powerLeft -= step;
    power += step;
    if (power >= static_cast<float>(toNext)) {
      ++addLevels;
      addHealth += static_cast<int>(roster.GetAddHealthOnPowerLevel(level));
      addDamage += static_cast<int>(roster.GetAddDamageOnPowerLevel(level));
      ++level;
      toNext = roster.GetPowerToNextLevel(level);
      power = 0.0f;
      step = static_cast<float>(toNext) / ticksPerSecond;
      if (level >= top) {
        level = top;
        reachedTop = true;
        break;
      }
    } else if (engine::AudioManager::Exists()) {
      engine::AudioManager::Get().Play("accountExperience");
    }
    ShowPower(level, power, toNext);
    co_await engine::WaitForFixedUpdate{};
  }
  if (reachedTop) ShowMaxLevel();
  if (addLevels == 0) {
    co_await FinishLater();
    co_return;
  }
  content_->SetActive(false);
  OnHeroPowerUpEventArgs args{heroData_, currentLevel_, addLevels, health_, addHealth, damage_, addDamage};
  core::GlobalEventManager::Get().GetEvent<OnHeroPowerUpEvent>().Publish(&args);
}

engine::Routine HeroProgressPanel::MaxLevelDisplay() {
  ShowMaxLevel();
  co_await FinishLater();
}

engine::Routine HeroProgressPanel::FinishLater() {
  co_await engine::WaitForSeconds{kProceedDelay};
  core::GlobalEventManager::Get().GetEvent<OnHeroProgressPanelProceedClickEvent>().Publish();
}

void HeroProgressPanel::OnPowerUpPanelProceed() { StartCoroutine(FinishLater()); }

void HeroProgressPanel::OnPigBankProceed() { content_->SetActive(false); }

}  // namespace heroes
