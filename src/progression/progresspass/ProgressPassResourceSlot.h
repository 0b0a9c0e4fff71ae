#pragma once
#include "engine/Ref.h"
#include "src/progression/progresspass/ProgressPassRewardSlot.h"

namespace engine {
class Transform;
}

namespace progression {

// The track's gold or crystals reward. A reward of both shows and grants both.
class ProgressPassResourceSlot final : public ProgressPassRewardSlot {
 public:
  static void BindWidgets(engine::WidgetTable& t);

 protected:
  void ShowReward() override;
  bool Grant() override;

 private:
  engine::Ref<engine::GameObject> goldImage_;
  engine::Ref<engine::GameObject> crystalsImage_;
  engine::Ref<engine::Text> countText_;
  engine::Ref<engine::Text> crystalsCountText_;
};

}  // namespace progression
