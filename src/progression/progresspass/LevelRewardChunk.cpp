/*
 * Lays out one world's stretch of the rewards line and moves its progress bar. Awake collects the
 * slots, SetSlots fills them and measures where each stands along the bar, and UpdateSlots turns
 * the entries' states into slot looks and a bar fill. UpdateSlots reads the measured points by
 * slot index, so SetSlots must run before it. The position getters give the slots' centres to a
 * caller that wants to find a reward on the line.
 */
#include "src/progression/progresspass/LevelRewardChunk.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/ProgressReward.h"
#include "src/progression/progresspass/RewardSlot.h"

namespace progression {
namespace {

// Takes the anchored x as the left edge: x 120 and width 80 give 160.
float CentreFromLeft(const engine::RectTransform& rect) { return rect.anchoredPosition().x + rect.width() / 2; }

}  // namespace

void LevelRewardChunk::BindWidgets(engine::WidgetTable& t) {
  using C = LevelRewardChunk;
  t.Widget("slots", &C::slotsRoot_);
  t.Widget("comingSoonSlot", &C::comingSoonSlot_);
  t.Widget("header/worldName", &C::worldLocalize_);
  t.Widget("header/worldIcon", &C::worldIcon_);
  t.Widget("firstDivider", &C::firstDivider_);
  t.Widget("bars/bg0", &C::bg0_);
  t.Widget("bars/bg1", &C::bg1_);
  t.Widget("bars/bg2", &C::bg2_);
  t.Widget("bars/bg0/bar", &C::bar0_);
  t.Widget("bars/bg1/bar", &C::bar1_);
  t.Widget("bars/bg2/bar", &C::bar2_);
}

void LevelRewardChunk::Awake() {
  // Set before the early return, so a chunk without a slots root still has the middle bar.
  progressBar_ = bar1_;
  if (!slotsRoot_) return;
  for (int i = 0; i < slotsRoot_->childCount(); ++i) {
    // Children without a RewardSlot are passed over; the rest keep child order, which ties slot j
    // to entry j.
    if (auto* slot = slotsRoot_->GetChild(i).gameObject().GetComponent<RewardSlot>()) slots_.push_back(slot);
  }
}

engine::GameObject* LevelRewardChunk::comingSoonSlot() const {
  return comingSoonSlot_ ? &comingSoonSlot_->gameObject() : nullptr;
}

// The index must lie from 0 to kBars - 1, as it is used unchecked. If the chosen bar is missing,
// progressBar_ becomes null and FillBar does nothing.
void LevelRewardChunk::UseBar(int index) {
  const engine::Ref<engine::Image>* bgs[kBars] = {&bg0_, &bg1_, &bg2_};
  const engine::Ref<engine::Image>* bars[kBars] = {&bar0_, &bar1_, &bar2_};
  for (int i = 0; i < kBars; ++i) {
    if (*bgs[i]) (*bgs[i])->gameObject().SetActive(i == index);
    if (*bars[i]) (*bars[i])->gameObject().SetActive(i == index);
  }
  progressBar_ = *bars[index];
}

void LevelRewardChunk::SetSlots(const LevelRewardsData& world, int firstNumber) {
  // Number 0 marks the first world. Its bar is chosen before the measuring below, which depends on
  // the bar in use; a later UseBar does not measure again.
  if (firstNumber == 0) {
    if (firstDivider_) firstDivider_->SetActive(false);
    UseBar(0);
  }
  // The fill that reaches a slot is where its centre stands along the bar.
  barPoints_.clear();
  const engine::Image* bar = progressBar_.get();
  const float barLeft = bar ? bar->rectTransform().worldRect().x : 0;
  const float barWidth = bar ? bar->rectTransform().worldRect().width : 0;
  for (std::size_t j = 0; j < slots_.size(); ++j) {
    RewardSlot& slot = *slots_[j];
    const float centre = slot.GetRectTransform() ? slot.GetRectTransform()->worldRect().center().x : 0;
    // With the bar's left at 100, its width 400 and a centre at 300 the point is 0.5. Hidden slots
    // get a point too, so that barPoints_ and slots_ share their indices.
    barPoints_.push_back(barWidth > 0 ? (centre - barLeft) / barWidth : 0);
    const bool shown = j < world.rewardsData.size() && world.rewardsData[j].reward;
    slot.gameObject().SetActive(shown);
    if (!shown) continue;
    slot.InitSlot();
    slot.SetReward(*world.rewardsData[j].reward, firstNumber + static_cast<int>(j));
  }
}

void LevelRewardChunk::SetAsLast() {
  if (comingSoonSlot_) comingSoonSlot_->gameObject().SetActive(true);
  UseBar(2);
  isLast_ = true;
}

void LevelRewardChunk::SetWorld(const std::string& term, const std::string& sprite) {
  if (worldLocalize_) worldLocalize_->SetTerm(term);
  if (worldIcon_) worldIcon_->set_sprite(sprite);
}

void LevelRewardChunk::FillBar(float amount) {
  if (progressBar_) progressBar_->set_fillAmount(amount);
}

// Later slots overwrite the fill of earlier ones, so the bar ends at the last current or done
// entry: with points 0.2, 0.4, 0.6 and states done, current, notReached it stops at 0.4. If no
// entry is in those states, the fill stays as it was.
void LevelRewardChunk::UpdateSlots(const LevelRewardsData& world) {
  isAllDone_ = true;
  for (std::size_t j = 0; j < slots_.size() && j < world.rewardsData.size(); ++j) {
    switch (world.rewardsData[j].state) {
      case LevelRewardState::current:
        slots_[j]->SetCanGet();
        FillBar(barPoints_[j]);
        isAllDone_ = false;
        break;
      case LevelRewardState::done:
        slots_[j]->SetGetted();
        FillBar(barPoints_[j]);
        break;
      default:
        isAllDone_ = false;
        break;
    }
  }
  // On the last world the bar runs on past the final slot's point to its end once everything is
  // collected.
  if (isLast_ && isAllDone_) FillBar(1);
}

float LevelRewardChunk::GetSlotXPosition(const core::ProgressReward& reward) const {
  RewardSlot* slot = GetSlot(reward);
  engine::RectTransform* rect = slot ? slot->GetRectTransform() : nullptr;
  return rect ? CentreFromLeft(*rect) : -1;
}

float LevelRewardChunk::GetLastSlotPosition() const { return comingSoonSlot_ ? CentreFromLeft(*comingSoonSlot_) : 0; }

RewardSlot* LevelRewardChunk::GetSlot(const core::ProgressReward& reward) const {
  for (RewardSlot* slot : slots_) {
    // Hidden slots are skipped because SetSlots hides a slot without clearing its earlier reward.
    // Rewards match by ID, so a copy finds the slot as well.
    if (slot->gameObject().activeSelf() && slot->GetReward() && slot->GetReward()->ID == reward.ID) return slot;
  }
  return nullptr;
}

}  // namespace progression
