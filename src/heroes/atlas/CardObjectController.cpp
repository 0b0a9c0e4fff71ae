/*
 * Draws one card from the state the atlas holds for it, by switching pictures, frames and tooltip
 * texts. Init only records the card and the key prefix, so UpdateCard has to follow it before
 * anything about the card shows. The atlas is asked under the prefix plus the card's name. Awake
 * must have run before UpdateCard, which writes to the tooltip that Awake finds or adds.
 */
#include "src/heroes/atlas/CardObjectController.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetTable.h"
#include "src/heroes/AtlasController.h"
#include "src/perks/CardSelectController.h"
#include "src/progression/endofrun/StarsPanelController.h"
#include "src/ui/gamepad/HeroInfoTooltip.h"

namespace heroes {

void CardObjectController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Icon", &CardObjectController::icon_);
  t.Widget("Closed", &CardObjectController::closed_);
  t.Widget("ImageHower", &CardObjectController::imageHower_);
  t.Widget("Score", &CardObjectController::score_);
  t.Widget("RegularFrame", &CardObjectController::regularFrame_);
  t.Widget("RareFrame", &CardObjectController::rareFrame_);
  t.Widget("Select", &CardObjectController::cardSelectController_);
}

void CardObjectController::Awake() {
  tooltip_ = GetComponent<ui::HeroInfoTooltip>();
  if (!tooltip_) tooltip_ = &gameObject().AddComponent<ui::HeroInfoTooltip>();
  score_->gameObject().SetActive(false);
  imageHower_->SetActive(false);
}

void CardObjectController::Init(const core::Card& card, std::string prefix) {
  card_ = &card;
  prefix_ = std::move(prefix);
}

void CardObjectController::UpdateCard() {
  if (!card_) {
    engine::Log::Error("CardObjectController: a card view updated before it was given its card");
    return;
  }
  // The closed path returns before rarity is read, so the regular frame is turned on here first;
  // open and known cards settle it again below.
  regularFrame_->SetActive(true);
  const AtlasController* atlas = AtlasController::Get();
  const std::string key = prefix_ + card_->name;
  int state = atlas ? atlas->GetCardState(key) : 0;
  // The check comes before the cast, so SetIcon gets one of the states its switch handles.
  if (state < static_cast<int>(core::CardState::close) || state > static_cast<int>(core::CardState::known)) {
    engine::Log::Error("CardObjectController: " + key + " holds the state " + std::to_string(state) + "; shown closed");
    state = static_cast<int>(core::CardState::close);
  }
  ui::HeroInfoTooltip& tooltip = *tooltip_;
  if (state == static_cast<int>(core::CardState::close)) {
    tooltip.SetHeaderLocalizationKey("tkUnknownCard");
    SetIcon("");
    return;
  }
  tooltip.SetHeaderLocalizationKey(card_->cardName);
  if (state == static_cast<int>(core::CardState::known)) {
    tooltip.SetTooltipLocalizationKey(card_->casrdDescription);
    if (!card_->cardAdditionalDescription.empty()) tooltip.SetAdditionallDescription({" ", card_->cardAdditionalDescription});
  }
  const bool rare = card_->rarity == core::Rarity::rare;
  tooltip.SetRare(rare);
  regularFrame_->SetActive(!rare);
  rareFrame_->SetActive(rare);
  SetIcon(card_->icon, static_cast<core::CardState>(state));
}

void CardObjectController::SetIcon(const std::string& sprite) {
  const bool shown = !sprite.empty();
  // An empty name leaves the old sprite set but hidden. The icon and the closed picture swap
  // together, so exactly one of them is active.
  if (shown) icon_->set_sprite(sprite);
  icon_->gameObject().SetActive(shown);
  closed_->SetActive(!shown);
}

void CardObjectController::SetIcon(const std::string& sprite, core::CardState state) {
  switch (state) {
    case core::CardState::close:
      SetIcon("");
      return;
    case core::CardState::open:
      // A card without an icon shows the closed picture here and still gets the marker.
      SetIcon(sprite);
      imageHower_->SetActive(true);
      return;
    case core::CardState::known:
      SetIcon(sprite);
      imageHower_->SetActive(false);
      return;
  }
}

void CardObjectController::ShowScore(int score) {
  // Awake hid the score, so a card view that never gets this call shows none.
  score_->gameObject().SetActive(true);
  score_->ShowScore(score);
}

void CardObjectController::ActivateByGamepad() {
  // Highlight and tooltip go on together, and DeactivateByGamepad takes both off.
  cardSelectController_->Select(true);
  tooltip_->ShowTooltipForGamepad();
}

void CardObjectController::DeactivateByGamepad() {
  cardSelectController_->Deselect();
  tooltip_->HideTooltip();
}

// These read the widgets themselves rather than a stored state, so they tell what the last change
// left active.
bool CardObjectController::isClosedShown() const { return closed_->activeSelf(); }
bool CardObjectController::isScoreShown() const { return score_->gameObject().activeSelf(); }
bool CardObjectController::isMarkerShown() const { return imageHower_->activeSelf(); }
bool CardObjectController::isRareFrameShown() const { return rareFrame_->activeSelf(); }
bool CardObjectController::isRegularFrameShown() const { return regularFrame_->activeSelf(); }

}  // namespace heroes
