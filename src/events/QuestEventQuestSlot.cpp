/*
 * Shows one quest as a row that is either open content or a lock panel with one of two messages.
 * Init fills the fixed texts and hides both buttons; then ShowReached or ShowOpenLater picks the
 * view, and ShowCountdown refreshes the timer text. The row changes no quest data: its buttons
 * publish the quest number for others to act on.
 */
#include "src/events/QuestEventQuestSlot.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/QuestGameEventQuestData.h"
#include "src/events/QuestsEventTimeTexts.h"
#include "src/events/QuestsGameEventEvents.h"
#include "src/ui/widgets/SButton.h"

namespace events {

// Each path must match the widget hierarchy, and the show methods use the bound members without
// null checks, so binding has to come before any other call.
void QuestEventQuestSlot::BindWidgets(engine::WidgetTable& t) {
  using P = QuestEventQuestSlot;
  t.Widget("mainContent", &P::mainContent_);
  t.Widget("mainContent/coin", &P::coinImage_);
  t.Widget("mainContent/coin/value", &P::coinsValue_);
  t.Widget("mainContent/description", &P::questDescription_);
  t.Widget("mainContent/progressBack/progressBar", &P::progressBar_);
  t.Widget("mainContent/progressBack/progressText", &P::progressText_);
  t.Widget("mainContent/claimButton", &P::claimButton_);
  t.Click("mainContent/claimButton", &P::OnClaimClick);
  t.Widget("mainContent/startButton", &P::startButton_);
  t.Click("mainContent/startButton", &P::OnStartClick);
  t.Widget("lockPanel", &P::lockPanel_);
  t.Widget("lockPanel/completeCurrentQuests", &P::completeCurrentQuests_);
  t.Widget("lockPanel/timerPanel", &P::timerPanel_);
  t.Widget("lockPanel/timerPanel/text", &P::timerText_);
}

void QuestEventQuestSlot::Init(int questNumber, const QuestGameEventQuestData& quest, const std::string& coinImage) {
  questNumber_ = questNumber;
  // An empty picture name keeps the sprite the widget already has.
  if (!coinImage.empty()) coinImage_->set_sprite(coinImage);
  coinsValue_->set_text("<size=32>x</size>" + std::to_string(quest.ConfigPoints()));
  questDescription_->set_text(quest.GetQuestDescription());
  HideButtons();
}

void QuestEventQuestSlot::HideButtons() {
  claimButton_->gameObject().SetActive(false);
  startButton_->gameObject().SetActive(false);
}

// This switches a button on but never off, so when a row is refreshed HideButtons must run first;
// otherwise a row going from 4/5 to 5/5 would show start and claim together.
void QuestEventQuestSlot::ShowReached(const QuestGameEventQuestData& quest) {
  questDescription_->set_text(quest.GetQuestDescription());
  if (quest.isLockedByLastQuests) {
    ShowLock();
  } else {
    ShowContent();
  }
  const int target = quest.ConfigValue();
  if (quest.isComplete) {
    // A completed quest shows a full bar whatever its stored value is, and returning here leaves
    // both buttons as they were.
    ShowProgress(target, target);
    return;
  }
  ShowProgress(quest.value, target);
  // Under the lock too, so the row is ready when the lock lifts.
  if (quest.value == target) {
    claimButton_->gameObject().SetActive(true);
  } else {
    startButton_->gameObject().SetActive(true);
  }
}

void QuestEventQuestSlot::ShowContent() {
  lockPanel_->SetActive(false);
  mainContent_->SetActive(true);
}

// The veil takes the row's place: its message would otherwise lie over the row's texts.
void QuestEventQuestSlot::ShowLock() {
  mainContent_->SetActive(false);
  lockPanel_->SetActive(true);
  completeCurrentQuests_->SetActive(true);
  timerPanel_->SetActive(false);
}

// Both messages are set here and in ShowLock, so the two views can follow each other in any order
// without overlapping.
void QuestEventQuestSlot::ShowOpenLater() {
  mainContent_->SetActive(false);
  lockPanel_->SetActive(true);
  timerPanel_->SetActive(true);
  completeCurrentQuests_->SetActive(false);
}

// Only the text changes; the timer panel is visible after ShowOpenLater.
void QuestEventQuestSlot::ShowCountdown(engine::TimeSpan left) { timerText_->set_text(QuestDayCountdownText(left)); }

void QuestEventQuestSlot::ShowProgress(int value, int target) {
  progressText_->set_text(std::to_string(value) + "/" + std::to_string(target));
  // The cast avoids integer division: 3 of 5 fills 0.6, not 0. A target of 0 gives an empty bar
  // instead of a division by zero.
  progressBar_->set_fillAmount(target > 0 ? static_cast<float>(value) / static_cast<float>(target) : 0.0f);
}

engine::Transform& QuestEventQuestSlot::coinTransform() const { return coinImage_->transform(); }

// Hidden first: the controller's answer may refresh this row within the publication.
void QuestEventQuestSlot::OnClaimClick() {
  claimButton_->gameObject().SetActive(false);
  core::GlobalEventManager::Get().GetEvent<OnQuestEventQuestSlotClaimButtonClickEvent>().Publish(questNumber_);
}

// Unlike a claim, a start leaves its button visible, so it can be pressed again.
void QuestEventQuestSlot::OnStartClick() {
  core::GlobalEventManager::Get().GetEvent<OnQuestEventQuestSlotStartButtonClickEvent>().Publish(questNumber_);
}

}  // namespace events
