/*
 * Runs the battle pass window, which switches between the rewards track and the quests body and
 * offers the premium for sale. Opening it shows the window, may ask for the buy panel and then
 * checks whether the explorer pass is used up. BattlePass supplies the progress and events link
 * the two, so completing the explorer pass here makes BattlePass switch passes and this window
 * close. The buy button depends on canBuy_ and on the rewards body being shown.
 */
#include "src/progression/BattlePassPanel.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/progression/BattlePass.h"
#include "src/progression/BattlePassEvents.h"
#include "src/progression/BattlePassPanelEvents.h"
#include "src/progression/BattlePassRewardsPanel.h"
#include "src/progression/battlepass/BattlePassPanelTop.h"
#include "src/progression/battlepass/BattlePassTabs.h"
#include "src/progression/quests/QuestEvents.h"
#include "src/progression/quests/QuestsPanel.h"
#include "src/shop/GoldEvents.h"
#include "src/ui/TopPanel.h"
#include "src/ui/menu/MainMenuScreensManager.h"

namespace progression {

void BattlePassPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &BattlePassPanel::content_);
  t.Widget("content", &BattlePassPanel::canvasGroup_);
  t.Click("content/Frame/closeButton", &BattlePassPanel::Hide);
  t.Widget("content/Frame/openBuyPanelButton", &BattlePassPanel::openBuyPanelButton_);
  t.Click("content/Frame/openBuyPanelButton", &BattlePassPanel::OpenBuyPanel);
  t.Widget("content/Frame/top", &BattlePassPanel::topPanel_);
  t.Widget("content/Frame/tabs", &BattlePassPanel::tabs_);
  t.Widget("content/Frame/Description", &BattlePassPanel::description_);
  t.Widget("content/Frame/rewardsBody", &BattlePassPanel::rewardsBodyObject_);
  t.Widget("content/Frame/questsBody", &BattlePassPanel::questsBody_);
}

BattlePassPanel* BattlePassPanel::Get() { return engine::Singleton<BattlePassPanel>::Get(); }

void BattlePassPanel::Awake() {
  engine::Singleton<BattlePassPanel>::Remembered() = this;
  canvasGroup_->SetShown(false);
  // The track's body is shown and hidden through a group of its own, so it keeps its state.
  rewardsBody_ = rewardsBodyObject_->GetComponent<engine::CanvasGroup>();
  // Added only where the node has none, since the tab and button methods use rewardsBody_ without
  // a null check.
  if (!rewardsBody_) rewardsBody_ = &rewardsBodyObject_->AddComponent<engine::CanvasGroup>();
  subs_.Add<OnOpenBattlePassPanelClickEvent>(this, &BattlePassPanel::Open);
  subs_.Add<OnBattlePassRewardsTabClickEvent>(this, &BattlePassPanel::ShowRewards);
  subs_.Add<OnBattlePassQuestsTabClickEvent>(this, &BattlePassPanel::ShowQuests);
  subs_.Add<shop::OnOpenShopResourcesEvent>(this, &BattlePassPanel::Hide);
  subs_.Add<OnQuestSelectEvent>(this, &BattlePassPanel::OnQuestSelect);
  subs_.Add<OnExplorerPassCompleteEvent>(this, &BattlePassPanel::Hide);
  // The same event has two handlers here: one closes the window, the other offers the premium
  // again, because the seasonal premium is stored apart from the explorer's.
  subs_.Add<OnExplorerPassCompleteEvent>(this, &BattlePassPanel::ShowBuyButton);
  subs_.Add<OnBattlePassStopEvent>(this, &BattlePassPanel::ShowBuyButton);
  subs_.Add<OnBattlePassActivateEvent>(this, &BattlePassPanel::OnBattlePassActivate);
  subs_.Add<OnBattlePassDataUpdatedEvent>(this, &BattlePassPanel::UpdateProgress);
}

void BattlePassPanel::Start() {
  // Set before ShowRewards, whose call to UpdateBuyButton reads it.
  canBuy_ = !BattlePass::IsBattlePassActive();
  ShowRewards();
}

bool BattlePassPanel::isShown() const { return canvasGroup_ && canvasGroup_->shown(); }
bool BattlePassPanel::isRewardsShown() const { return rewardsBody_ && rewardsBody_->shown(); }

void BattlePassPanel::Show() {
  if (ui::TopPanel* top = engine::Singleton<ui::TopPanel>::Get()) top->SetBattleState(true);
  canvasGroup_->SetShown(true);
  ui::MainMenuScreensManager::AddToActiveScreens(*canvasGroup_);
}

void BattlePassPanel::Hide() {
  if (ui::TopPanel* top = engine::Singleton<ui::TopPanel>::Get()) top->SetBattleState(false);
  canvasGroup_->SetShown(false);
  // The track's body is shown and hidden through a group of its own, so it keeps its state.
  rewardsBody_ = rewardsBodyObject_->GetComponent<engine::CanvasGroup>();
  if (!rewardsBody_) rewardsBody_ = &rewardsBodyObject_->AddComponent<engine::CanvasGroup>();
  ui::MainMenuScreensManager::RemoveFromActiveScreens(*canvasGroup_);
  // Published on each call, even if the window was not open, as can happen when the shop event
  // leads here.
  core::GlobalEventManager::Get().GetEvent<OnCloseBattlePassPanelClickEvent>().Publish();
}

void BattlePassPanel::Open() {
  // Show has to come first and the explorer check last: the check may publish
  // OnExplorerPassCompleteEvent, whose handler hides this window, and a later Show would open it
  // again.
  Show();
  if (CanShowBuyWindow()) OpenBuyPanel();
  CheckExplorerPassEnd();
}

void BattlePassPanel::CheckExplorerPassEnd() {
  const BattlePass* pass = BattlePass::Get();
  // Goes on only when the explorer track is fully reached and its free rewards are claimed. With 5
  // tiers that means 5 reached and free index 4 claimed, as 5 - 1 - 4 = 0.
  if (!pass || !BattlePass::IsExplorerPass() || !pass->IsLastTier() || pass->GetFreeRewardsCount() != 0) return;
  auto& events = core::GlobalEventManager::Get();
  if (!BattlePass::IsBattlePassActive()) {
    // Without the premium the pass is reported as used up, not as complete. With it, unclaimed
    // premium rewards hold completion back and no event goes out.
    events.GetEvent<OnExplorerPassFinishedEvent>().Publish();
  } else if (pass->GetBPRewardsCount() == 0) {
    events.GetEvent<OnExplorerPassCompleteEvent>().Publish();
  }
}

void BattlePassPanel::OpenBuyPanel() {
  core::GlobalEventManager::Get().GetEvent<OnOpenBattlePassBuyPanelClickEvent>().Publish();
}

// The flag is ignored: a purchase for either pass hides the button.
void BattlePassPanel::OnBattlePassActivate(bool) { HideBuyButton(); }
void BattlePassPanel::UpdateProgress() { topPanel_->UpdateProgress(); }

void BattlePassPanel::ShowBuyButton() {
  canBuy_ = true;
  UpdateBuyButton();
}
void BattlePassPanel::HideBuyButton() {
  canBuy_ = false;
  UpdateBuyButton();
}
// The button stands over the track, so it goes with the rewards body.
void BattlePassPanel::UpdateBuyButton() { openBuyPanelButton_->SetActive(canBuy_ && rewardsBody_->shown()); }

// The scene places the quests tab's body after the window is built.
QuestsPanel* BattlePassPanel::quests() const { return questsBody_->GetComponentInChildren<QuestsPanel>(); }

// The track stays built while hidden: only its group hides it.
void BattlePassPanel::ShowRewards() {
  description_->SetActive(true);
  rewardsBody_->SetShown(true);
  // Called after SetShown because the button's state depends on whether the body is shown.
  UpdateBuyButton();
  if (QuestsPanel* panel = quests()) panel->Hide();
}

void BattlePassPanel::ShowQuests() {
  description_->SetActive(false);
  rewardsBody_->SetShown(false);
  UpdateBuyButton();
  if (QuestsPanel* panel = quests()) panel->Show();
}

void BattlePassPanel::UpdateQuests() {
  if (QuestsPanel* panel = quests()) panel->UpdateQuests();
}

// Callers must expect null: there is no slot without a track, and the track's own answer is passed
// on as it is.
engine::Transform* BattlePassPanel::GetFirstFreeCangetSlot() {
  auto* track = rewardsBodyObject_->GetComponentInChildren<BattlePassRewardsPanel>();
  return track ? track->GetFirstCanGetSlot() : nullptr;
}

void BattlePassPanel::UpdateBattlePassShowBuyPanelCounter() {
  const int count = backend::NetworkPrefs::GetInt(kShowGameCountKey);
  // Counts up to 2 and then stops: a stored 0 becomes 1, 1 becomes 2, and 2 is no longer changed.
  // Once the value under kBuyShowedKey is not 0, the count stays where it is.
  if (backend::NetworkPrefs::GetInt(kBuyShowedKey) == 0 && count <= 1) {
    backend::NetworkPrefs::SetInt(kShowGameCountKey, count + 1);
  }
}

}  // namespace progression
