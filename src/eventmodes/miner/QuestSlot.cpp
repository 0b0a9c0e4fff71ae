/*
 * Shows one quest row and reports taps on its two buttons. The owner fills the row through the
 * setters and assigns number, the value both taps send out: a claim goes to the callback, a start
 * to the global event bus. The setters use the bound widgets without a check, so the bindings must
 * be in place before the first call.
 */
#include "src/eventmodes/miner/QuestSlot.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/eventmodes/miner/MinerEvents.h"
#include "src/ui/widgets/SButton.h"

namespace eventmodes::miner {

void QuestSlot::BindWidgets(engine::WidgetTable& t) {
  using P = QuestSlot;
  t.Widget("reward/rewardCount", &P::rewardCount_);
  t.Widget("questDescription", &P::questDescription_);
  t.Widget("progressBack/progressBar", &P::progressBar_);
  t.Widget("progressBack/progressText", &P::progressText_);
  t.Widget("claimButton", &P::claimButton_);
  t.Click("claimButton", &P::OnClaimButtonClick);
  t.Widget("startButton", &P::startButton_);
  t.Click("startButton", &P::OnStartButtonClick);
}

void QuestSlot::SetReward(int pickaxes) { rewardCount_->set_text("x" + std::to_string(pickaxes)); }

void QuestSlot::SetDescription(const std::string& text) { questDescription_->set_text(text); }

// For 3 of 10 the text is "3/10" and the bar fills to 0.3; a target of zero or less empties the
// bar instead of dividing by it.
void QuestSlot::SetProgress(int current, int target) {
  progressText_->set_text(std::to_string(current) + "/" + std::to_string(target));
  progressBar_->set_fillAmount(target > 0 ? static_cast<float>(current) / static_cast<float>(target) : 0.0f);
}

void QuestSlot::ShowClaimButton() { claimButton_->gameObject().SetActive(true); }
void QuestSlot::HideClaimButton() { claimButton_->gameObject().SetActive(false); }
void QuestSlot::ShowStartButton() { startButton_->gameObject().SetActive(true); }
void QuestSlot::HideStartButton() { startButton_->gameObject().SetActive(false); }

engine::Vector3 QuestSlot::GetAnimationPoint() const { return rewardCount_->transform().position(); }

// Hidden first, so a second tap during the claim's refresh finds no button.
void QuestSlot::OnClaimButtonClick() {
  HideClaimButton();
  // The button stays hidden until ShowClaimButton is called, whether or not a callback is set.
  if (onQuestClaimClick) onQuestClaimClick(number);
}

// Sends only the number and leaves the button shown; hiding it takes a separate HideStartButton
// call.
void QuestSlot::OnStartButtonClick() {
  core::GlobalEventManager::Get().GetEvent<OnStartQuestClickEvent>().Publish(number);
}

}  // namespace eventmodes::miner
