#pragma once
#include "engine/Ref.h"
#include "src/progression/progresspass/ProgressPassRewardSlot.h"

namespace engine {
class Image;
}

namespace progression {

// The track's chest reward; the chest panels open the chest once the pass hears it collected.
class ProgressPassChestSlot final : public ProgressPassRewardSlot {
 public:
  static void BindWidgets(engine::WidgetTable& t);

 protected:
  void ShowReward() override;
  bool Grant() override;
  void OnInfoClick() override;

 private:
  engine::Ref<engine::Image> chestIcon_;
};

}  // namespace progression
