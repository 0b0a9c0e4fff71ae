#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
class WidgetTable;
}  // namespace engine

namespace progression {

// The battle pass window's rewards row: one slot per tier of the active pass, numbered from 1. A
// tier reached whose free reward is not yet collected has it waiting.
class BattlePassRewardsPanel final : public engine::Component {
 public:
  static constexpr const char* kSlotLayout = "BattlePassRewardSlot";

  static void BindWidgets(engine::WidgetTable& t);
  static BattlePassRewardsPanel* Get();

  // The slot of the first tier whose free reward can be collected; none when none can.
  engine::Transform* GetFirstCanGetSlot();

  void Awake() override;

 private:
  // One slot per tier of the active pass; the pass may change between openings.
  void BuildSlots();

  engine::Ref<engine::RectTransform> viewport_;
  engine::Ref<engine::RectTransform> slotsRow_;
  std::vector<engine::Ref<engine::GameObject>> slots_;
};

}  // namespace progression
