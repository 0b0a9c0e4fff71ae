/*
 * Builds one slot per level on the rewards line and brings the slots up to date with the levels'
 * progress. SetRewards comes first and UpdateUI after it, since new slots carry a reward but no
 * claimed or claimable state. Slot i belongs to level i, and the other methods rely on that match.
 */
#include "src/eventmodes/miner/EventRewardsPanel.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTable.h"
#include "src/eventmodes/miner/EventLevelData.h"
#include "src/eventmodes/miner/EventRewardSlot.h"
#include "src/eventmodes/miner/RewardsLine.h"

namespace eventmodes::miner {

void EventRewardsPanel::BindWidgets(engine::WidgetTable& t) { t.Widget("rewardsLine", &EventRewardsPanel::rewardsLine_); }

void EventRewardsPanel::SetRewards(const std::vector<EventLevelData>& levels, std::function<void(engine::Transform&)> onClaim) {
  for (const engine::Ref<EventRewardSlot>& old : slots_) {
    if (old) engine::Destroy(old->gameObject());
  }
  slots_.clear();
  for (std::size_t i = 0; i < levels.size(); ++i) {
    engine::GameObject* made = engine::Layouts::Instantiate(kSlotPrefab, &rewardsLine_->Transform());
    auto* slot = made ? made->GetComponent<EventRewardSlot>() : nullptr;
    if (!slot) {
      engine::Log::Error(std::string("EventRewardsPanel: no ") + kSlotPrefab + " layout with its slot");
      // Stopping, rather than skipping this level, keeps slot and level indexes equal.
      break;
    }
    const EventLevelData& level = levels[i];
    // Captions count from 1, so index 0 is shown as level 1. A level without configuration gets a
    // default reward.
    slot->SetReward(level.config ? level.config->reward : items::Reward{}, static_cast<int>(i) + 1, onClaim);
    slots_.emplace_back(*slot);
  }
  if (slots_.empty()) return;
  // The last slot has no next one for its bar to lead to. Its width and the slot count size the
  // line.
  EventRewardSlot& last = *slots_.back();
  last.HideProgressBar();
  rewardsLine_->SetLineWidth(last.GetRectTransform().width(), static_cast<int>(slots_.size()));
}

// States are only switched on here, never back, so a new week needs SetRewards to make fresh
// slots.
void EventRewardsPanel::UpdateUI(const std::vector<EventLevelData>& levels) {
  EventRewardSlot* previous = nullptr;
  int claimed = 0;
  const std::size_t n = std::min(slots_.size(), levels.size());
  for (std::size_t i = 0; i < n; ++i) {
    EventRewardSlot* slot = slots_[i].get();
    if (!slot) continue;
    const EventLevelData& level = levels[i];
    if (level.isClaimed) {
      slot->SetClaimed();
      // The bar before a slot fills once that slot is reached: with levels 0 and 1 claimed and 2
      // claimable, bars 0 and 1 are full and the line scrolls to slot 2.
      if (previous) previous->FillProgressbar();
      ++claimed;
    } else if (level.CanClaim()) {
      slot->AllowPickReward();
      if (previous) previous->FillProgressbar();
    }
    previous = slot;
  }
  rewardsLine_->ScrollToSlot(claimed);
}

engine::Transform* EventRewardsPanel::GetRewardAnimationPoint(int level) const {
  // Must come before the clamp, whose upper bound would be -1, below its lower bound. With 5
  // slots, level 7 gives the last slot, index 4.
  if (slots_.empty()) return nullptr;
  const int last = static_cast<int>(slots_.size()) - 1;
  EventRewardSlot* slot = slots_[static_cast<std::size_t>(std::clamp(level, 0, last))].get();
  return slot ? &slot->transform() : nullptr;
}

}  // namespace eventmodes::miner
