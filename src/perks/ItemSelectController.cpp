/*
 * Shows or hides a card's highlight by setting the alpha of its two canvas groups, which is also
 * the only record of whether the card is selected.
 */
#include "src/perks/ItemSelectController.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"

namespace perks {

void ItemSelectController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("SelectingBg", &ItemSelectController::selectingBgCnvsGrp_);
  t.Widget("Frame", &ItemSelectController::frame_);
}

void ItemSelectController::Awake() { SetAlpha(0); }

void ItemSelectController::SetAlpha(float alpha) {
  for (engine::CanvasGroup* group : {selectingBgCnvsGrp_.get(), frame_.get()}) {
    if (group) group->set_alpha(alpha);
  }
}

void ItemSelectController::Select() {
  engine::AudioManager::Get().Play("perkSelect");
  SetAlpha(1);
}

void ItemSelectController::Deselect() { SetAlpha(0); }

// The exact comparison with 1 works because SetAlpha is only given 0 or 1; a card without a frame
// widget never counts as selected.
bool ItemSelectController::isSelected() const {
  const engine::CanvasGroup* frame = frame_.get();
  return frame && frame->alpha() == 1.0f;
}

}  // namespace perks
