/*
 * Highlights one option with a frame for gamepad or a background otherwise, and recolours its text
 * to match.
 */
#include "src/ui/npc/GuildMasterOptionSelectController.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"

namespace ui {

void GuildMasterOptionSelectController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("frame", &GuildMasterOptionSelectController::frameCnvsGrp_);
  t.Widget("bg", &GuildMasterOptionSelectController::bgCnvsGrp_);
  t.Widget("text", &GuildMasterOptionSelectController::text_);
}

void GuildMasterOptionSelectController::Awake() {
  // The colour must be read before Deselect, which writes defaultColor_ back to the text.
  defaultColor_ = text_->color();
  Deselect();
}

void GuildMasterOptionSelectController::Select(bool gamepad) {
  (gamepad ? frameCnvsGrp_ : bgCnvsGrp_)->set_alpha(1.0f);
  text_->set_color(highlinedColor_);
}

// Clears both highlights, as nothing records which one Select lit.
void GuildMasterOptionSelectController::Deselect() {
  frameCnvsGrp_->set_alpha(0.0f);
  bgCnvsGrp_->set_alpha(0.0f);
  text_->set_color(defaultColor_);
}

// Derived from the alphas, so either kind of highlight counts as selected.
bool GuildMasterOptionSelectController::isSelected() const {
  return frameCnvsGrp_->alpha() > 0.0f || bgCnvsGrp_->alpha() > 0.0f;
}

}  // namespace ui
