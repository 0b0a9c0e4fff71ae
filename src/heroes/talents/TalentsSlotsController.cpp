/*
 * Builds a row of pips on the first SetSlots and afterwards only switches their highlights.
 */
#include "src/heroes/talents/TalentsSlotsController.h"

#include "engine/GameObject.h"
#include "engine/ui/Layouts.h"
#include "src/heroes/talents/TalentSlot.h"

namespace heroes {

void TalentsSlotsController::InstanceSlots(int maxCount) {
  slots_.clear();
  // Set even when no pip could be made, so SetSlots doesn't try again on each call.
  made_ = true;
  for (int i = 0; i < maxCount; ++i) {
    engine::GameObject* made = engine::Layouts::Instantiate(kTalentSlotPrefab, &transform());
    auto* slot = made ? made->GetComponent<TalentSlot>() : nullptr;
    if (!slot) continue;
    slot->SetPointerTarget(false);
    slots_.emplace_back(slot);
  }
}

void TalentsSlotsController::SetSlots(int maxCount, int count) {
  if (!made_) InstanceSlots(maxCount);
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    TalentSlot* slot = slots_[i].get();
    if (!slot) continue;
    // With five pips and a count of 2, pips 0 and 1 light up and 2 to 4 go dark.
    if (static_cast<int>(i) < count) {
      slot->Highlight();
    } else {
      slot->DisableHighLine();
    }
  }
}

}  // namespace heroes
