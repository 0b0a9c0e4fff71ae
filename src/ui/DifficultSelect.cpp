/*
 * Keeps a row of difficulty slots with one of them selected. Awake numbers the slots and listens
 * to them, and Start selects the opening one. A selection made here or by a click runs through the
 * slot's own Select, whose signal comes back to OnSlotSelect to clear the frames and record the
 * index.
 */
#include "src/ui/DifficultSelect.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/ui/WidgetTable.h"
#include "src/net/rooms/Difficult.h"
#include "src/ui/DifficultSlot.h"
#include "src/ui/SceneScreensForHub.h"

namespace ui {

void DifficultSelect::BindWidgets(engine::WidgetTable& t) { t.Widget("Frame/Levels", &DifficultSelect::levels_); }

void DifficultSelect::Awake() {
  // remembered while hidden: the hub shows it again
  engine::Singleton<DifficultSelect>::Remembered() = this;
  SceneScreensForHub::Install();
  // Read before Start selects a slot, because selecting one sets the difficulty.
  wasSaved_ = net::Difficult::IsDifficultSaved();
  for (int i = 0; i < levels_->childCount(); ++i) {
    auto* slot = levels_->GetChild(i).gameObject().GetComponent<DifficultSlot>();
    if (!slot) continue;
    // Numbered by slots found, not by child position: with a slot, a plain label and another slot,
    // the slots get 0 and 1.
    slot->SetIndex(static_cast<int>(slots_.size()));
    slots_.emplace_back(slot);
    slot->onSlotSelect().Subscribe([row = engine::Ref<DifficultSelect>(this)](int index) {
      if (DifficultSelect* select = row.get()) select->OnSlotSelect(index);
    });
  }
}

void DifficultSelect::Start() {
  if (slots_.empty()) return;
  const net::Difficult* difficult = engine::Singleton<net::Difficult>::Get();
  // Without a saved difficulty a row of four opens on index 3.
  Select(wasSaved_ && difficult ? difficult->GetDifficult() : slotCount() - 1);
}

void DifficultSelect::OnDestroy() {
  engine::Ref<DifficultSelect>& instance = engine::Singleton<DifficultSelect>::Remembered();
  // Forgets the instance only if it is still this one, so a newer row stays registered.
  if (instance.get() == this) instance = {};
}

void DifficultSelect::SelectNextDifficult() {
  if (slots_.empty()) return;
  Select((difficultIndex_ + 1) % slotCount());
}

void DifficultSelect::SelectPrevDifficult() {
  if (slots_.empty()) return;
  // The count is added because the remainder of a negative number is negative in C++: with four
  // slots, index 0 gives (0 - 1 + 4) % 4 = 3.
  Select((difficultIndex_ - 1 + slotCount()) % slotCount());
}

void DifficultSelect::Select(int index) {
  if (slots_.empty()) {
    engine::Log::Error("DifficultSelect: no slots to select " + std::to_string(index));
    return;
  }
  if (index < 0 || index >= slotCount()) {
    engine::Log::Error("DifficultSelect: no slot " + std::to_string(index) + ", taking the nearest");
    // With four slots, 7 becomes 3 and -2 becomes 0. The empty row was turned away above, so the
    // upper bound is never below 0.
    index = std::clamp(index, 0, slotCount() - 1);
  }
  // difficultIndex_ is not set here; the slot's signal does that in OnSlotSelect.
  if (DifficultSlot* slot = slots_[static_cast<std::size_t>(index)].get()) slot->Select();
}

void DifficultSelect::OnSlotSelect(int index) {
  for (const engine::Ref<DifficultSlot>& slot : slots_) {
    if (slot) slot->HideFrame();
  }
  difficultIndex_ = index;
}

}  // namespace ui
