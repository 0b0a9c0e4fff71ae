/*
 * Shows one perk's icon, frame and tooltip, and marks it as selected in one of two ways, for
 * pointer or gamepad. Awake must run before SetTooltip, which uses the tooltip without a null
 * check.
 */
#include "src/perks/PerkUIElement.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetTable.h"
#include "src/ui/gamepad/HeroInfoTooltip.h"

namespace perks {

void PerkUIElement::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Bg", &PerkUIElement::bgCnvsGrp_);
  t.Widget("Icon", &PerkUIElement::icon_);
  t.Widget("Frame", &PerkUIElement::frame_);
  t.Widget("RegularFrame", &PerkUIElement::regularFrame_);
  t.Widget("RareFrame", &PerkUIElement::rareFrame_);
}

void PerkUIElement::Awake() {
  tooltip_ = GetComponent<ui::HeroInfoTooltip>();
  // Adds the tooltip component when the object has none, so later calls can rely on it.
  if (!tooltip_) tooltip_ = &gameObject().AddComponent<ui::HeroInfoTooltip>();
  Deselect();
}

void PerkUIElement::SetIcon(const std::string& sprite) {
  if (icon_) icon_->set_sprite(sprite);
}

void PerkUIElement::SetTooltip(const std::string& name, const std::string& description, bool isRare) {
  ui::HeroInfoTooltip& tip = *tooltip_;
  tip.SetHeaderLocalizationKey(name);
  tip.SetTooltipLocalizationKey(description);
  tip.SetRare(isRare);
}

void PerkUIElement::SetFrame(bool isRare) {
  // The two frames get opposite states, so a repeated call with another rarity leaves no stale
  // frame.
  if (rareFrame_) rareFrame_->SetActive(isRare);
  if (regularFrame_) regularFrame_->SetActive(!isRare);
}

void PerkUIElement::Select(bool isGamepad) {
  if (!isGamepad) {
    if (bgCnvsGrp_) bgCnvsGrp_->set_alpha(1);
    return;
  }
  if (frame_) frame_->SetActive(true);
  if (tooltip_) tooltip_->ShowTooltipForGamepad();
}

// Clears the marks of both selection modes, so callers need not remember which one was used.
void PerkUIElement::Deselect() {
  if (frame_) frame_->SetActive(false);
  if (bgCnvsGrp_) bgCnvsGrp_->set_alpha(0);
  if (tooltip_) tooltip_->HideTooltip();
}

}  // namespace perks
