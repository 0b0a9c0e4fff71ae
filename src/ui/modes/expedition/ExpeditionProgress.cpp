/*
 * Shows the current expedition's rewards as a track of slots and pays them out in order, one per
 * claim. ApplyLooks sets the slots' looks from two counters of the ExpeditionController, stages
 * passed and rewards claimed. A click on a slot goes back to the track's GetReward, which raises
 * the claimed counter, hands out the reward and starts a coroutine that either refreshes the looks
 * or moves on to the next expedition. Once the expeditions have ended, the coming-soon panel takes
 * the track's place.
 */
#include "src/ui/modes/expedition/ExpeditionProgress.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Chest.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/ItemsController.h"
#include "src/modes/expedition/ExpeditionController.h"
#include "src/offers/RewardsUIAnimationController.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/GoldEvents.h"
#include "src/ui/widgets/ChangeScaleAnimation.h"
#include "src/ui/widgets/SButton.h"

namespace ui {

using modes::ExpeditionController;

namespace {
constexpr const char* kGoldSprite = "GoldPile";
constexpr const char* kIngotsSprite = "IngotsPile";
constexpr float kGoldSpread = 30.0f;
constexpr float kSlotsUpdateDelay = 1.0f;
constexpr float kNextExpeditionDelay = 2.0f;
}  // namespace

void ExpeditionRewardSlot::BindWidgets(engine::WidgetTable& t) {
  using P = ExpeditionRewardSlot;
  t.Widget("button", &P::button_);
  t.Click("button", &P::OnButtonClick);
  t.Widget("button/greenBg", &P::greenBg_);
  t.Widget("button/glowBg", &P::glowBg_);
  t.Widget("button/glow", &P::glow_);
  t.Widget("button/rewardImage", &P::rewardImage_);
  t.Widget("button/rewardText", &P::rewardText_);
  t.Widget("button/checker", &P::checker_);
  t.Widget("claimPanel", &P::claimPanel_);
  t.Widget("progress", &P::progress_);
  t.Widget("progress/progressBar", &P::progressBar_);
}

// The template look: a stage not yet passed.
void ExpeditionRewardSlot::Awake() {
  // The pulse is added at run time and kept off until SetCanGet turns it on.
  scaleAnimation_ = &rewardImage_->gameObject().AddComponent<ChangeScaleAnimation>();
  scaleAnimation_->set_enabled(false);
  button_->SetInteractable(false);
}

// Gold comes before ingots and ingots before a chest, the same order as in GetReward, so the
// picture matches what is paid. A reward with 50 gold and a chest shows and pays the gold. A
// reward with none of them leaves the template picture.
void ExpeditionRewardSlot::SetReward(const modes::ExpeditionReward& reward) {
  if (reward.gold >= 1) {
    rewardImage_->set_sprite(kGoldSprite);
    rewardText_->set_text("x" + std::to_string(reward.gold));
  } else if (reward.ingots >= 1) {
    rewardImage_->set_sprite(kIngotsSprite);
    rewardText_->set_text("x" + std::to_string(reward.ingots));
  } else if (reward.chest) {
    rewardImage_->set_sprite(reward.chest->icon);
    rewardText_->set_text("");
  }
}

// Turns off the glow, claim panel and pulse that SetCanGet turned on and closes the button, so it
// works both right after a claim and on a freshly made slot.
void ExpeditionRewardSlot::SetGetted() {
  checker_->SetActive(true);
  glowBg_->SetActive(false);
  progressBar_->SetActive(true);
  greenBg_->SetActive(true);
  glow_->SetActive(false);
  claimPanel_->SetActive(false);
  scaleAnimation_->set_enabled(false);
  button_->SetInteractable(false);
}

// Leaves checker_ and greenBg_ alone, so it does not turn a claimed slot back into an open one.
void ExpeditionRewardSlot::SetCanGet() {
  glowBg_->SetActive(true);
  progressBar_->SetActive(true);
  glow_->SetActive(true);
  claimPanel_->SetActive(true);
  scaleAnimation_->set_enabled(true);
  button_->SetInteractable(true);
}

// Has to come after SetCanGet, which would open the button again.
void ExpeditionRewardSlot::SetCurrent() { button_->SetInteractable(false); }

void ExpeditionRewardSlot::HideProgressBar() { progress_->SetActive(false); }

// Claimed and claimable are read back from the widgets; the slot keeps no state flag of its own.
bool ExpeditionRewardSlot::IsClaimed() const { return checker_->activeSelf() && greenBg_->activeSelf(); }
bool ExpeditionRewardSlot::IsClaimable() const { return glow_->activeSelf() && claimPanel_->activeSelf(); }
bool ExpeditionRewardSlot::IsPulsing() const { return scaleAnimation_ && scaleAnimation_->enabled(); }
bool ExpeditionRewardSlot::HasConnector() const { return progress_->activeSelf(); }

bool ExpeditionRewardSlot::IsClickable() const {
  const engine::Button* button = button_->GetButton();
  return button && button->interactable();
}

// A slot passes on no index, since the track decides which reward is next. A click while the
// button is off or missing is dropped.
void ExpeditionRewardSlot::OnButtonClick() {
  if (!IsClickable()) return;
  if (ExpeditionProgress* track = expeditionProgress_.get()) track->GetReward();
}

void ExpeditionProgress::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &ExpeditionProgress::content_);
  t.Widget("cominSoonPanel", &ExpeditionProgress::cominSoonPanel_);
}

bool ExpeditionProgress::IsComingSoonShown() const { return cominSoonPanel_->activeSelf(); }

// Builds on the first call only. Later openings find the slots in place, and claims update them
// through the coroutines.
void ExpeditionProgress::UpdateProgress() {
  if (isUpdated_) return;
  isUpdated_ = true;
  Build();
}

void ExpeditionProgress::Build() {
  const bool ended = ExpeditionController::IsExpeditonEnd();
  cominSoonPanel_->SetActive(ended);
  content_->gameObject().SetActive(!ended);
  if (!ended) SpawnSlots();
}

// Slots that are already gone are skipped. The list must be emptied as well, because SpawnSlots
// appends and ApplyLooks takes a slot's index for its stage.
void ExpeditionProgress::ClearSlots() {
  for (const engine::Ref<ExpeditionRewardSlot>& slot : slots_) {
    if (ExpeditionRewardSlot* live = slot.get()) engine::Destroy(live->gameObject());
  }
  slots_.clear();
}

void ExpeditionProgress::SpawnSlots() {
  ExpeditionController* controller = ExpeditionController::Get();
  const modes::ExpeditionData* expedition = controller ? controller->GetCurrentExpeditionData() : nullptr;
  if (!expedition) return;
  // Every reward of this expedition claimed: the next one begins.
  if (ExpeditionController::GetRewardNumber() >= expedition->StageCount()) {
    // With five stages this is reached once five rewards are claimed, when a track of claimed
    // slots would have nothing left to offer.
    controller->AddExpeditionNumber();
    if (ExpeditionController::IsExpeditonEnd()) {
      // Build now takes its ended branch, which does not call SpawnSlots, so the two do not call
      // each other any further.
      Build();
      return;
    }
    // The old pointer was read for the finished expedition, so it is fetched again before its
    // rewards are listed.
    expedition = controller->GetCurrentExpeditionData();
  }
  for (const modes::ExpeditionReward& reward : expedition->rewards) {
    engine::GameObject* made = engine::Layouts::Instantiate(slotPrefab, &content_->transform());
    ExpeditionRewardSlot* slot = made ? made->GetComponent<ExpeditionRewardSlot>() : nullptr;
    if (!slot) {
      engine::Log::Error(std::string("ExpeditionProgress: no ") + slotPrefab + " layout with its slot");
      return;
    }
    slot->SetReward(reward);
    // Without the track a slot's click would lead nowhere.
    slot->SetExpeditionProgress(*this);
    slots_.emplace_back(*slot);
  }
  ApplyLooks();
}

// With three stages passed and one reward claimed, slot 0 is claimed, slots 1 and 2 look
// claimable, and SetCurrent then closes slot 2's button. Slots from 3 on keep their template look,
// as nothing here resets a slot.
void ExpeditionProgress::ApplyLooks() {
  const int passed = ExpeditionController::GetDungeonNumber();
  const int claimed = ExpeditionController::GetRewardNumber();
  const int last = static_cast<int>(slots_.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    ExpeditionRewardSlot* slot = slots_[static_cast<std::size_t>(i)].get();
    if (!slot) continue;
    if (i < passed) {
      if (i < claimed) {
        slot->SetGetted();
      } else {
        slot->SetCanGet();
      }
    }
    if (i == claimed + 1) slot->SetCurrent();
    if (i == last) slot->HideProgressBar();
  }
}

void ExpeditionProgress::GetReward() {
  ExpeditionController* controller = ExpeditionController::Get();
  const modes::ExpeditionData* expedition = controller ? controller->GetCurrentExpeditionData() : nullptr;
  // The claimed counter is also the index of the next reward. With two claimed and three passed,
  // index 2 is paid; with three claimed and three passed, nothing is.
  const int index = ExpeditionController::GetRewardNumber();
  // Only a passed stage's reward, and each once.
  if (!expedition || index < 0 || index >= expedition->StageCount() || index >= ExpeditionController::GetDungeonNumber()) {
    return;
  }
  // Copied because AddExpeditionNumber below may change the current expedition before the reward
  // is handed out.
  const modes::ExpeditionReward reward = expedition->rewards[static_cast<std::size_t>(index)];
  ExpeditionRewardSlot* from = index < static_cast<int>(slots_.size()) ? slots_[static_cast<std::size_t>(index)].get() : nullptr;
  // If the slot is gone, the reward animation starts from the track itself.
  const engine::Transform* start = from ? &from->rewardImage().transform() : &transform();
  // Stored before the grant: a quit in between loses no claim and grants nothing twice.
  ExpeditionController::SetRewardNumber(index + 1);
  // The claimed slot is the granted one, not necessarily the clicked one.
  if (from) from->SetGetted();
  // With five stages, index 3 leads to a refresh and index 4, the last, to the next expedition.
  if (index + 1 < expedition->StageCount()) {
    StartCoroutine(WaitAndUpdateSlots());
  } else {
    // The expedition number moves on at once; the picture alone waits, so the player still sees
    // the finished track.
    controller->AddExpeditionNumber();
    StartCoroutine(WaitAndChangeExpedition());
  }
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  // Gold and chests are handed over as events, while ingots are added directly through the items
  // controller. Without that controller the amount is logged, although the claim has already been
  // counted.
  if (reward.gold >= 1) {
    shop::GoldRewardArgs args;
    args.amount = reward.gold;
    args.from = start;
    args.spread = kGoldSpread;
    bus.GetEvent<shop::OnGoldPurchasedEvent>().Publish(args);
  } else if (reward.ingots >= 1) {
    if (items::ItemsController* items = items::ItemsController::Get()) {
      items->AddItemResourceAndSave(reward.ingots);
    } else {
      engine::Log::Error("ExpeditionProgress: no items controller for " + std::to_string(reward.ingots) + " ingots");
    }
    if (offers::RewardsUIAnimationController* animation = offers::RewardsUIAnimationController::Get()) {
      animation->ShowRewardText(reward.ingots, start->position());
    }
  } else if (reward.chest) {
    bus.GetEvent<shop::OnOpenChestsEvent>().Publish(std::vector<std::string>{reward.chestName});
  }
}

// Until this runs, the next slot's button may still be closed from the previous ApplyLooks; the
// new counter opens it if its stage is passed.
engine::Routine ExpeditionProgress::WaitAndUpdateSlots() {
  co_await engine::WaitForSeconds{kSlotsUpdateDelay};
  ApplyLooks();
}

engine::Routine ExpeditionProgress::WaitAndChangeExpedition() {
  // The number was raised before this coroutine started, so the test already covers the step past
  // the last expedition. The coming-soon panel then appears without the delay.
  if (ExpeditionController::IsExpeditonEnd()) {
    content_->gameObject().SetActive(false);
    cominSoonPanel_->SetActive(true);
    co_return;
  }
  co_await engine::WaitForSeconds{kNextExpeditionDelay};
  // The old slots go first, or the new ones would be appended behind them and get the wrong
  // indices.
  ClearSlots();
  SpawnSlots();
}

}  // namespace ui
