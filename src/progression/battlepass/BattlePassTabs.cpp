/*
 * Moves the highlight between the two tabs and keeps their marks in step with quest and pass
 * events. A tab click changes only the highlight and marks here, then publishes an event for the
 * tab chosen. The completed-quest mark has two states: whether it is due, kept in isAlertActive_,
 * and whether its object is showing. New quests hide the object without losing the first, so
 * opening the quest panel can bring the mark back.
 */
#include "src/progression/battlepass/BattlePassTabs.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/audio/AudioManager.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/progression/BattlePassEvents.h"
#include "src/progression/BattlePassPanelEvents.h"
#include "src/progression/QuestController.h"
#include "src/progression/quests/QuestEvents.h"

namespace progression {

namespace {

void PlayTabSound() {
  // Without an audio manager the tabs still switch, only silently.
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("shopTab");
}

}  // namespace

void BattlePassTabs::BindWidgets(engine::WidgetTable& t) {
  t.Click("rewardsTab", &BattlePassTabs::OnRewardsClick);
  t.Click("questsTab", &BattlePassTabs::OnQuestsClick);
  t.Widget("questsTab", &BattlePassTabs::questsButton_);
  t.Widget("rewardsTab/green", &BattlePassTabs::rewardsGreenTab_);
  t.Widget("questsTab/green", &BattlePassTabs::questsGreenTab_);
  t.Widget("questsTab/label", &BattlePassTabs::questsTitle_);
  t.Widget("questsTab/alert", &BattlePassTabs::alert_);
  t.Widget("questsTab/newQuestAlert", &BattlePassTabs::newQuestAlert_);
  t.Widget("rewardsTab/alert", &BattlePassTabs::rewardsAlert_);
}

BattlePassTabs* BattlePassTabs::Get() { return engine::Singleton<BattlePassTabs>::Get(); }

void BattlePassTabs::SetRewardAlertActive(bool isActive) {
  if (BattlePassTabs* tabs = Get()) tabs->rewardsAlert_->SetActive(isActive);
}

void BattlePassTabs::Awake() {
  engine::Singleton<BattlePassTabs>::Remembered() = this;
  subs_.Add<OnQuestRewardCollectedEvent>(this, &BattlePassTabs::UpdateCompleteQuestAlert);
  subs_.Add<OnQuestsDataUpdateEvent>(this, &BattlePassTabs::OnQuestsDataUpdate);
  subs_.Add<OnQuestPanelOpenEvent>(this, &BattlePassTabs::OnQuestPanelOpen);
  subs_.Add<OnNewQuestGenerateEvent>(this, &BattlePassTabs::OnNewQuestGenerate);
  subs_.Add<OnCloseBattlePassPanelClickEvent>(this, &BattlePassTabs::HideNewQuestAlert);
  subs_.Add<OnUnlockQuestsEvent>(this, &BattlePassTabs::ShowQuestsTab);
  subs_.Add<OnBattlePassDataUpdatedEvent>(this, &BattlePassTabs::FollowQuestsUnlock);
  rewardsGreenTab_->SetActive(true);
  questsGreenTab_->SetActive(false);
  rewardsAlert_->SetActive(false);
  newQuestAlert_->SetActive(false);
  // Later unlocks and pass data updates correct this through ShowQuestsTab and FollowQuestsUnlock.
  questsButton_->SetActive(QuestController::IsUnlock());
  // Read once here, since a quest completed before the subscriptions above raises no event for
  // these tabs.
  UpdateCompleteQuestAlert();
}

// Sets both the object and the remembered state. Code that hides the mark only for a while must
// call SetActive on alert_ directly instead.
void BattlePassTabs::SetActiveAlert(bool val) {
  alert_->SetActive(val);
  isAlertActive_ = val;
}

void BattlePassTabs::UpdateCompleteQuestAlert() { SetActiveAlert(QuestController::HasCompleteQuest()); }

void BattlePassTabs::OnQuestsDataUpdate() {
  // While quests are locked the mark keeps its last state.
  if (QuestController::IsUnlock()) UpdateCompleteQuestAlert();
}

void BattlePassTabs::OnQuestPanelOpen() {
  // Puts back a mark that was only covered: with a quest completed and a new one generated, the
  // flag is still true while the object is hidden, so the completed mark returns here as the
  // new-quest mark goes.
  alert_->SetActive(isAlertActive_);
  HideNewQuestAlert();
}

void BattlePassTabs::OnNewQuestGenerate() {
  ShowNewQuestAlert();
  // Leaves isAlertActive_ alone, so that OnQuestPanelOpen can restore the mark.
  alert_->SetActive(false);
}

void BattlePassTabs::ShowNewQuestAlert() { newQuestAlert_->SetActive(true); }
void BattlePassTabs::HideNewQuestAlert() { newQuestAlert_->SetActive(false); }

void BattlePassTabs::ShowQuestsTab() {
  questsButton_->SetActive(true);
  questsTitle_->SetActive(true);
}

// Works both ways, unlike ShowQuestsTab: a pass data update can also hide the tab again.
void BattlePassTabs::FollowQuestsUnlock() {
  const bool unlocked = QuestController::IsUnlock();
  questsButton_->SetActive(unlocked);
  questsTitle_->SetActive(unlocked);
}

void BattlePassTabs::OnRewardsClick() {
  PlayTabSound();
  rewardsGreenTab_->SetActive(true);
  questsGreenTab_->SetActive(false);
  core::GlobalEventManager::Get().GetEvent<OnBattlePassRewardsTabClickEvent>().Publish();
}

void BattlePassTabs::OnQuestsClick() {
  if (!QuestController::IsUnlock()) return;
  PlayTabSound();
  rewardsGreenTab_->SetActive(false);
  questsGreenTab_->SetActive(true);
  // Both marks go before the event is published, so if a handler opens the quest panel during it,
  // the mark restored by OnQuestPanelOpen is not cleared afterwards.
  newQuestAlert_->SetActive(false);
  alert_->SetActive(false);
  core::GlobalEventManager::Get().GetEvent<OnBattlePassQuestsTabClickEvent>().Publish();
}

bool BattlePassTabs::isAlertShown() const { return alert_->activeSelf(); }
bool BattlePassTabs::isNewQuestAlertShown() const { return newQuestAlert_->activeSelf(); }
bool BattlePassTabs::isRewardsAlertShown() const { return rewardsAlert_->activeSelf(); }
bool BattlePassTabs::isQuestsTabShown() const { return questsButton_->activeSelf(); }

}  // namespace progression
