/*
 * Runs the leave confirmation: opening counts the window in the HUD and shows it on the next
 * frame, and both buttons close it, Yes also telling the game manager to leave. isOpen_ stays true
 * until the hide animation ends, and OnWindowHide then takes the window off the HUD's count.
 */
#include "src/hud/LeaveRunPanel.h"

#include "engine/Singleton.h"
#include "engine/ui/WidgetTable.h"
#include "src/hud/HUDManager.h"
#include "src/run/GameManager.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace hud {

void LeaveRunPanel::BindWidgets(engine::WidgetTable& t) {
  t.Click("OpenButton", &LeaveRunPanel::Open);
  t.Widget("Window", &LeaveRunPanel::window_);
  t.Click("Window/Frame/YesButton", &LeaveRunPanel::OnYesButtonClick);
  t.Click("Window/Frame/CancelButton", &LeaveRunPanel::OnCancelButtonClick);
}

void LeaveRunPanel::Awake() {
  if (ui::WindowUIAnimation* window = window_.get()) window->HideInstantly();
}

void LeaveRunPanel::OnDestroy() {
  // Gives the HUD its count back when the panel is destroyed while still open.
  if (isOpen_) OnWindowHide();
}

void LeaveRunPanel::Open() {
  if (isOpen_) return;
  isOpen_ = true;
  if (HUDManager* hud = engine::Singleton<HUDManager>::Get()) hud->set_windowsOpenCount(hud->windowsOpenCount() + 1);
  showing_ = StartCoroutine(ShowNextFrame());
}

engine::Routine LeaveRunPanel::ShowNextFrame() {
  co_await engine::NextFrame{};
  showing_ = {};
  if (ui::WindowUIAnimation* window = window_.get()) window->PlayShowAnimation();
}

void LeaveRunPanel::Close() {
  if (!isOpen_) return;
  // A close before the next frame must stop the pending show, or the window would appear after it.
  if (showing_) StopCoroutine(showing_);
  showing_ = {};
  ui::WindowUIAnimation* window = window_.get();
  if (!window) {
    OnWindowHide();
    return;
  }
  // Held as a Ref, since the panel may be destroyed before the animation ends.
  window->PlayHideAnimation([self = engine::Ref<LeaveRunPanel>(this)] {
    if (LeaveRunPanel* panel = self.get()) panel->OnWindowHide();
  });
}

void LeaveRunPanel::OnWindowHide() {
  // Keeps one opening from being taken off the count twice.
  if (!isOpen_) return;
  isOpen_ = false;
  if (HUDManager* hud = engine::Singleton<HUDManager>::Get()) hud->RemoveOpenWindow();
}

void LeaveRunPanel::OnYesButtonClick() {
  if (!isOpen_) return;
  Close();
  if (run::GameManager* director = engine::Singleton<run::GameManager>::Get()) director->OnLeaveGame();
}

void LeaveRunPanel::OnCancelButtonClick() { Close(); }

}  // namespace hud
