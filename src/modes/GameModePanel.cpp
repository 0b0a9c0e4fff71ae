/*
 * Runs the menu's mode window: Awake builds its animation and scrolling and subscribes to the mode
 * buttons, Start places the entry line and LateUpdate keeps it within bounds. Show and Hide each
 * change three things together: the window, the mode buttons and the menu's list of active
 * screens. Close is Hide plus a published event, and the modes with a screen of their own use Hide
 * alone.
 */
#include "src/modes/GameModePanel.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/modes/GameModePanelEvents.h"
#include "src/ui/menu/MainMenuScreensManager.h"
#include "src/ui/modes/ChoseGameModeController.h"
#include "src/ui/modes/ModeButtonEvents.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace modes {

void GameModePanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &GameModePanel::canvasGroup_);
  // The same "Window" object is bound twice, once for its mode buttons and once for its rectangle.
  t.Widget("Window", &GameModePanel::modeButtons_);
  t.Widget("Window", &GameModePanel::content_);
  t.Widget("Window/Modes", &GameModePanel::scrollLine_);
  t.Click("Window/Close", &GameModePanel::Close);
}

void GameModePanel::Awake() {
  windowAnimation_ = &gameObject().AddComponent<ui::WindowUIAnimation>();
  // The animation needs its parts before HideInstantly is called below.
  windowAnimation_->SetParts(canvasGroup_.get(), content_.get());
  auto& scroll = content_->gameObject().AddComponent<engine::ScrollRect>();
  scroll.set_content(scrollLine_.get());
  scroll.set_vertical(false);
  // Entries scrolled past the window's edges are cut there, not drawn over the menu around it.
  content_->gameObject().AddComponent<engine::RectMask2D>();
  // The line is as wide as its entries.
  auto& fitter = scrollLine_->gameObject().AddComponent<engine::ContentSizeFitter>();
  fitter.set_horizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  windowAnimation_->HideInstantly();
  subs_.Add<ui::OnGameModeButtonClickEvent>(this, &GameModePanel::Show);
  subs_.Add<ui::OnAdventureButtonClickEvent>(this, &GameModePanel::Close);
  subs_.Add<ui::OnHardModeButtonClickEvent>(this, &GameModePanel::Close);
  subs_.Add<ui::OnTimeModeButtonClickEvent>(this, &GameModePanel::Close);
  subs_.Add<ui::OnSurvivalModeButtonClickEvent>(this, &GameModePanel::Close);
  subs_.Add<ui::OnExpeditionButtonClickEvent>(this, &GameModePanel::OnModeScreenOpen);
  subs_.Add<ui::OnTournamentButtonClickEvent>(this, &GameModePanel::OnModeScreenOpen);
}

// Run as a coroutine because the widths needed for placing the line aren't final yet when Start is
// called.
void GameModePanel::Start() { StartCoroutine(PlaceLineAtStart()); }

void GameModePanel::OnDestroy() { subs_.Clear(); }

// The entries' layout settles over the first frames.
engine::Routine GameModePanel::PlaceLineAtStart() {
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  const float overflow = Overflow();
  // A line that fits needs no offset; LateUpdate holds it at 0.
  if (overflow <= 0) co_return;
  engine::Vector2 position = scrollLine_->anchoredPosition();
  position.x = -overflow / 2;
  scrollLine_->set_anchoredPosition(position);
}

float GameModePanel::Overflow() const { return scrollLine_->width() - content_->width(); }

void GameModePanel::LateUpdate() {
  const float overflow = Overflow();
  engine::Vector2 position = scrollLine_->anchoredPosition();
  // With an overflow of 400, x stays within -200 to 200, so a drag to 260 is set back to 200. The
  // test for a positive overflow also keeps the clamp's bounds in order, since a negative one
  // would swap them.
  const float clamped = overflow > 0 ? std::clamp(position.x, -overflow / 2, overflow / 2) : 0.0f;
  // The clamp returns an in-range x unchanged, so exact comparison is enough to skip a needless
  // write.
  if (clamped == position.x) return;
  position.x = clamped;
  scrollLine_->set_anchoredPosition(position);
}

// Visibility is read from the canvas group's alpha, so there is no separate flag to keep in step.
bool GameModePanel::isShown() const { return canvasGroup_->alpha() > 0; }

void GameModePanel::Show() {
  windowAnimation_->ShowInstantly();
  modeButtons_->Show();
  ui::MainMenuScreensManager::AddToActiveScreens(*canvasGroup_);
}

void GameModePanel::Hide() {
  windowAnimation_->HideInstantly();
  modeButtons_->Hide();
  ui::MainMenuScreensManager::RemoveFromActiveScreens(*canvasGroup_);
}

void GameModePanel::Close() {
  Hide();
  // Published after Hide, so listeners find the panel already off the active screens.
  core::GlobalEventManager::Get().GetEvent<OnGameModeCloseClick>().Publish();
}

// Leaving the screen stack too, so the menu does not count a hidden window as open.
void GameModePanel::OnModeScreenOpen() { Hide(); }

}  // namespace modes
