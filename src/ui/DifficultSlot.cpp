/*
 * One selectable difficulty button. A click and a call from the row take the same path through
 * Select, which signals the index, lights the frame and background, and passes the index to the
 * difficulty holder if there is one.
 */
#include "src/ui/DifficultSlot.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/audio/AudioManager.h"
#include "engine/ui/WidgetTable.h"
#include "src/net/rooms/Difficult.h"

namespace ui {

void DifficultSlot::BindWidgets(engine::WidgetTable& t) {
  t.Widget("selectingFrame", &DifficultSlot::selectingFrame_);
  t.Widget("selectingBg", &DifficultSlot::selectingBg_);
  t.Click("", &DifficultSlot::Select);
}

void DifficultSlot::Select() {
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("HeroSelecting");
  // Must come before ShowFrame: the row answers by hiding every slot's frame, this one's included,
  // so the reverse order would leave the chosen slot dark.
  onSlotSelect_.Emit(index_);
  ShowFrame();
  if (net::Difficult* difficult = engine::Singleton<net::Difficult>::Get()) difficult->SetDifficult(index_);
}

void DifficultSlot::ShowFrame() {
  selectingFrame_->SetActive(true);
  selectingBg_->SetActive(true);
}

void DifficultSlot::HideFrame() {
  selectingFrame_->SetActive(false);
  selectingBg_->SetActive(false);
}

bool DifficultSlot::isFrameShown() const { return selectingFrame_->activeSelf(); }

}  // namespace ui
