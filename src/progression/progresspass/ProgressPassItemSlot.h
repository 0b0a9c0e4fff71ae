#pragma once
#include "engine/Ref.h"
#include "src/progression/progresspass/ProgressPassRewardSlot.h"

namespace engine {
class Image;
}

namespace progression {

// The track's item reward: the item's picture on its quality's background and the count.
class ProgressPassItemSlot final : public ProgressPassRewardSlot {
 public:
  static void BindWidgets(engine::WidgetTable& t);

 protected:
  void ShowReward() override;
  bool Grant() override;
  void OnInfoClick() override;

 private:
  engine::Ref<engine::Image> itemBg_;
  engine::Ref<engine::Image> itemIcon_;
  engine::Ref<engine::Text> countText_;
};

}  // namespace progression
