#include "src/items/CharacterWindow.h"

#include "engine/audio/AudioManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/ItemEvents.h"
#include "src/ui/menu/MainMenuScreensManager.h"

namespace items {

void CharacterWindow::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &CharacterWindow::canvasGroup_);
  t.Click("Frame/closeButton", &CharacterWindow::OnCloseClick);
}

void CharacterWindow::Awake() {
  canvasGroup_->SetShown(false);
  subs_.Add<CharacterButtonClickEvent>(this, &CharacterWindow::Show);
}

bool CharacterWindow::isShown() const { return canvasGroup_->shown(); }

void CharacterWindow::Show() {
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("openWindow");
  canvasGroup_->SetShown(true);
  ui::MainMenuScreensManager::AddToActiveScreens(*canvasGroup_);
}

void CharacterWindow::Hide() {
  canvasGroup_->SetShown(false);
  ui::MainMenuScreensManager::RemoveFromActiveScreens(*canvasGroup_);
}

void CharacterWindow::OnCloseClick() {
  Hide();
  core::GlobalEventManager::Get().GetEvent<CharacterPanelCloseEvent>().Publish();
}

}  // namespace items
