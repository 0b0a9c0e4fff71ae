/*
 * Builds one gift day's row and switches it between its looks. Set creates a reward slot per entry
 * and keeps slots_ and rewardKinds_ in step, so that AnimationStarts can later match granted
 * rewards to icons by kind. The look methods go through ShowLook, and the timer text is written
 * only in the look that shows it.
 */
#include "src/eventmodes/miner/DailyGiftsSlot.h"

#include <cstddef>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/eventmodes/miner/DailyGiftRewardSlot.h"
#include "src/eventmodes/miner/RewardsConfig.h"
#include "src/ui/offers/OfferRewardsAnimation.h"
#include "src/ui/widgets/SButton.h"

namespace eventmodes::miner {

void DailyGiftsSlot::BindWidgets(engine::WidgetTable& t) {
  using P = DailyGiftsSlot;
  t.Widget("dayText", &P::dayText_);
  t.Widget("rewardsContent", &P::rewardsContent_);
  t.Widget("checker", &P::checker_);
  t.Widget("claimButton", &P::claimButton_);
  t.Click("claimButton", &P::OnClaimClick);
  t.Widget("timerText", &P::timerText_);
}

void DailyGiftsSlot::Set(int dayNumber, const std::vector<DailyReward>& rewards, std::function<void()> onClaimClick) {
  onClaimClick_ = std::move(onClaimClick);
  std::string title = engine::Localization::Translate("tkDayNumber");
  // Days count from 0 in code and from 1 on screen, so dayNumber 0 reads as 1.
  engine::Localization::ReplaceAll(title, "[n]", std::to_string(dayNumber + 1));
  dayText_->set_text(std::move(title));
  rewardKinds_.clear();
  slots_.clear();
  // Three rewards land at x = -150, 0 and 150.
  float x = kFirstSlotPosition;
  for (const DailyReward& reward : rewards) {
    engine::GameObject* made = engine::Layouts::Instantiate(kRewardPrefab, rewardsContent_.get());
    auto* slot = made ? made->GetComponent<DailyGiftRewardSlot>() : nullptr;
    // A missing layout ends the build; the slots made so far stay in the row.
    if (!slot) {
      engine::Log::Error(std::string("DailyGiftsSlot: no ") + kRewardPrefab + " layout with its slot");
      return;
    }
    slot->SetAnchoredPosition({x, 0.0f});
    slot->SetCount(reward.reward.count);
    slot->SetIcon(reward.icon);
    slot->SetIconPosition(reward.iconPosition);
    // Scaled after SetIcon, which sets the native size that the factor is applied to.
    slot->SetIconScale(reward.iconScale);
    slots_.emplace_back(*slot);
    // Pushed together with the slot, since AnimationStarts reads both lists with one index.
    rewardKinds_.push_back(reward.reward.rewardType);
    x += kSlotsSpace;
  }
}

// Sets all three parts on every call, so no part of the previous look stays visible.
void DailyGiftsSlot::ShowLook(bool timer, bool checker, bool claim) {
  timerText_->gameObject().SetActive(timer);
  checker_->SetActive(checker);
  claimButton_->gameObject().SetActive(claim);
}

void DailyGiftsSlot::SetCollected() { ShowLook(false, true, false); }
void DailyGiftsSlot::ShowClaimButton() { ShowLook(false, false, true); }
void DailyGiftsSlot::ShowTimer() { ShowLook(true, false, false); }
void DailyGiftsSlot::SetNotReached() { ShowLook(false, false, false); }

bool DailyGiftsSlot::IsCollectedShown() const { return checker_->activeSelf(); }
bool DailyGiftsSlot::IsClaimButtonShown() const { return claimButton_->gameObject().activeSelf(); }
bool DailyGiftsSlot::IsTimerShown() const { return timerText_->gameObject().activeSelf(); }

void DailyGiftsSlot::UpdateTimer(const std::string& text) {
  if (IsTimerShown()) timerText_->set_text(text);
}

engine::Vector3 DailyGiftsSlot::GetDailyRewardsPickaxesSlotPosition() const {
  // The row's own position stands in when there are no slots or the first one is gone.
  if (!slots_.empty() && slots_.front()) return slots_.front()->iconTransform().position();
  return transform().position();
}

void DailyGiftsSlot::PlayRewardsAnimation(std::vector<shop::RewardData> granted) {
  // Worked out in a statement of its own, because granted is moved away in the call below.
  std::vector<engine::Ref<engine::Transform>> starts = AnimationStarts(granted);
  StartCoroutine(ui::OfferRewardsAnimation::Play(std::move(granted), std::move(starts), engine::Ref<engine::Transform>(transform()),
                                                 true));
}

// Matched by kind, so the order the gift reports its entries in does not matter; an entry whose
// kind the row does not show starts at the first icon, and without icons at the row.
std::vector<engine::Ref<engine::Transform>> DailyGiftsSlot::AnimationStarts(const std::vector<shop::RewardData>& granted) const {
  std::vector<engine::Ref<engine::Transform>> starts;
  starts.reserve(granted.size());
  // Marks icons already used, so two rewards of one kind start at different icons. With a row of
  // pickaxes, gold, gold and a grant of gold, gold, pickaxes, the starts are slots 1, 2 and 0.
  std::vector<bool> taken(slots_.size(), false);
  for (const shop::RewardData& entry : granted) {
    engine::Transform* from = nullptr;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      if (taken[i] || !slots_[i] || rewardKinds_[i] != entry.rewardType) continue;
      taken[i] = true;
      from = &slots_[i]->iconTransform();
      break;
    }
    // More grants of a kind than the row has icons for also end up here, at the first icon.
    if (!from && !slots_.empty() && slots_.front()) from = &slots_.front()->iconTransform();
    starts.emplace_back(from ? *from : transform());
  }
  return starts;
}

void DailyGiftsSlot::OnClaimClick() {
  // Calling an empty std::function would throw, so a row that was given no handler ignores the
  // click.
  if (onClaimClick_) onClaimClick_();
}

}  // namespace eventmodes::miner
