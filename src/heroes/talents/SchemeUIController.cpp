/*
 * Drives one purchasable cell from stored values. UpdateState asks TalantController whether the
 * item is open and bought, then ShowClosed or ShowOpen sets the images, price, check mark and
 * tooltip to match; Init, a purchase and a language change all end up there. TryApplyTalent is the
 * step that spends: it checks the item and the tokens, stores the purchase, applies the perk, and
 * then tells the rest of the game and the callbacks registered through OnSchemeBuy.
 */
#include "src/heroes/talents/SchemeUIController.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/SchemeSelectController.h"
#include "src/heroes/TalantController.h"
#include "src/heroes/TalantDefinition.h"
#include "src/heroes/TalantEvents.h"
#include "src/perks/HeroStartPerk.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/settings/LanguageChangeEvent.h"
#include "src/ui/LanguageEvents.h"
#include "src/ui/gamepad/HeroInfoTooltip.h"

namespace heroes {

namespace {
// Null when there is no talant, and also when the map's lookup yields null, so callers check the
// result before using icon, texts or TalantApply.
const perks::HeroStartPerk* PerkOf(const core::TalantDefinition* talant) {
  return talant ? perks::HeroStartPerksMap::Get().Find(talant->perk) : nullptr;
}

void SetShown(engine::Image* image, bool shown) {
  if (image) image->set_enabled(shown);
}
}  // namespace

void SchemeUIController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("select", &SchemeUIController::selectController_);
  t.Widget("howerImg", &SchemeUIController::howerImg_);
  t.Widget("talentImg", &SchemeUIController::talentImg_);
  t.Widget("blockImage", &SchemeUIController::blockImage_);
  t.Widget("checkMark", &SchemeUIController::checkMarkCnvsGrp_);
  t.Widget("price", &SchemeUIController::priceObj_);
  t.Widget("price/text", &SchemeUIController::priceText_);
  t.Widget("notEnoughTooltip", &SchemeUIController::notEnoughTalenPointsTooltip_);
  t.Click("", &SchemeUIController::TryApplyTalent);
}

// A tooltip already on the object is reused, otherwise one is added, so later calls find one in
// either case.
void SchemeUIController::Awake() {
  tooltip_ = GetComponent<ui::HeroInfoTooltip>();
  if (!tooltip_) tooltip_ = &gameObject().AddComponent<ui::HeroInfoTooltip>();
  if (notEnoughTalenPointsTooltip_) notEnoughTalenPointsTooltip_->SetActive(false);
  if (priceText_) priceText_->set_text(std::to_string(shcemeCost));
  // The options menu and the settings window each announce a new language.
  subs_.Add<core::LanguageChangeEvent>(this, &SchemeUIController::OnLanguageChange);
  subs_.Add<ui::OnLanguageChangeEvent>(this, &SchemeUIController::OnLanguageChange);
}

void SchemeUIController::OnDestroy() {
  onSchemeBuy_.clear();
  subs_.Clear();
}

// Only the address of talant is kept, so the definition must outlive the cell. The texts are
// stored before UpdateState, which already reads them to fill the tooltip.
void SchemeUIController::Init(const core::TalantDefinition& talant, bool isScheme, std::string closeItemDescription,
                              std::string openItemDescription) {
  talantDefinition_ = &talant;
  isScheme_ = isScheme;
  closeItemDescription_ = std::move(closeItemDescription);
  openItemDescription_ = std::move(openItemDescription);
  const perks::HeroStartPerk* perk = PerkOf(talantDefinition_);
  if (talentImg_ && perk) talentImg_->set_sprite(perk->icon);
  UpdateState();
}

// Does nothing before Init has given a definition, so a language change that comes early is
// harmless. Any stored value above 0 counts as bought.
void SchemeUIController::UpdateState() {
  if (!talantDefinition_) return;
  if (!TalantController::IsItemOpen(talantDefinition_->name, isScheme_)) {
    ShowClosed();
  } else {
    ShowOpen(TalantController::GetTalantValue(talantDefinition_->name) > 0);
  }
}

void SchemeUIController::ShowClosed() {
  curState_ = State::close;
  SetShown(blockImage_.get(), true);
  SetShown(talentImg_.get(), false);
  SetShown(howerImg_.get(), false);
  if (priceObj_) priceObj_->SetActive(false);
  UpdateUi(false);
  if (tooltip_) {
    tooltip_->SetHeaderLocalizationKey(closeItemDescription_);
    tooltip_->SetTooltipLocalizationKey("");
  }
}

// The images and price follow bought even when no perk is found; just the tooltip texts are left
// as they were then.
void SchemeUIController::ShowOpen(bool bought) {
  curState_ = bought ? State::purchased : State::open;
  SetShown(blockImage_.get(), false);
  SetShown(talentImg_.get(), true);
  SetShown(howerImg_.get(), !bought);
  if (priceObj_) priceObj_->SetActive(!bought);
  UpdateUi(bought);
  const perks::HeroStartPerk* perk = PerkOf(talantDefinition_);
  if (!tooltip_ || !perk) return;
  tooltip_->SetHeaderLocalizationKey(perk->perkNameLocalizationKey);
  // A bought item, or any item of a grid that is not for schemes, shows the perk's own
  // description. An open scheme instead shows the translated opening words followed by the perk's
  // translated name in quotes.
  if (bought || !isScheme_) {
    tooltip_->SetTooltipLocalizationKey(perk->perkDescriptionLocalizationKey);
  } else {
    // Built here, so a new language builds it again.
    tooltip_->SetTooltipLocalizationKey(engine::Localization::Translate(openItemDescription_) + " \"" +
                                        engine::Localization::Translate(perk->perkNameLocalizationKey) + "\"");
  }
}

void SchemeUIController::UpdateUi(bool bought) {
  if (checkMarkCnvsGrp_) checkMarkCnvsGrp_->set_alpha(bought ? 1.0f : 0.0f);
}

// A closed item, or one already at its maxCount, is ignored without any message. With a cost of
// 10, a balance of 9 brings up the not-enough bubble and changes nothing in the store, while 23
// buys the item and leaves 13.
void SchemeUIController::TryApplyTalent() {
  if (!talantDefinition_ || !TalantController::IsItemOpen(talantDefinition_->name, isScheme_)) return;
  if (TalantController::GetTalantValue(talantDefinition_->name) >= talantDefinition_->maxCount) return;
  const int tokens = backend::NetworkPrefs::GetInt(kTokensKey);
  if (tokens < shcemeCost) {
    // The cell's own tooltip makes way for the bubble.
    if (tooltip_) tooltip_->HideTooltip();
    if (notEnoughTalenPointsTooltip_) notEnoughTalenPointsTooltip_->SetActive(true);
    return;
  }
  // Stored before UpdateState below, which reads this value back to switch the cell to purchased.
  TalantController::SetTalantValue(talantDefinition_->name, 1);
  if (const perks::HeroStartPerk* perk = PerkOf(talantDefinition_)) perk->TalantApply();
  UpdateState();
  // The new balance is written before the event goes out, so a listener that reads the store sees
  // the reduced amount.
  backend::NetworkPrefs::SetInt(kTokensKey, tokens - shcemeCost);
  core::GlobalEventManager::Get().GetEvent<core::TokensChangeEvent>().Publish();
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("itemBuy");
  // Last, so that the callbacks find the cell's state, the stored value and the tokens all up to
  // date.
  for (const std::function<void()>& callback : onSchemeBuy_) callback();
}

void SchemeUIController::Highlight() {
  if (selectController_) selectController_->Select(true);
  if (tooltip_) tooltip_->ShowTooltipForGamepad();
}

void SchemeUIController::Deselect() {
  if (selectController_) selectController_->Deselect();
  if (tooltip_) tooltip_->HideTooltip();
}

void SchemeUIController::OnLanguageChange() { UpdateState(); }

bool SchemeUIController::notEnoughShown() const {
  return notEnoughTalenPointsTooltip_ && notEnoughTalenPointsTooltip_->activeSelf();
}

bool SchemeUIController::selected() const { return selectController_ && selectController_->isSelected(); }

}  // namespace heroes
