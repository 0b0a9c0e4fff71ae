/*
 * Fills one perk row and mirrors its texts into a tooltip component on the same object. The row
 * keeps no copy of its state: rarity, selection, name and icon are read back from the widgets
 * themselves. Awake must have run before the tooltip can take texts or follow the focus.
 */
#include "src/items/StartPerkInfoPanelController.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/WidgetTable.h"
#include "src/ui/gamepad/HeroInfoTooltip.h"
#include "src/ui/modes/StartPerkSelectController.h"

namespace items {

void StartPerkInfoPanelController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("regularFrame", &StartPerkInfoPanelController::regularFrame_);
  t.Widget("rareFrame", &StartPerkInfoPanelController::rareFrame_);
  t.Widget("icon", &StartPerkInfoPanelController::icon_);
  t.Widget("perkName", &StartPerkInfoPanelController::perkName_);
  t.Widget("description", &StartPerkInfoPanelController::description_);
  t.Widget("select", &StartPerkInfoPanelController::selectController_);
}

void StartPerkInfoPanelController::Awake() {
  tooltip_ = gameObject().GetComponent<ui::HeroInfoTooltip>();
  // Reuses a tooltip already on the object and adds one only when there is none, so the row does
  // not end up with two.
  if (!tooltip_) tooltip_ = &gameObject().AddComponent<ui::HeroInfoTooltip>();
}

void StartPerkInfoPanelController::SetTooltip(const std::string& nameTerm, const std::string& descriptionTerm, bool rare) {
  perkName_->SetTerm(nameTerm);
  description_->SetTerm(descriptionTerm);
  // The row's own texts are already set here; without a tooltip only its part is skipped. The rare
  // flag goes to the tooltip alone, and the frame needs its own SetFrame call.
  if (!tooltip_) return;
  tooltip_->SetHeaderLocalizationKey(nameTerm);
  tooltip_->SetTooltipLocalizationKey(descriptionTerm);
  tooltip_->SetRare(rare);
}

void StartPerkInfoPanelController::SetFrame(bool rare) {
  // Exactly one frame is active after this call, which lets isRare read the rare frame's state.
  rareFrame_->SetActive(rare);
  regularFrame_->SetActive(!rare);
}

void StartPerkInfoPanelController::SetIcon(const std::string& sprite) { icon_->set_sprite(sprite); }

void StartPerkInfoPanelController::Select() {
  selectController_->Select(true);
  if (tooltip_) tooltip_->ShowTooltipForGamepad();
}

void StartPerkInfoPanelController::Deselect() {
  selectController_->Deselect();
  if (tooltip_) tooltip_->HideTooltip();
}

bool StartPerkInfoPanelController::isRare() const { return rareFrame_->activeSelf(); }
bool StartPerkInfoPanelController::isSelected() const {
  const engine::CanvasGroup* frame = selectController_->frameCnvsGrp();
  const engine::CanvasGroup* bg = selectController_->bgCnvsGrp();
  // Either group being even partly visible counts as selected, and a missing group counts as
  // hidden.
  return (frame && frame->alpha() > 0) || (bg && bg->alpha() > 0);
}
const std::string& StartPerkInfoPanelController::perkNameTerm() const { return perkName_->term(); }
const std::string& StartPerkInfoPanelController::iconSprite() const { return icon_->sprite(); }

}  // namespace items
