/*
 * Drives one slot of the rewards window: InitSlot resets it, SetReward fills it, and then
 * SetCanGet, SetGetted or NextRewardAnimation gives it the look of its state. A press, or
 * SetCanGet itself for a world, leads to OnGetButtonClick, which asks the pass whether the reward
 * may be collected, pays resources or switches the world, and reports the collection. Scale
 * animations share scaleTween_, so a new one first stops the last.
 */
#include "src/progression/progresspass/RewardSlot.h"

#include <string>
#include <type_traits>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Chest.h"
#include "src/core/data/ProgressReward.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/progression/LevelRewardsController.h"
#include "src/progression/WorldsData.h"
#include "src/progression/progresspass/ProgressPassEvents.h"
#include "src/run/GameModeController.h"
#include "src/shop/Crystals.h"
#include "src/shop/CrystalsEvents.h"
#include "src/shop/GoldEvents.h"
#include "src/ui/LanguageEvents.h"
#include "src/ui/widgets/ChangeScaleAnimation.h"
#include "src/ui/widgets/SButton.h"

namespace progression {
namespace {

using Type = core::ProgressRewardType;

constexpr float kRewardSpread = 30;
const engine::Color kGettedText = engine::Color::FromBytes(0x8C, 0xC8, 0x7A);
// Objectives text: next or plain, collectable, collected.
const engine::Color kObjectiveColors[] = {engine::Color::FromBytes(0xC8, 0xD2, 0xE0), engine::Color::FromBytes(0xFF, 0xD3, 0x6B),
                                          engine::Color::FromBytes(0x8C, 0xC8, 0x7A)};
// These index kObjectiveColors, so the values and the order of the colours have to change
// together.
constexpr int kLookNext = 0;
constexpr int kLookCanGet = 1;
constexpr int kLookGetted = 2;

// Takes a reference to an object or to any component; for a component it switches the whole object
// it sits on, not just the component.
template <class T>
void SetShown(const engine::Ref<T>& widget, bool shown) {
  if (!widget) return;
  // Chosen at compile time, so the component branch is not built for GameObject itself.
  if constexpr (std::is_same_v<T, engine::GameObject>) {
    widget->SetActive(shown);
  } else {
    widget->gameObject().SetActive(shown);
  }
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->set_text(value);
}

// Relies on the enum's order, with empty first and hero last; a kind added after hero would count
// as unknown until this range is widened.
bool KnownType(Type type) { return type >= Type::empty && type <= Type::hero; }

}  // namespace

void RewardSlot::BindWidgets(engine::WidgetTable& t) {
  using S = RewardSlot;
  t.Widget("content", &S::rectTransform);
  // Three references look at the same "content" object: its rect, the target of the next-reward
  // pulse, and its looping scale animation.
  t.Widget("content", &S::nextRewardContent);
  t.Widget("content", &S::scaleAnimation);
  t.Widget("content/rewardBg", &S::rewardBg);
  t.Widget("content/canGetBg", &S::canGetBg);
  t.Widget("content/glow", &S::glowAnimation);
  t.Widget("content/nextReward", &S::nextReward);
  t.Widget("content/objectivesText", &S::objectivesText);
  t.Widget("content/icons/chestIcon", &S::chestIcon);
  t.Widget("content/icons/goldIcon", &S::goldIcon);
  t.Widget("content/icons/crystalIcon", &S::crystalIcon);
  t.Widget("content/texts/rewardText", &S::rewardText);
  t.Widget("content/texts/crystalsText", &S::crystalsText);
  t.Widget("content/conditionText", &S::conditionText);
  t.Widget("content/checkImage", &S::checkImage);
  t.Widget("content/getButton", &S::getButton);
  t.Click("content/getButton", &S::OnGetButtonClick);
}

void RewardSlot::InitSlot() {
  if (getButton) getButton->SetInteractable(false);
  SetShown(canGetBg, false);
  SetShown(checkImage, false);
  SetPulse(false);
  GetRectTransform();
  // Cleared before subscribing, so calling InitSlot again does not make the slot answer each
  // language change twice.
  subs_.Clear();
  subs_.Add<ui::OnLanguageChangeEvent>(this, &RewardSlot::OnLanguageChange);
}

void RewardSlot::OnDestroy() {
  subs_.Clear();
  // The tween drives this slot's content, so it is stopped here and not left running on a
  // destroyed object.
  if (scaleTween_) scaleTween_->Kill();
}

// Looked up on first use and then cached. This is the rect of the slot's own object, while
// rectTransform is bound to "content" inside it.
engine::RectTransform* RewardSlot::GetRectTransform() {
  if (!rectCache_) rectCache_ = gameObject().GetComponent<engine::RectTransform>();
  return rectCache_.get();
}

const engine::Transform* RewardSlot::GetRewardPoint() const { return crystalIcon ? &crystalIcon->transform() : nullptr; }

// Keeps a pointer to the reward, so the caller's object has to outlive the slot's use of it. Every
// reward widget is hidden first, and then only those of this reward's kind are shown, so nothing
// remains from an earlier one.
void RewardSlot::SetReward(const core::ProgressReward& reward, int slotNumber) {
  reward_ = &reward;
  slotNum_ = slotNumber;
  isWorld_ = reward.rewardType == Type::newMap;
  SetShown(nextReward, false);
  SetShown(rewardBg, true);
  // GrantsHere reads reward_, so the fields above have to be set first. A world gets no button
  // because SetCanGet collects it.
  SetShown(getButton, !isWorld_ && GrantsHere());
  SetShown(chestIcon, false);
  SetShown(goldIcon, false);
  SetShown(crystalIcon, false);
  SetShown(crystalsText, false);
  SetText(rewardText, "");
  if (!KnownType(reward.rewardType)) {
    engine::Log::Error("Rewards window: reward " + std::to_string(reward.ID) + " is of an unknown kind; shown and granted as nothing");
  }
  // Has to follow the clearing of rewardText above, because for a chest it writes the chest's
  // label there.
  ShowTexts();
  if (isWorld_) {
    // A world in slot 0 goes without its objective line; in any other slot the line stays, with
    // the number.
    if (slotNumber == 0) SetShown(objectivesText, false);
    return;
  }
  SetObjectivesColor(kLookNext);
  if (reward.rewardType == Type::chest) {
    const core::Chest* chest = core::Chest::Get(reward.chest);
    if (!chest) engine::Log::Error("Rewards window: reward " + std::to_string(reward.ID) + " names no known chest \"" + reward.chest + "\"");
    if (chestIcon && chest) chestIcon->set_sprite(chest->icon);
    // An unknown chest is logged and its icon stays hidden, so no picture from an earlier reward
    // shows.
    SetShown(chestIcon, chest != nullptr);
  } else if (reward.rewardType == Type::resource && (reward.gold > 0 || reward.crystals >= 1)) {
    // Both amounts show when the reward gives both, as both are granted.
    SetShown(goldIcon, reward.gold > 0);
    SetShown(crystalIcon, reward.crystals >= 1);
    if (reward.gold > 0) {
      // Gold takes the main text when present: gold 100 with crystals 5 gives x100 and x5 in two
      // texts, while crystals 5 alone puts x5 in the main text and leaves crystalsText hidden.
      SetText(rewardText, "x" + std::to_string(reward.gold));
      if (reward.crystals >= 1) {
        SetText(crystalsText, "x" + std::to_string(reward.crystals));
        SetShown(crystalsText, true);
      }
    } else {
      SetText(rewardText, "x" + std::to_string(reward.crystals));
    }
  }
}

// Writes only the words that depend on the language, so it can run again after a language change;
// amounts such as x100 are left as SetReward wrote them.
void RewardSlot::ShowTexts() {
  if (!reward_) return;
  SetText(conditionText, reward_->task.condition.empty() ? "" : engine::Localization::Translate(reward_->task.condition));
  SetText(objectivesText, engine::Localization::Translate("tkObjective") + " " + std::to_string(slotNum_));
  if (reward_->rewardType == Type::chest) SetText(rewardText, engine::Localization::Translate("tkChest"));
}

void RewardSlot::OnLanguageChange() { ShowTexts(); }

// Decides both whether the button is shown and whether a press is accepted, so a kind added here
// also needs its handling in OnGetButtonClick.
bool RewardSlot::GrantsHere() const {
  if (!reward_) return false;
  switch (reward_->rewardType) {
    case Type::resource:
    case Type::chest:
    case Type::newMap:
      return true;
    default:
      return false;
  }
}

// The pass has the last word on readiness; without a pass or a reward nothing can be collected.
bool RewardSlot::canBeCollected() const {
  const LevelRewardsController* pass = LevelRewardsController::Get();
  return reward_ && pass && pass->CanCollect(reward_);
}

void RewardSlot::SetObjectivesColor(int look) {
  if (objectivesText) objectivesText->set_color(kObjectiveColors[look]);
}

void RewardSlot::SetPulse(bool on) {
  if (scaleAnimation) scaleAnimation->set_enabled(on);
  SetShown(glowAnimation, on);
}

// For a world this is the collection itself, not just a look, and isGetted_ keeps a repeated call
// from collecting again. Other kinds only light up and wait for the press.
void RewardSlot::SetCanGet() {
  if (!reward_) return;
  if (isWorld_) {
    if (isGetted_) return;
    // Runs before the collection, so the perks are already unlocked when its events are published.
    UnlockPerks();
    OnGetButtonClick();
    return;
  }
  SetObjectivesColor(kLookCanGet);
  SetShown(checkImage, false);
  if (getButton) getButton->SetInteractable(GrantsHere());
  SetShown(canGetBg, true);
  SetPulse(true);
}

void RewardSlot::UnlockPerks() {
  if (reward_) LevelRewardsController::UnlockWorldPerks(reward_->worldNum);
}

void RewardSlot::OnGetButtonClick() {
  // isButtonClicked_ limits the slot to one successful collection; it is set only after the checks
  // below, so a refused press can be tried again.
  if (isButtonClicked_ || !reward_ || !GrantsHere()) return;
  if (!canBeCollected()) {
    engine::Log::Error("Rewards window: reward " + std::to_string(reward_->ID) + " is not ready to collect; nothing granted");
    return;
  }
  const core::ProgressReward& reward = *reward_;
  // Tested before the flags are set, so an empty resource reward is neither marked as collected
  // nor reported to the pass.
  if (reward.rewardType == Type::resource && reward.gold <= 0 && reward.crystals < 1) {
    engine::Log::Error("Rewards window: reward " + std::to_string(reward.ID) + " gives neither gold nor crystals; not collected");
    return;
  }
  // Both flags are set before any event is published, so a listener that calls back into this slot
  // cannot make it grant twice.
  isButtonClicked_ = true;
  isGetted_ = true;
  SetPulse(false);
  auto& bus = core::GlobalEventManager::Get();
  if (reward.rewardType == Type::resource) {
    if (reward.crystals >= 1) {
      // Crystals are added by this call and the event follows it; gold below has no such call and
      // goes out through its event alone.
      shop::Crystals::AddEarned(reward.crystals, "progress_pass");
      bus.GetEvent<shop::OnCrystalsRewardEventGet>().Publish({reward.crystals, GetRewardPoint(), kRewardSpread});
    }
    if (reward.gold > 0) {
      shop::GoldRewardArgs gold;
      gold.amount = reward.gold;
      gold.from = goldIcon ? &goldIcon->transform() : nullptr;
      gold.spread = kRewardSpread;
      bus.GetEvent<shop::OnGoldRewardEventGet>().Publish(gold);
    }
  } else if (reward.rewardType == Type::newMap) {
    // The world number is stored before OnWorldChangedEvent, so listeners that read it get the new
    // world.
    core::WorldsData::SetWorldNumber(reward.worldNum);
    run::GameModeController::SetDefaultAdventureMode();
    bus.GetEvent<OnWorldChangedEvent>().Publish(reward.worldNum);
  }
  // The pass records the collection; a chest is opened by the chest panels.
  bus.GetEvent<GetRewardEvent>().Publish(reward_);
}

// Changes the look only and grants nothing, so it also suits a reward collected elsewhere. Setting
// isGetted_ makes a later SetCanGet on a world do nothing.
void RewardSlot::SetGetted() {
  SetShown(nextReward, false);
  SetShown(rewardBg, true);
  isGetted_ = true;
  if (conditionText) {
    conditionText->set_color(kGettedText);
    SetShown(conditionText, true);
  }
  SetPulse(false);
  if (engine::RectTransform* rect = rectTransform.get()) {
    // A next-reward pulse may still be running and leave the content enlarged, so it is stopped
    // and the scale is brought back to 1.
    if (scaleTween_) scaleTween_->Kill();
    scaleTween_ = engine::Tweens::Scale(*rect, 1.0f, animationTime);
  }
  if (isWorld_) {
    // Takes back the condition text shown above: a collected world shows neither that text nor a
    // check mark.
    SetShown(conditionText, false);
    return;
  }
  SetObjectivesColor(kLookGetted);
  SetShown(canGetBg, false);
  // The check mark takes the button's place.
  if (getButton) getButton->SetInteractable(false);
  SetShown(getButton, false);
  SetShown(checkImage, true);
}

void RewardSlot::NextRewardAnimation() {
  SetShown(nextReward, true);
  SetShown(rewardBg, false);
  engine::RectTransform* content = nextRewardContent.get();
  // The backgrounds have already been swapped by now, so without content only the animation and
  // the text colour are skipped.
  if (!content) return;
  SetObjectivesColor(kLookNext);
  if (scaleTween_) scaleTween_->Kill();
  auto sequence = engine::Tweens::NewSequence();
  // The content grows to 1.2 over 0.2 and returns to 1.0 over 0.1, so one call is a single pulse
  // of 0.3 that ends at normal size.
  sequence->Append(engine::Tweens::Scale(*content, 1.2f, 0.2f)).Append(engine::Tweens::Scale(*content, 1.0f, 0.1f));
  sequence->SetLink(*content);
  // Kept so that the next pulse, SetGetted or OnDestroy can stop it.
  scaleTween_ = sequence;
}

}  // namespace progression
