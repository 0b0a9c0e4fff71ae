/*
 * Runs one slot of the level map. On Start it finds its place in the branches of the parent
 * LevelCreateController, derives the branch's progress key from that and unlocks itself if the
 * stored progress reaches it. A click publishes a LevelSelectEvent, which the slots and the map
 * all hear: the other slots drop their frame and the map records the choice. The map must have
 * listed the slot in its branches before Start runs.
 */
#include "src/run/LevelController.h"

#include <algorithm>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/run/LevelCreateController.h"
#include "src/run/LevelSelectEvent.h"

namespace run {

void LevelController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("selectedBorder", &LevelController::selectedBorder_);
  t.Widget("hover", &LevelController::hover_);
  t.Widget("number", &LevelController::number_);
  t.Click("", &LevelController::SelectLevel);
}

std::string LevelController::ProgressKeyOf(int branchIndex) {
  // Branch 1 gives "Branch_1open_level_index", the same text as the map's default key. It names
  // saved data, so changing the format would lose stored progress.
  return "Branch_" + std::to_string(branchIndex) + "open_level_index";
}

void LevelController::Start() {
  subs_.Add<core::LevelSelectEvent>(this, &LevelController::SetLevelSelected);
  // The order matters from here: the map gives the indices, the branch index gives the key, and
  // the key gives the progress.
  heroLevelProgress_ = gameObject().GetComponentInParent<LevelCreateController>();
  GetLevelSlotIndex();
  progressKey_ = ProgressKeyOf(branchIndex_);
  if (number_) number_->set_text(std::to_string(levelIndex_));
  UpdateCurrentProgress();
}

void LevelController::OnDestroy() { subs_.Clear(); }

bool LevelController::isSelected() const { return selectedBorder_ && selectedBorder_->activeSelf(); }

void LevelController::GetLevelSlotIndex() {
  if (const LevelCreateController* map = heroLevelProgress_.get()) {
    const std::vector<LevelSlot>& branches = map->branches();
    for (std::size_t b = 0; b < branches.size(); ++b) {
      const auto& slots = branches[b].levelSlots;
      for (std::size_t s = 0; s < slots.size(); ++s) {
        // The slot is recognised by object identity, not by name. Found at b = 1, s = 2, it
        // becomes branch 2, level 3. If it isn't found, both indices stay 0.
        if (slots[s].get() != &gameObject()) continue;
        branchIndex_ = static_cast<int>(b) + 1;
        levelIndex_ = static_cast<int>(s) + 1;
        return;
      }
    }
  }
  engine::Log::Error("Slot is not registered on : " + (heroLevelProgress_ ? heroLevelProgress_->gameObject().name() : std::string()));
}

void LevelController::UpdateCurrentProgress() {
  // A branch without saved progress starts at 1, which opens its first slot.
  if (!engine::DeviceSettings::HasKey(progressKey_)) engine::DeviceSettings::SetInt(progressKey_, 1);
  const int stored = engine::DeviceSettings::GetInt(progressKey_);
  // With 3 stored, slots 1 to 3 open and slot 4 keeps its lock and hover object.
  if (stored >= levelIndex_) {
    isBlocked_ = false;
    if (hover_) hover_->SetActive(false);
  }
  // Indices start at 1, so a branch index of 0 means the slot wasn't found and there is no branch
  // to measure.
  if (!heroLevelProgress_ || branchIndex_ < 1) return;
  const int slots = static_cast<int>(heroLevelProgress_->branches()[static_cast<std::size_t>(branchIndex_ - 1)].levelSlots.size());
  // Caps the saved value at the branch's length: 7 stored for 5 slots becomes 5.
  if (stored > slots) engine::DeviceSettings::SetInt(progressKey_, slots);
}

void LevelController::SelectLevel() {
  if (isBlocked_) return;
  if (selectedBorder_) selectedBorder_->SetActive(true);
  // The arguments live on the stack for this call only, so a handler must not keep the pointer.
  core::LevelSelectEventArgs args(&gameObject());
  core::GlobalEventManager::Get().GetEvent<core::LevelSelectEvent>().Publish(&args);
}

void LevelController::SetLevelSelected(core::LevelSelectEventArgs* const& args) {
  // The chosen slot receives its own event too and keeps its frame; the others clear theirs, which
  // leaves one selected.
  if (args && args->selectedSlot != &gameObject() && selectedBorder_) selectedBorder_->SetActive(false);
}

}  // namespace run
