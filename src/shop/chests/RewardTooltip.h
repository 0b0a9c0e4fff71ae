#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class RectTransform;
class WidgetTable;
}  // namespace engine

namespace shop {

class GetRewardTooltipAnimation;

// The tooltip over a reward that is ready to take: shows the reward's icon with its pop and
// shake; its button takes the reward and opens the reward window.
class RewardTooltip final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void ShowReward(const std::string& icon);
  GetRewardTooltipAnimation* animation() const { return animation_.get(); }

 private:
  void OnGetRewardClick();

  engine::Ref<GetRewardTooltipAnimation> animation_;
  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::RectTransform> iconRect_;
};

}  // namespace shop
