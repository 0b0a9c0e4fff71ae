/*
 * Runs the end-of-run window from the end-game event to the panel that follows it. OnEndGame shows
 * the window and drops the run's saves, then goes straight to the end panel in training or starts
 * Sequence. There QuestsStep either offers the proceed button or calls Proceed itself, which hides
 * this window and opens the next one.
 */
#include "src/progression/StatisticPanel.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroesController.h"
#include "src/hud/HUDManager.h"
#include "src/hud/OpenEndPanelEvent.h"
#include "src/progression/endofrun/StatisticInfoPanelController.h"
#include "src/progression/QuestController.h"
#include "src/progression/endofrun/ScorePanel.h"
#include "src/progression/endofrun/StatisticPanelEvents.h"
#include "src/progression/endofrun/StatisticPanelQuests.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/GameModeController.h"
#include "src/dungeon/npcs/Ifrit.h"
#include "src/run/LevelProgressSave.h"

namespace progression {

void StatisticPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &StatisticPanel::canvasGroup_);
  t.Widget("frame/scorePanel", &StatisticPanel::scorePanel_);
  t.Widget("frame/quests", &StatisticPanel::quests_);
  t.Widget("frame/proceedButton", &StatisticPanel::proceedButton_);
  t.Click("frame/proceedButton", &StatisticPanel::Proceed);
}

void StatisticPanel::Awake() {
  SetShown(false);
  proceedButton_->SetActive(false);
  quests_->gameObject().SetActive(false);
  subs_.Add<core::EndGameEvent>(this, &StatisticPanel::OnEndGame);
}

// The canvas group's alpha is the only record of being shown, so visibility must be changed
// through SetShown.
bool StatisticPanel::isShown() const { return canvasGroup_->alpha() > 0.0f; }
bool StatisticPanel::isProceedShown() const { return proceedButton_->activeSelf(); }

// Raycasts and interaction follow the alpha, so the invisible window doesn't take clicks meant for
// what lies behind it. The object itself stays active.
void StatisticPanel::SetShown(bool shown) {
  canvasGroup_->set_alpha(shown ? 1.0f : 0.0f);
  canvasGroup_->set_interactable(shown);
  canvasGroup_->set_blocksRaycasts(shown);
}

void StatisticPanel::OnEndGame(core::EndGameEventArgs* const&) {
  if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) hud->ShowStatisticPanel();
  // Shown before the event is published, so that its handlers already find isShown true.
  SetShown(true);
  core::GlobalEventManager::Get().GetEvent<OnStatisticPanelOpenEvent>().Publish();
  run::LevelProgressSave::ResetSaves();
  run::LevelProgressSave::StopSaving();
  dungeon::Ifrit::ResetIfritsCount();
  if (heroes::HeroesController::IsTrainingGame()) {
    ShowEndGamePanel();
    return;
  }
  StartCoroutine(Sequence(run::GameModeController::gameMode() == run::GameModeType::adventure));
}

// Outside adventure the quests come first and the routine ends without a wait. In adventure the
// score must finish appearing before the quests and the proceed button are shown.
engine::Routine StatisticPanel::Sequence(bool adventure) {
  if (!adventure) QuestsStep(adventure);
  core::GlobalEventManager::Get().GetEvent<hud::OpenEndPanelEvent>().Publish();
  CloseLoneRoom();
  if (!adventure) co_return;
  co_await scorePanel_->AppearPanel();
  QuestsStep(adventure);
}

// Pages stay 0 while quests are locked. Adventure gets the button even with 0 pages; other modes
// get it from 1 page up and otherwise proceed at once.
void StatisticPanel::QuestsStep(bool adventure) {
  int pages = 0;
  if (QuestController::IsUnlock()) {
    quests_->gameObject().SetActive(true);
    StatisticPanelQuests::SaveUpdatedQuests();
    pages = quests_->ShowQuests();
  }
  if (adventure || pages != 0) {
    proceedButton_->SetActive(true);
  } else {
    Proceed();
  }
}

// Leaves the room alone when offline, outside a room or with a player count other than 1, so a
// group's room stays open to others.
void StatisticPanel::CloseLoneRoom() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (!client.inRoom() || client.offlineMode() || client.playerCount() != 1) return;
  client.SetRoomOpen(false);
  client.SetRoomVisible(false);
}

void StatisticPanel::SetStatisticInfoPanel(StatisticInfoPanelController* panel) {
  info_ = engine::Ref<StatisticInfoPanelController>(panel);
}

// Without a statistics page the end panel opens directly; with one, that page takes over and the
// end panel isn't activated here.
void StatisticPanel::Proceed() {
  StatisticInfoPanelController* info = info_.get();
  if (!info) {
    ShowEndGamePanel();
    return;
  }
  SetShown(false);
  info->Show();
}

void StatisticPanel::ShowEndGamePanel() {
  SetShown(false);
  if (endGamePanel_) endGamePanel_->SetActive(true);
}

}  // namespace progression
