/*
 * Fills a pack's slot with reward icons and switches its button between a price and the advert
 * content. Set rebuilds the icons and resets the check, timer and button, so SetPurchased or
 * ShowAdsTimer must come after it to have a lasting effect. The first icon is taken to be the
 * pickaxes: GetPickaxesSlotPosition reads it and PlayRewardsAnimation skips it. A tap hands the
 * number stored by Set to the callback stored with it.
 */
#include "src/eventmodes/miner/RewardsPackSlot.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/eventmodes/miner/DailyGiftRewardSlot.h"
#include "src/eventmodes/miner/RewardsConfig.h"
#include "src/shop/SpecialOfferType.h"
#include "src/ui/offers/OfferRewardsAnimation.h"

namespace eventmodes::miner {

void RewardsPackSlot::BindWidgets(engine::WidgetTable& t) {
  using P = RewardsPackSlot;
  t.Widget("rewardsContent", &P::rewardsContent_);
  t.Widget("button", &P::button_);
  t.Click("button", &P::OnButtonClick);
  t.Widget("button/priceText", &P::priceText_);
  t.Widget("button/adsContent", &P::adsContent_);
  t.Widget("adsTimer", &P::adsTimer_);
  t.Widget("checker", &P::checker_);
}

// The configured price only selects a tier; the text shown comes from that tier, not from the
// pack.
std::string RewardsPackSlot::PriceText(const RewardsPack& pack) {
  const char* text = pack.price.c_str();
  char* end = nullptr;
  const float price = std::strtof(text, &end);
  // The whole text must parse as a number: "4.99" is looked up, while "4.99$" stops the parse at
  // the sign and ends as "N/A".
  const std::optional<shop::SpecialOfferType> tier =
      end != text && *end == '\0' ? shop::TierOf(price) : std::optional<shop::SpecialOfferType>{};
  if (!tier) return "N/A";
  return shop::GetPrice(*tier) + "$";
}

bool RewardsPackSlot::IsAdsPack(const RewardsPack& pack) { return pack.iapID.empty() && pack.adsCount > 0; }

void RewardsPackSlot::Set(int number, const RewardsPack& pack, std::function<void(int)> onPurchase) {
  number_ = number;
  onPurchase_ = std::move(onPurchase);
  // Icons of an earlier Set are destroyed first, so filling the slot again does not pile them up.
  for (const engine::Ref<DailyGiftRewardSlot>& icon : rewards_) {
    if (icon) engine::Destroy(icon->gameObject());
  }
  rewards_.clear();
  // Three rewards stand at -150, 0 and 150; a fourth would go to 300.
  float x = kFirstSlotPosition;
  for (const DailyReward& reward : pack.rewards) {
    engine::GameObject* made = engine::Layouts::Instantiate(kRewardLayout, rewardsContent_.get());
    DailyGiftRewardSlot* icon = made ? made->GetComponent<DailyGiftRewardSlot>() : nullptr;
    if (!icon) {
      engine::Log::Error(std::string("RewardsPackSlot: no ") + kRewardLayout + " layout with its reward");
      // The same layout serves all the rewards, so the loop ends at the first failure. Icons
      // already made stay, and the button is still set up below.
      break;
    }
    icon->SetAnchoredPosition({x, 0.0f});
    icon->SetCount(reward.reward.count);
    icon->SetIcon(reward.icon);
    icon->SetIconPosition(reward.iconPosition);
    icon->SetIconScale(reward.iconScale);
    rewards_.emplace_back(*icon);
    x += kSlotsSpace;
  }
  checker_->SetActive(false);
  adsTimer_->gameObject().SetActive(false);
  button_->SetActive(true);
  const bool paid = !IsAdsPack(pack);
  adsContent_->SetActive(!paid);
  priceText_->gameObject().SetActive(paid);
  if (paid) priceText_->set_text(PriceText(pack));
}

void RewardsPackSlot::SetPurchased() {
  button_->SetActive(false);
  // The countdown takes the place of the check, so ShowAdsTimer has to run before this call for
  // the check to stay hidden.
  if (!adsTimer_->gameObject().activeSelf()) checker_->SetActive(true);
}

void RewardsPackSlot::ShowAdsButton() {
  adsTimer_->gameObject().SetActive(false);
  adsContent_->SetActive(true);
  button_->SetActive(true);
}

// The timer is bound outside the button, so it can show while the button is off; the advert
// content sits inside the button.
void RewardsPackSlot::ShowAdsTimer() {
  adsTimer_->gameObject().SetActive(true);
  adsContent_->SetActive(false);
  button_->SetActive(false);
}

void RewardsPackSlot::UpdateTimer(const std::string& text) { adsTimer_->set_text(text); }

void RewardsPackSlot::PlayRewardsAnimation(std::vector<shop::RewardData> granted) {
  std::vector<engine::Ref<engine::Transform>> from;
  for (std::size_t i = 1; i < rewards_.size(); ++i) {
    // A missing icon still adds a null entry, which keeps the later icons lined up with their
    // rewards in granted.
    from.emplace_back(rewards_[i] ? &rewards_[i]->transform() : nullptr);
  }
  StartCoroutine(ui::OfferRewardsAnimation::Play(std::move(granted), std::move(from), engine::Ref<engine::Transform>(transform()),
                                                 true));
}

engine::Vector3 RewardsPackSlot::GetPickaxesSlotPosition() const {
  // Without a first icon the slot's own position serves as the starting point.
  if (rewards_.empty() || !rewards_.front()) return transform().position();
  return rewards_.front()->transform().position();
}

void RewardsPackSlot::OnButtonClick() {
  if (onPurchase_) onPurchase_(number_);
}

}  // namespace eventmodes::miner
