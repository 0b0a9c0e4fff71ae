#include "src/shop/chests/RewardTooltip.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTable.h"
#include "src/shop/chests/GetRewardTooltipAnimation.h"

namespace shop {

void RewardTooltip::BindWidgets(engine::WidgetTable& t) {
  t.Widget("animation", &RewardTooltip::animation_);
  t.Widget("animation/icon", &RewardTooltip::icon_);
  t.Widget("animation/icon", &RewardTooltip::iconRect_);
  t.Click("animation/smallTooltip/getRewardButton", &RewardTooltip::OnGetRewardClick);
}

void RewardTooltip::ShowReward(const std::string& icon) {
  if (icon_) icon_->set_sprite(icon);
  if (animation_) animation_->PlayGetRewardAnimation(iconRect_.get());
}

void RewardTooltip::OnGetRewardClick() {
  if (animation_) animation_->GetRewardAnimation();
}

}  // namespace shop
