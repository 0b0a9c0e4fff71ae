#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
class WidgetTable;
}  // namespace engine

namespace eventmodes::miner {

struct EventLevelData;
class EventRewardSlot;
class RewardsLine;

// The line of level rewards above the board: one slot per level of the week.
class EventRewardsPanel final : public engine::Component {
 public:
  static constexpr const char* kSlotPrefab = "EventRewardSlot";

  static void BindWidgets(engine::WidgetTable& t);

  // Builds the slots once; every slot's claim button calls onClaim (the controller claims the
  // current level, whichever slot was pressed).
  void SetRewards(const std::vector<EventLevelData>& levels, std::function<void(engine::Transform&)> onClaim);
  // Claimed, claimable and bar states, then the line scrolls to the first unclaimed level.
  void UpdateUI(const std::vector<EventLevelData>& levels);
  // The slot of level, the last one past the end; null without slots.
  engine::Transform* GetRewardAnimationPoint(int level) const;

  const std::vector<engine::Ref<EventRewardSlot>>& slots() const { return slots_; }
  RewardsLine& rewardsLine() const { return *rewardsLine_; }

 private:
  engine::Ref<RewardsLine> rewardsLine_;
  std::vector<engine::Ref<EventRewardSlot>> slots_;
};

}  // namespace eventmodes::miner
