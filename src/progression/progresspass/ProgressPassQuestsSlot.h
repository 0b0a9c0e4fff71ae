#pragma once
#include "engine/Ref.h"
#include "src/progression/progresspass/ProgressPassRewardSlot.h"

namespace progression {

// The track's reward that unlocks the quests; its info button pops the reward's tip up.
class ProgressPassQuestsSlot final : public ProgressPassRewardSlot {
 public:
  static void BindWidgets(engine::WidgetTable& t);

 protected:
  void ShowReward() override;
  bool Grant() override;
  void OnInfoClick() override { ToggleTip(); }
};

}  // namespace progression
