/*
 * Shows one reward and moves it through its states: locked after Awake, claimable after
 * AllowPickReward, checked after SetClaimed. SetReward picks the picture and the amount from the
 * reward type and keeps the click callback. Hero and skin pictures are set by separate calls,
 * which must follow SetReward because it hides every picture first. The slot does not decide when
 * it may be claimed; its owner does, and it hands clicks back through the callback.
 */
#include "src/eventmodes/miner/EventRewardSlot.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Chest.h"
#include "src/player/roster/HeroConfig.h"
#include "src/ui/widgets/ChangeScaleAnimation.h"
#include "src/ui/widgets/SButton.h"

namespace eventmodes::miner {

namespace {
// The hero and skin pictures show and hide with their frames.
engine::GameObject& ParentOf(engine::Image& image) {
  // An image without a parent stands in for its own frame.
  engine::Transform* parent = image.transform().parent();
  return parent ? parent->gameObject() : image.gameObject();
}
}  // namespace

// The paths must match the object names in the slot's layout. Widgets are bound by path, so
// renaming an object there means changing it here too.
void EventRewardSlot::BindWidgets(engine::WidgetTable& t) {
  using P = EventRewardSlot;
  t.Widget("applyRewardButton", &P::applyRewardButton_);
  t.Click("applyRewardButton", &P::OnClaimClick);
  t.Widget("applyRewardButton/reward/chest", &P::chestRewardImage_);
  t.Widget("applyRewardButton/reward/gold", &P::goldReward_);
  t.Widget("applyRewardButton/reward/crystals", &P::crystalsReward_);
  t.Widget("applyRewardButton/reward/ingots", &P::ingotsReward_);
  t.Widget("applyRewardButton/reward/hero/image", &P::heroRewardImage_);
  t.Widget("applyRewardButton/reward/skin/image", &P::skinRewardImage_);
  t.Widget("applyRewardButton/amount", &P::rewawardText_);
  t.Widget("applyRewardButton/level", &P::levelText_);
  t.Widget("applyRewardButton/checker", &P::checker_);
  t.Widget("progressBarPanel", &P::progressBarPanel_);
  t.Widget("progressBarPanel/progressBar", &P::progressBar_);
}

// The pulse stays off until the reward can be claimed.
void EventRewardSlot::Awake() {
  // Pulses the reward picture alone where the layout has that child, otherwise the whole button.
  engine::Transform* pulsed = applyRewardButton_->transform().Find("reward");
  scaleAnimation_ = &(pulsed ? pulsed->gameObject() : applyRewardButton_->gameObject()).AddComponent<ui::ChangeScaleAnimation>();
  scaleAnimation_->set_enabled(false);
  // Locked from the start; within this class only AllowPickReward unlocks it.
  applyRewardButton_->SetInteractable(false);
}

void EventRewardSlot::SetReward(const items::Reward& reward, int level, std::function<void(engine::Transform&)> onClaimClick) {
  onClaimClick_ = std::move(onClaimClick);
  reward_ = reward;
  levelText_->set_text(engine::Localization::Translate("tkLevel") + " " + std::to_string(level));
  // Everything is hidden first, so at most one picture remains from the switch below. Hero and
  // skin are switched through their frames, the others directly.
  for (engine::GameObject* view : {&chestRewardImage_->gameObject(), goldReward_.get(), crystalsReward_.get(),
                                   ingotsReward_.get(), &ParentOf(*heroRewardImage_), &ParentOf(*skinRewardImage_)}) {
    view->SetActive(false);
  }
  // Cleared because a chest shows no amount and would otherwise keep an earlier number.
  rewawardText_->set_text("");
  switch (reward.rewardType) {
    case core::RewardType::gold:
      goldReward_->SetActive(true);
      rewawardText_->set_text(std::to_string(reward.count));
      break;
    case core::RewardType::crystals:
      crystalsReward_->SetActive(true);
      rewawardText_->set_text(std::to_string(reward.count));
      break;
    case core::RewardType::ingots:
      ingotsReward_->SetActive(true);
      rewawardText_->set_text(std::to_string(reward.count));
      break;
    case core::RewardType::chest: {
      chestRewardImage_->gameObject().SetActive(true);
      // An unknown chest or one without an icon keeps the sprite the image already has.
      const core::Chest* chest = core::Chest::Get(reward.chest);
      if (chest && !chest->icon.empty()) chestRewardImage_->set_sprite(chest->icon);
      break;
    }
    // Other reward types leave all pictures hidden and the amount empty, ready for SetHeroReward
    // or SetHeroSkinReward.
    default:
      break;
  }
  // At level 9 the chest picture grows to 1.4 and moves up by 8.5; level 10 keeps the layout's
  // size and place. The rise is added to the current position, so SetReward is meant to run once
  // per slot, as EventRewardsPanel does with its newly made ones.
  for (int big : kBigChestLevels) {
    if (level != big) continue;
    engine::Transform& chest = chestRewardImage_->transform();
    chest.set_localScale(engine::Vector3(kBigChestScale));
    engine::Vector3 at = chest.localPosition();
    at.y += kBigChestRise;
    chest.set_localPosition(at);
  }
}

void EventRewardSlot::AllowPickReward() {
  scaleAnimation_->set_enabled(true);
  applyRewardButton_->SetInteractable(true);
}

void EventRewardSlot::SetClaimed() {
  scaleAnimation_->set_enabled(false);
  applyRewardButton_->SetInteractable(false);
  // Takes a big chest from 1.4 back to normal size once it is claimed.
  chestRewardImage_->transform().set_localScale(engine::Vector3(1.0f));
  checker_->SetActive(true);
}

// The bar leads to the next slot, so the panel fills it when the following level is claimed or can
// be claimed.
void EventRewardSlot::FillProgressbar() { progressBar_->set_fillAmount(1.0f); }

void EventRewardSlot::HideProgressBar() { progressBarPanel_->SetActive(false); }

// Also clears the amount, since a hero is shown by picture alone.
void EventRewardSlot::SetHeroReward(const player::HeroConfig& hero) {
  ParentOf(*heroRewardImage_).SetActive(true);
  heroRewardImage_->set_sprite(hero.icon);
  rewawardText_->set_text("");
}

void EventRewardSlot::SetHeroSkinReward(const std::string& icon, const std::string& /*skinName*/) {
  ParentOf(*skinRewardImage_).SetActive(true);
  skinRewardImage_->set_sprite(icon);
  rewawardText_->set_text("");
}

engine::RectTransform& EventRewardSlot::GetRectTransform() const { return *GetComponent<engine::RectTransform>(); }

// The null check covers a call before Awake has added the animation.
bool EventRewardSlot::IsPulsing() const { return scaleAnimation_ && scaleAnimation_->enabled(); }

bool EventRewardSlot::IsClaimable() const {
  const engine::Button* button = applyRewardButton_->GetButton();
  return button && button->interactable();
}

bool EventRewardSlot::IsCheckerShown() const { return checker_->activeSelf(); }
float EventRewardSlot::ProgressFill() const { return progressBar_->fillAmount(); }
bool EventRewardSlot::IsProgressBarShown() const { return progressBarPanel_->activeSelf(); }

// Passes this slot's own transform, so one callback can serve many slots and still know which was
// clicked.
void EventRewardSlot::OnClaimClick() {
  if (onClaimClick_) onClaimClick_(transform());
}

}  // namespace eventmodes::miner
