/*
 * Shows what a hero skin offered at a pass tier is and how it is obtained, on request from another
 * window. The request is checked against the hero's config, its details are stored for the try
 * button, the texts are filled, and HeroSkinWindow handles the opening, closing and trial. The
 * stored window name decides which pass panel the menu is told about after a trial. Widgets are
 * tested before use, so a layout may leave some of them out.
 */
#include "src/heroes/screen/HeroSkinInfo.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/abtests/ABTestManager.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/heroes/screen/HeroSkinTexts.h"
#include "src/heroes/screen/HeroSkinWindow.h"
#include "src/player/roster/HeroConfig.h"
#include "src/player/roster/HeroData.h"
#include "src/ui/menu/MainMenuUIStateLoader.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace heroes {

void HeroSkinInfo::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &HeroSkinInfo::content_);
  t.Widget("content", &HeroSkinInfo::windowAnimation_);
  t.Widget("content/Frame/title", &HeroSkinInfo::titleText_);
  t.Widget("content/Frame/description", &HeroSkinInfo::descriptionText_);
  t.Widget("content/Frame/skinName", &HeroSkinInfo::skinNameText_);
  t.Widget("content/Frame/condition", &HeroSkinInfo::conditionText_);
  t.Widget("content/Frame/tryButton", &HeroSkinInfo::tryButton_);
  t.Click("content/Frame/closeButton", &HeroSkinInfo::OnCloseClick);
  t.Click("content/Frame/tryButton", &HeroSkinInfo::OnTryClick);
}

void HeroSkinInfo::Awake() {
  if (content_) content_->SetActive(false);
  // The button is only ever switched off here; when the test allows it, it keeps the state set in
  // the layout.
  if (tryButton_ && !backend::ABTestManager::IsTryButtonActive()) tryButton_->SetActive(false);
  subs_.Add<OnHeroSkinInfoClickEvent>(this, &HeroSkinInfo::OnHeroSkinInfoClick);
}

bool HeroSkinInfo::shown() const { return content_ && content_->activeSelf(); }

void HeroSkinInfo::OnHeroSkinInfoClick(const HeroSkinInfoRequest& request) {
  const player::HeroSkinConfig* skin = request.hero ? request.hero->GetSkinConfig(request.skinName) : nullptr;
  player::HeroData* heroData = request.hero ? HeroSkinWindow::HeroDataOf(*request.hero) : nullptr;
  // Everything is checked before any member changes, so a rejected request leaves the previous
  // hero, skin and tier in place.
  if (!skin || !heroData || !content_) {
    engine::Log::Error("Skin information for \"" + request.skinName + "\" of " +
                       (request.hero ? request.hero->heroName : std::string("no known hero")) + "; not shown");
    return;
  }
  using engine::Localization;
  windowName_ = request.windowName;
  hero_ = request.hero;
  skinName_ = request.skinName;
  // Legendary is the fallback: any quality other than rare and epic gets its title.
  const char* title = skin->skinQuality == player::HeroSkinQuality::rare   ? "tkBattlePassRareSkin"
                      : skin->skinQuality == player::HeroSkinQuality::epic ? "tkBattlePassEpicSkin"
                                                                           : "tkBattlePassLegendarySkin";
  if (titleText_) titleText_->set_text(Localization::Translate(title));
  if (descriptionText_) descriptionText_->set_text(HeroSkinTexts::Includes(skin->skinQuality));
  // The tier is kept as the slot number that OnTryClick passes to the menu state loader.
  slotNumber_ = request.tier;
  if (conditionText_) {
    std::string condition = Localization::Translate("tkAvailableAfterSeasonTier");
    // For tier 12, the [N] in the translated sentence becomes 12.
    Localization::ReplaceAll(condition, "[N]", std::to_string(request.tier));
    conditionText_->set_text(condition);
  }
  if (skinNameText_) skinNameText_->set_text(Localization::Translate(skinName_));
  // Opened last, once the texts belong to the new skin.
  HeroSkinWindow::Open(*content_, windowAnimation_.get(), *request.hero, skinName_);
}

void HeroSkinInfo::OnCloseClick() {
  if (content_) HeroSkinWindow::Close(*content_, windowAnimation_.get());
}

void HeroSkinInfo::OnTryClick() {
  // No hero is stored until a request has been accepted, and without one there is nothing to try.
  if (!hero_) return;
  HeroSkinWindow::Try(*hero_, skinName_);
  // The pass screen that opened this window comes back after the training run.
  if (windowName_ == "battlePassHeroSkinPanel") {
    ui::MainMenuUIStateLoader::SetBattlePassSkinInfoPanel(hero_->heroName, skinName_, slotNumber_);
  } else {
    // Every window name other than the one tested above is treated as the heroic pass.
    ui::MainMenuUIStateLoader::SetHeroicPassSkinInfoPanel(hero_->heroName, skinName_, slotNumber_);
  }
}

}  // namespace heroes
