/*
 * Switches a daily reward tile between one highlighted look and three resting ones, and publishes
 * the tile itself when pressed. The tile keeps no day or claim state; whoever handles the click
 * decides what it means.
 */
#include "src/shop/DailyRewardSlot.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/shop/DailyRewardsEvents.h"
#include "src/ui/widgets/ChangeScaleAnimation.h"

namespace shop {

void DailyRewardSlot::BindWidgets(engine::WidgetTable& t) {
  // The empty path is the tile's own object, which carries both the image and the button;
  // chestImage likewise supplies an image and its animation.
  t.Widget("", &DailyRewardSlot::bg_);
  t.Widget("", &DailyRewardSlot::button_);
  t.Widget("chestImage", &DailyRewardSlot::chestImage_);
  t.Widget("day", &DailyRewardSlot::day_);
  t.Widget("rewardName", &DailyRewardSlot::rewardName_);
  t.Widget("chestImage", &DailyRewardSlot::scaleAnimation_);
  t.Widget("glow", &DailyRewardSlot::glow_);
  t.Click("", &DailyRewardSlot::OnClick);
}

void DailyRewardSlot::SetCurrentBg() {
  bg_->set_sprite(currentBg);
  glow_->SetActive(true);
  scaleAnimation_->set_enabled(true);
}

void DailyRewardSlot::SetNextBg() { SetRestingBg(nextBg); }
void DailyRewardSlot::SetDoneBg() { SetRestingBg(doneBg); }
void DailyRewardSlot::SetFinalBg() { SetRestingBg(finalBg); }

bool DailyRewardSlot::glowShown() const { return glow_->activeSelf(); }

// Undoes the glow and animation that SetCurrentBg turns on, so a tile can go from any look to any
// other.
void DailyRewardSlot::SetRestingBg(const char* sprite) {
  bg_->set_sprite(sprite);
  glow_->SetActive(false);
  scaleAnimation_->set_enabled(false);
}

void DailyRewardSlot::OnClick() {
  DailyRewardSlot* self = this;
  core::GlobalEventManager::Get().GetEvent<OnDailyRewardSlotClick>().Publish(self);
}

}  // namespace shop
