#include "src/heroes/HeroesPanel.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/WidgetTable.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/HeroesMap.h"
#include "src/player/roster/HeroData.h"
#include "src/ui/menu/MainMenuScreensManager.h"

namespace heroes {

void HeroesPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &HeroesPanel::canvasGroup_);
  t.Widget("Frame/Hero/Icon", &HeroesPanel::heroIcon_);
  t.Widget("Frame/Hero/Name", &HeroesPanel::heroName_);
  t.Click("Frame/closeButton", &HeroesPanel::Hide);
}

void HeroesPanel::Awake() {
  canvasGroup_->SetShown(false);
  subs_.Add<OnChangeHeroButtonClickEvent>(this, &HeroesPanel::Show);
}

bool HeroesPanel::isShown() const { return canvasGroup_->shown(); }

void HeroesPanel::Show() {
  const HeroesController* roster = HeroesController::Get();
  const player::HeroData* hero = roster ? roster->GetCurrentHeroData() : nullptr;
  const core::HeroDefinition* definition = hero ? core::HeroesMap::Get().FindByHeroName(hero->heroName()) : nullptr;
  heroIcon_->set_sprite(definition ? definition->icon : "HeroIcon");
  heroName_->SetTerm(hero ? hero->heroName() : "");
  canvasGroup_->SetShown(true);
  ui::MainMenuScreensManager::AddToActiveScreens(*canvasGroup_);
}

void HeroesPanel::Hide() {
  canvasGroup_->SetShown(false);
  ui::MainMenuScreensManager::RemoveFromActiveScreens(*canvasGroup_);
}

}  // namespace heroes
