/*
 * Fills and shows a hero card when a hero info click event names a hero. Awake hides the content
 * and subscribes; the event handler stores the config, Fill writes the config and the roster's
 * record into the widgets, and the content is then switched on and animated. A language change
 * while the card is open runs Fill again on the stored config. The try button passes the hero to
 * the roster as a training hero, publishes the click and tells the main menu state loader which
 * hero and skin were tried.
 */
#include "src/heroes/screen/HeroInfo.h"

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/abtests/ABTestManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/screen/HeroInfoPerkSlot.h"
#include "src/heroes/screen/HeroStats.h"
#include "src/player/roster/HeroConfig.h"
#include "src/player/roster/HeroData.h"
#include "src/run/GameStartEvents.h"
#include "src/ui/LanguageEvents.h"
#include "src/ui/menu/MainMenuUIStateLoader.h"
#include "src/ui/widgets/SButton.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace heroes {

void HeroInfo::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &HeroInfo::content_);
  // The same path is bound twice: once for the object that is switched on and off, once for the
  // animation component on it.
  t.Widget("content", &HeroInfo::windowAnimation_);
  t.Widget("content/Frame/heroImage", &HeroInfo::heroImage_);
  t.Widget("content/Frame/heroName", &HeroInfo::heroName_);
  t.Widget("content/Frame/heroStats", &HeroInfo::heroStats_);
  t.Widget("content/Frame/perks/perkSlot1", &HeroInfo::perkSlot1_);
  t.Widget("content/Frame/perks/perkSlot2", &HeroInfo::perkSlot2_);
  t.Widget("content/Frame/heroImage/locker", &HeroInfo::locker_);
  t.Widget("content/Frame/conditionText", &HeroInfo::conditionText_);
  t.Widget("content/Frame/tryButton", &HeroInfo::tryButton_);
  t.Click("content/Frame/closeButton", &HeroInfo::OnCloseClick);
  t.Click("content/Frame/tryButton", &HeroInfo::OnTryClick);
}

void HeroInfo::Awake() {
  content_->SetActive(false);
  tryButton_->gameObject().SetActive(backend::ABTestManager::IsTryButtonActive());
  subs_.Add<OnHeroInfoClickEvent>(this, &HeroInfo::OnHeroInfoClick);
  subs_.Add<ui::OnLanguageChangeEvent>(this, &HeroInfo::OnLanguageChange);
}

bool HeroInfo::isShown() const { return content_->activeSelf(); }

// The name stays white when there is no roster or when the quality is not one of the three in the
// switch.
std::string HeroInfo::ColoredName(const player::HeroConfig& config) {
  engine::Color color = engine::Color::white;
  if (const HeroesController* roster = HeroesController::Get()) {
    switch (config.quality) {
      case player::HeroQuality::rare: color = roster->GetRareColor(); break;
      case player::HeroQuality::epic: color = roster->GetEpicColor(); break;
      case player::HeroQuality::legendary: color = roster->GetLegendaryColor(); break;
    }
  }
  return "<color=#" + engine::ToHtmlStringRGB(color) + ">" + engine::Localization::Translate(config.heroName) + "</color>";
}

void HeroInfo::OnHeroInfoClick(const player::HeroConfig* const& heroConfig) {
  if (!heroConfig || !HeroesController::Get()) return;
  // Only the pointer is kept, so the config must stay alive for later refills and for the try
  // button.
  heroConfig_ = heroConfig;
  Fill();
  content_->SetActive(true);
  windowAnimation_->PlayShowAnimation();
}

// The record is looked up again each time: the roster may have replaced it since.
void HeroInfo::Fill() {
  HeroesController* roster = HeroesController::Get();
  const player::HeroConfig& config = *heroConfig_;
  heroData_ = roster->GetHeroDataByConfig(config);
  const bool owned = heroData_ != nullptr;
  // For a hero not owned, the roster's locked record stands in, so heroData_ is set from here on
  // and the stats and perk slots need no separate path.
  if (!owned) heroData_ = &roster->GetLockedHeroData(config);
  conditionText_->set_text(owned ? std::string() : engine::Localization::Translate(config.unlockCondition));
  locker_->SetActive(!owned);
  heroImage_->set_sprite(roster->GetHeroImage(config.heroName));
  heroImage_->SetNativeSize();
  heroName_->set_text(ColoredName(config));
  heroStats_->SetHealth(heroData_->health);
  heroStats_->SetDamage(heroData_->damage);
  heroStats_->SetDefence(heroData_->defence);
  heroStats_->SetCritChance(heroData_->critChance);
  perkSlot1_->SetPerk(heroData_, config.heroPerk1);
  perkSlot2_->SetPerk(heroData_, config.heroPerk2);
}

void HeroInfo::OnLanguageChange() {
  if (isShown() && heroConfig_ && HeroesController::Get()) Fill();
}

void HeroInfo::OnCloseClick() {
  // The content is switched off only when the hide animation calls back. The callback holds its
  // own Ref and tests it, so it does not reach through this component.
  windowAnimation_->PlayHideAnimation([content = content_] {
    if (engine::GameObject* go = content.get()) go->SetActive(false);
  });
}

void HeroInfo::OnTryClick() {
  HeroesController* roster = HeroesController::Get();
  if (!roster || !heroConfig_) return;
  const player::HeroConfig& config = *heroConfig_;
  // The trial uses the first skin in the config's list, so that list must have an entry.
  const std::string skinName = config.skins.front().skinName;
  roster->AddTrainingHero(config.heroName, skinName);
  core::GlobalEventManager::Get().GetEvent<run::OnTryButtonClickEvent>().Publish();
  ui::MainMenuUIStateLoader::SetBattlePassHeroInfoPanel(config.heroName, skinName);
}

}  // namespace heroes
