#include "src/progression/BattlePassPanel.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/progression/BattlePassPanelEvents.h"
#include "src/progression/QuestController.h"
#include "src/progression/quests/QuestEvents.h"
#include "src/progression/quests/QuestsPanel.h"
#include "src/ui/TopPanel.h"

namespace progression {

void BattlePassPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &BattlePassPanel::content_);
  t.Click("openButton", &BattlePassPanel::Open);
  t.Click("content/Frame/closeButton", &BattlePassPanel::Hide);
  t.Widget("openButton/alert", &BattlePassPanel::alert_);
  t.Widget("content/Frame/Description", &BattlePassPanel::description_);
  t.Widget("content/Frame/rewardsBody", &BattlePassPanel::rewardsBody_);
  t.Widget("content/Frame/questsBody", &BattlePassPanel::questsBody_);
  t.Click("content/Frame/rewardsTab", &BattlePassPanel::ShowRewardsTab);
  t.Click("content/Frame/questsTab", &BattlePassPanel::ShowQuestsTab);
}

void BattlePassPanel::Awake() {
  subs_.Add<OnQuestsDataUpdateEvent>(this, &BattlePassPanel::UpdateAlert);
  subs_.Add<OnQuestRewardCollectedEvent>(this, &BattlePassPanel::UpdateAlert);
  // Seen once the tab opens; the next quest news marks it again.
  subs_.Add<OnQuestPanelOpenEvent>(this, &BattlePassPanel::HideAlert);
  UpdateAlert();
}

void BattlePassPanel::HideAlert() { alert_->SetActive(false); }

void BattlePassPanel::UpdateAlert() { alert_->SetActive(QuestController::IsUnlock() && QuestController::HasCompleteQuest()); }

// The scene places the quests tab's body after the window is built.
QuestsPanel* BattlePassPanel::quests() const { return questsBody_->GetComponentInChildren<QuestsPanel>(); }

void BattlePassPanel::ShowRewardsTab() {
  description_->SetActive(true);
  rewardsBody_->SetActive(true);
  if (QuestsPanel* panel = quests()) panel->Hide();
}

void BattlePassPanel::ShowQuestsTab() {
  QuestsPanel* panel = quests();
  if (!panel || !QuestController::IsUnlock()) return;
  description_->SetActive(false);
  rewardsBody_->SetActive(false);
  panel->Show();
}

void BattlePassPanel::UpdateBattlePassShowBuyPanelCounter() {
  const int count = backend::NetworkPrefs::GetInt("BattlePassShowGameCount");
  if (backend::NetworkPrefs::GetInt("IsBattlePassBuyShowed") == 0 && count <= 1) {
    backend::NetworkPrefs::SetInt("BattlePassShowGameCount", count + 1);
  }
}

void BattlePassPanel::Open() {
  content_->SetActive(true);
  ShowRewardsTab();
  if (ui::TopPanel* top = engine::Singleton<ui::TopPanel>::Get()) top->SetBattleState(true);
  core::GlobalEventManager::Get().GetEvent<OnOpenBattlePassPanelClickEvent>().Publish();
}

void BattlePassPanel::Hide() {
  content_->SetActive(false);
  if (ui::TopPanel* top = engine::Singleton<ui::TopPanel>::Get()) top->SetBattleState(false);
}

}  // namespace progression
