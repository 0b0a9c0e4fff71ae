/*
 * Drives a reward pop-up whose two tooltip sizes live under one canvas group. One of the public
 * Choose methods has to run first: it picks the big icon and stores in iconRect_ the transform of
 * the matching small one. The two animation starters hand that transform to their animation
 * component and then make the group visible, and each button passes its click to one of those same
 * components.
 */
#include "src/shop/chests/RewardTooltip.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTable.h"
#include "src/progression/progresspass/NextRewardTooltipAnimation.h"
#include "src/shop/chests/GetRewardTooltipAnimation.h"
#include "src/shop/chests/UiSound.h"

namespace shop {

namespace {
// Both end in a slash because icon names are appended directly, so "chest" becomes
// next/animation/tooltip/chest.
constexpr const char* kBig = "next/animation/tooltip/";
constexpr const char* kSmall = "next/animation/smallTooltip/rewardWindowButton/";
}  // namespace

void RewardTooltip::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &RewardTooltip::canvasGroup_);
  t.Widget(std::string(kBig) + "chest", &RewardTooltip::chest_);
  t.Widget(std::string(kBig) + "crystal", &RewardTooltip::crystal_);
  t.Widget(std::string(kBig) + "coin", &RewardTooltip::coin_);
  t.Widget(std::string(kSmall) + "smallChest", &RewardTooltip::smallChest_);
  t.Widget(std::string(kSmall) + "smallCrystal", &RewardTooltip::smallCrystal_);
  t.Widget(std::string(kSmall) + "smallCoin", &RewardTooltip::smallCoin_);
  t.Widget("next", &RewardTooltip::nextRewardTooltipAnimation_);
  t.Widget("next/animation", &RewardTooltip::getReawardTooltipAnimation_);
  t.Click("next/animation/smallTooltip/rewardWindowButton", &RewardTooltip::OnRewardWindowClick);
  t.Click(std::string(kBig) + "getRewardButton", &RewardTooltip::OnGetRewardClick);
}

void RewardTooltip::Awake() { Hide(); }

void RewardTooltip::Hide() {
  if (canvasGroup_) canvasGroup_->SetShown(false);
}

void RewardTooltip::Show() {
  if (canvasGroup_) canvasGroup_->SetShown(true);
}

bool RewardTooltip::isShown() const { return canvasGroup_ && canvasGroup_->shown(); }

void RewardTooltip::Choose(engine::GameObject* big, engine::GameObject* small) {
  for (engine::GameObject* icon : {chest_.get(), crystal_.get(), coin_.get()}) {
    if (icon) icon->SetActive(icon == big);
  }
  // No small icon is activated here, not even the matching one; only its transform is kept for the
  // animations.
  for (engine::GameObject* icon : {smallChest_.get(), smallCrystal_.get(), smallCoin_.get()}) {
    if (icon) icon->SetActive(false);
  }
  iconRect_ = small ? small->GetComponent<engine::RectTransform>() : nullptr;
}

void RewardTooltip::ChooseChest() { Choose(chest_.get(), smallChest_.get()); }
void RewardTooltip::ChooseCrystal() { Choose(crystal_.get(), smallCrystal_.get()); }
void RewardTooltip::ChooseCoin() { Choose(coin_.get(), smallCoin_.get()); }

void RewardTooltip::ShowGetRewardAnimation() {
  PlaySound("rewardTooltipBig");
  // A missing animation does not keep the tooltip from showing; it just appears without motion.
  if (getReawardTooltipAnimation_) getReawardTooltipAnimation_->PlayGetRewardAnimation(iconRect_.get());
  Show();
}

void RewardTooltip::ShowNextRewardAnimation() { StartCoroutine(PlayNextRewardAnimation()); }

engine::Routine RewardTooltip::PlayNextRewardAnimation() {
  // The one-frame wait means iconRect_ is read a frame after the request, so a Choose call made
  // later in the same frame still counts.
  co_await engine::NextFrame{};
  PlaySound("rewardTooltipBig");
  if (nextRewardTooltipAnimation_) nextRewardTooltipAnimation_->PlayAppearAnimation(iconRect_.get());
  Show();
}

void RewardTooltip::OnRewardWindowClick() {
  if (nextRewardTooltipAnimation_) nextRewardTooltipAnimation_->GetRewardAnimation();
}

void RewardTooltip::OnGetRewardClick() {
  if (getReawardTooltipAnimation_) getReawardTooltipAnimation_->GetRewardAnimation();
}

}  // namespace shop
