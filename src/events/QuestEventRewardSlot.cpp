/*
 * Presents one reward and tracks whether it can be taken or has been. After binding, Awake
 * prepares a switched-off pulse and a locked button; SetReward and SetPoints fill in the look,
 * AllowPickReward opens the slot and SetReceived closes it. Part of the state lives in the widgets
 * themselves: canPick reads the button, and HasProgressBar reads the panel's active flag. A click
 * is published without changing the slot, so whoever grants the reward has to call SetReceived.
 */
#include "src/events/QuestEventRewardSlot.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Chest.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/QuestsGameEventData.h"
#include "src/events/QuestsGameEventEvents.h"
#include "src/heroes/HeroesController.h"
#include "src/player/roster/HeroSkinConfig.h"
#include "src/ui/widgets/ChangeScaleAnimation.h"
#include "src/ui/widgets/SButton.h"

namespace events {

void QuestEventRewardSlot::BindWidgets(engine::WidgetTable& t) {
  using P = QuestEventRewardSlot;
  t.Widget("applyRewardButton", &P::applyRewardButton_);
  // OnApplyButtonClick is virtual, so a call through this member pointer reaches a derived slot's
  // override.
  t.Click("applyRewardButton", &P::OnApplyButtonClick);
  t.Widget("applyRewardButton/reward", &P::reward_);
  t.Widget("applyRewardButton/reward/chest", &P::chestRewardImage_);
  t.Widget("applyRewardButton/reward/gold", &P::goldReward_);
  t.Widget("applyRewardButton/reward/crystals", &P::crystalsReward_);
  t.Widget("applyRewardButton/reward/ingots", &P::ingotsReward_);
  t.Widget("applyRewardButton/reward/hero", &P::heroRewardImage_);
  t.Widget("applyRewardButton/reward/skin", &P::skinRewardImage_);
  t.Widget("applyRewardButton/points", &P::pointsText_);
  t.Widget("applyRewardButton/checker", &P::checker_);
  t.Widget("progressBarPanel", &P::progressBarPanel_);
  t.Widget("progressBarPanel/progressBar", &P::progressBar_);
}

// Needs reward_ bound already, and must run before AllowPickReward or SetReceived, which use
// scaleAnimation_ unchecked.
void QuestEventRewardSlot::Awake() {
  scaleAnimation_ = &reward_->AddComponent<ui::ChangeScaleAnimation>();
  scaleAnimation_->set_enabled(false);
  applyRewardButton_->SetInteractable(false);
}

void QuestEventRewardSlot::SetReward(const QuestsEventReward& reward) {
  // Everything is hidden first so that a slot given a second reward does not keep the picture of
  // the first.
  for (engine::GameObject* view : {&chestRewardImage_->gameObject(), goldReward_.get(), crystalsReward_.get(),
                                   ingotsReward_.get(), &heroRewardImage_->gameObject(),
                                   &skinRewardImage_->gameObject()}) {
    view->SetActive(false);
  }
  if (reward.chest) {
    chestRewardImage_->gameObject().SetActive(true);
    // With no icon named, the chest image appears with the sprite it already has.
    if (!reward.chest->icon.empty()) chestRewardImage_->set_sprite(reward.chest->icon);
  } else if (reward.gold >= 1) {
    ShowAmount(*goldReward_, reward.gold);
  } else if (reward.ingots >= 1) {
    ShowAmount(*ingotsReward_, reward.ingots);
  } else if (reward.crystals >= 1) {
    ShowAmount(*crystalsReward_, reward.crystals);
  } else if (!reward.heroName.empty()) {
    const heroes::HeroesController* heroes = heroes::HeroesController::Get();
    // If the controller or the hero's config is missing, the slot stays without a picture; the
    // skin branch is not tried, as this one was already chosen.
    if (const auto* hero = heroes ? heroes->GetHeroConfig(reward.heroName) : nullptr) {
      heroRewardImage_->gameObject().SetActive(true);
      heroRewardImage_->set_sprite(hero->icon);
    }
  } else if (!reward.skinName.empty()) {
    const heroes::HeroesController* heroes = heroes::HeroesController::Get();
    const player::HeroSkinConfig* skin = heroes ? heroes->GetHeroAndSkinConfigByName(reward.skinName).second : nullptr;
    if (skin) {
      skinRewardImage_->gameObject().SetActive(true);
      skinRewardImage_->set_sprite(skin->battlePassSlotIcon);
    }
  }
}

// The number goes into a child named "value"; when the child or its text is absent, the view is
// shown without an amount.
void QuestEventRewardSlot::ShowAmount(engine::GameObject& view, int amount) {
  view.SetActive(true);
  if (engine::Transform* value = view.transform().Find("value")) {
    if (auto* text = value->gameObject().GetComponent<engine::Text>()) text->set_text(std::to_string(amount));
  }
}

void QuestEventRewardSlot::SetPoints(int points) {
  pointsNeed_ = points;
  pointsText_->set_text(std::to_string(points));
}

// Does not look at isReceived_, so call it only for a slot not yet taken; otherwise the pulse and
// the button come back on a checked reward.
void QuestEventRewardSlot::AllowPickReward() {
  scaleAnimation_->set_enabled(true);
  applyRewardButton_->SetInteractable(true);
}

void QuestEventRewardSlot::SetReceived() {
  // Nothing in this class clears the flag again, so canPick stays false from here on.
  isReceived_ = true;
  scaleAnimation_->set_enabled(false);
  applyRewardButton_->SetInteractable(false);
  chestRewardImage_->transform().set_localScale(engine::Vector3(1.0f));
  checker_->SetActive(true);
}

// A missing button counts as not pickable.
bool QuestEventRewardSlot::canPick() const {
  const engine::Button* button = applyRewardButton_->GetButton();
  return button && button->interactable() && !isReceived_;
}

void QuestEventRewardSlot::HideProgressBar() { progressBarPanel_->SetActive(false); }

bool QuestEventRewardSlot::HasProgressBar() const { return progressBarPanel_->activeSelf(); }

// Ignored once HideProgressBar has run, so a caller may set progress on the last slot too. The
// fill is passed on unclamped; 0.5 means half the stretch.
void QuestEventRewardSlot::SetProgress(float fill) {
  if (HasProgressBar()) progressBar_->set_fillAmount(fill);
}

// Reads the fill back from the image, so for a hidden bar it returns whatever fill the image last
// had.
float QuestEventRewardSlot::progress() const { return progressBar_->fillAmount(); }

void QuestEventRewardSlot::OnApplyButtonClick() {
  // Listeners get a pointer to this slot's own transform, which is valid only as long as the slot
  // exists.
  core::GlobalEventManager::Get().GetEvent<OnQuestEventRewardClickEvent>().Publish(&transform());
}

}  // namespace events
