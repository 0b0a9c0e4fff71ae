/*
 * Draws one slot of the hero offer and passes its click to the controller as an offer index; a
 * click before the controller is set is dropped. Selection is held only in the active state of
 * select_, so Select and Deselect decide what isSelected and BlockSelecting see.
 */
#include "src/items/HeroIcon.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/WidgetTable.h"
#include "src/items/SelectHeroController.h"
#include "src/ui/gamepad/HeroInfoTooltip.h"

namespace items {

void HeroIcon::BindWidgets(engine::WidgetTable& t) {
  t.Widget("select", &HeroIcon::select_);
  t.Widget("highlight", &HeroIcon::highlightBgCnvsGrp_);
  t.Widget("Name", &HeroIcon::name_);
  t.Widget("Icon", &HeroIcon::icon_);
  t.Widget("blockPanel", &HeroIcon::blockPanel_);
  t.Widget("", &HeroIcon::canvasGroup_);
  t.Click("", &HeroIcon::OnClick);
}

void HeroIcon::Awake() {
  // A tooltip already on the object is reused; SetHero needs one, so Awake must run before it.
  infoTooltip_ = gameObject().GetComponent<ui::HeroInfoTooltip>();
  if (!infoTooltip_) infoTooltip_ = &gameObject().AddComponent<ui::HeroInfoTooltip>();
  // A closed slot says why it is empty.
  infoTooltip_->SetHeaderLocalizationKey("tkHeroSlotClosed");
  infoTooltip_->SetTooltipLocalizationKey("tkHeroSlotClosedDescription");
}

void HeroIcon::SetHero(int num, const std::string& nameTerm, const std::string& sprite) {
  heroNum_ = num;
  name_->SetTerm(nameTerm);
  icon_->set_sprite(sprite);
  // Negative numbers mean a closed slot, the one case with something to explain.
  infoTooltip_->set_enabled(num < 0);
}

void HeroIcon::OnClick() {
  if (heroNum_ >= 0 && selectHeroController_) selectHeroController_->ShowHero(heroNum_);
}

void HeroIcon::Select() {
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("HeroSelecting");
  select_->SetActive(true);
  highlightBgCnvsGrp_->set_alpha(1);
}

void HeroIcon::Deselect() {
  select_->SetActive(false);
  highlightBgCnvsGrp_->set_alpha(0);
}

void HeroIcon::BlockSelecting() {
  canvasGroup_->set_interactable(false);
  canvasGroup_->set_blocksRaycasts(false);
  // The chosen icon loses its clicks like the others but stays uncovered, so selection has to be
  // settled before blocking.
  if (!isSelected()) blockPanel_->SetActive(true);
}

void HeroIcon::UnblockSelecting() {
  canvasGroup_->set_interactable(true);
  canvasGroup_->set_blocksRaycasts(true);
  blockPanel_->SetActive(false);
}

bool HeroIcon::isSelected() const { return select_->activeSelf(); }

const std::string& HeroIcon::iconSprite() const { return icon_->sprite(); }

}  // namespace items
