/*
 * Shows a perk's picture and name at once, but keeps its translated description aside until the
 * info button is pressed. Each press moves the shared tooltip to this slot's point, writes the
 * text and then plays the popup.
 */
#include "src/progression/progresspass/ProgressPassNewPerkSlot.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/LevelUpEffect.h"
#include "src/ui/widgets/PopupAnimation.h"

namespace progression {

void ProgressPassNewPerkSlot::BindWidgets(engine::WidgetTable& t) {
  using S = ProgressPassNewPerkSlot;
  t.Click("infoButton", &S::OnInfoClik);
  t.Widget("infoButton/perkImage", &S::perkImage_);
  t.Widget("perkName", &S::perkName_);
  t.Widget("tooltipPoint", &S::tooltipPoint_);
  t.Widget("tooltip", &S::popupAnimation_);
  t.Widget("tooltip/perkDescription", &S::perkDescription_);
}

void ProgressPassNewPerkSlot::Awake() {
  if (popupAnimation_) popupAnimation_->transform().set_localScale(engine::Vector3(0.0f));
}

void ProgressPassNewPerkSlot::SetPerk(const core::LevelUpEffect& perk) {
  if (perkImage_) perkImage_->set_sprite(perk.icon);
  // A perk without stats clears both texts, so a reused slot does not keep the previous perk's
  // words. Both are stored already translated, so a language change needs another SetPerk.
  if (perkName_) perkName_->set_text(perk.stats ? engine::Localization::Translate(perk.stats->effectName) : "");
  description_ = perk.stats ? engine::Localization::Translate(perk.stats->effectDescription) : "";
}

void ProgressPassNewPerkSlot::OnInfoClik() {
  if (!popupAnimation_) return;
  if (tooltipPoint_) popupAnimation_->transform().set_position(tooltipPoint_->transform().position());
  if (perkDescription_) perkDescription_->set_text(description_);
  popupAnimation_->ShowAnimation();
}

}  // namespace progression
