#include "src/progression/StatisticPanel.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroesController.h"
#include "src/hud/HUDManager.h"
#include "src/hud/OpenEndPanelEvent.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/LevelProgressSave.h"

namespace progression {

void StatisticPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &StatisticPanel::canvasGroup_);
  t.Click("frame/proceedButton", &StatisticPanel::Proceed);
}

void StatisticPanel::Awake() {
  SetShown(false);
  subs_.Add<core::EndGameEvent>(this, &StatisticPanel::OnEndGame);
}

bool StatisticPanel::isShown() const { return canvasGroup_->alpha() > 0.0f; }

void StatisticPanel::SetShown(bool shown) {
  canvasGroup_->set_alpha(shown ? 1.0f : 0.0f);
  canvasGroup_->set_interactable(shown);
  canvasGroup_->set_blocksRaycasts(shown);
}

void StatisticPanel::OnEndGame(core::EndGameEventArgs* const&) {
  if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) hud->ShowStatisticPanel();
  SetShown(true);
  core::GlobalEventManager::Get().GetEvent<hud::OpenEndPanelEvent>().Publish();
  run::LevelProgressSave::ResetSaves();
  run::LevelProgressSave::StopSaving();
  if (heroes::HeroesController::IsTrainingGame()) Proceed();
}

void StatisticPanel::Proceed() {
  if (endGamePanel_) endGamePanel_->SetActive(true);
  SetShown(false);
}

}  // namespace progression
