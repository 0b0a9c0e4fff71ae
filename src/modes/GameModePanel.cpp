#include "src/modes/GameModePanel.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/modes/GameModePanelEvents.h"
#include "src/ui/menu/MainMenuScreensManager.h"
#include "src/ui/modes/ChoseGameModeController.h"
#include "src/ui/modes/ModeButtonEvents.h"

namespace modes {

void GameModePanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &GameModePanel::group_);
  t.Widget("Window", &GameModePanel::modeButtons_);
  t.Click("Window/Close", &GameModePanel::Close);
}

void GameModePanel::Awake() {
  group_->SetShown(false);
  subs_.Add<ui::OnGameModeButtonClickEvent>(this, &GameModePanel::Show);
  subs_.Add<ui::OnAdventureButtonClickEvent>(this, &GameModePanel::Close);
  subs_.Add<ui::OnHardModeButtonClickEvent>(this, &GameModePanel::Close);
}

bool GameModePanel::isShown() const { return group_->alpha() > 0; }

void GameModePanel::Show() {
  group_->SetShown(true);
  modeButtons_->Show();
  ui::MainMenuScreensManager::AddToActiveScreens(*group_);
}

void GameModePanel::Close() {
  group_->SetShown(false);
  modeButtons_->Hide();
  core::GlobalEventManager::Get().GetEvent<OnGameModeCloseClick>().Publish();
  ui::MainMenuScreensManager::RemoveFromActiveScreens(*group_);
}

}  // namespace modes
