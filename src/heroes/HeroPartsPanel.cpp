/*
 * Walks a won reward through the panel: the reward event fills and plays the card with closing
 * locked, the card's end event unlocks the button, and Hide closes the panel and runs onFinish.
 */
#include "src/heroes/HeroPartsPanel.h"

#include <utility>

#include "engine/Log.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/player/roster/HeroConfig.h"
#include "src/shop/chests/HeroPartsChestReward.h"
#include "src/shop/chests/HeroPartsEvents.h"

namespace heroes {

std::function<void()> HeroPartsPanel::onFinish;

void HeroPartsPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &HeroPartsPanel::group_);
  t.Widget("card", &HeroPartsPanel::card_);
  t.Widget("closeButton", &HeroPartsPanel::closeButton_);
  t.Click("closeButton", &HeroPartsPanel::Hide);
}

void HeroPartsPanel::Awake() {
  if (card_) card_->set_isForChest(false);
  // Hidden piece by piece rather than through Hide, which would also run an onFinish already set.
  if (group_) group_->SetShown(false);
  if (card_) card_->Hide();
  subs_.Add<shop::OnGetHeroPartsRewardEvent>(this, &HeroPartsPanel::OnReward);
  subs_.Add<shop::OnHeroPartsRewardAnimationEnd>(this, &HeroPartsPanel::OnCardEnd);
}

bool HeroPartsPanel::shown() const { return group_ && group_->shown(); }

bool HeroPartsPanel::closeEnabled() const { return closeButton_ && closeButton_->interactable(); }

void HeroPartsPanel::OnReward(const shop::HeroPartsReward& reward) {
  if (!reward.hero) {
    // The granting side goes on as if the window had been closed.
    engine::Log::Error("Hero parts reward of no known hero (" + std::to_string(reward.points) + " points); not shown");
    RunFinish();
    return;
  }
  // Locked before the card starts, so that OnCardEnd, whenever it comes, is the later write.
  if (closeButton_) closeButton_->set_interactable(false);
  if (group_) group_->SetShown(true);
  if (shop::HeroPartsChestReward* card = card_.get()) {
    card->SetHero(reward.hero->icon, reward.hero->qualityBg, engine::Localization::Translate(reward.hero->heroPointsTK),
                  reward.points);
    card->Show();
  }
}

void HeroPartsPanel::OnCardEnd() {
  if (closeButton_) closeButton_->set_interactable(true);
}

void HeroPartsPanel::Hide() {
  if (group_) group_->SetShown(false);
  if (card_) card_->Hide();
  RunFinish();
}

void HeroPartsPanel::RunFinish() {
  if (onFinish) {
    // Taken out and cleared before the call, so finish may set a new onFinish or reach Hide again
    // without running twice. The explicit null is needed because a moved-from std::function has no
    // specified content.
    std::function<void()> finish = std::move(onFinish);
    onFinish = nullptr;
    finish();
  }
}

}  // namespace heroes
