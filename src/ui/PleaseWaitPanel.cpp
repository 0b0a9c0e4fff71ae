/*
 * Drives a waiting overlay through static calls whose wanted state lives in client-wide storage,
 * not in the panel. Calls made while no panel exists are therefore kept, and Awake applies them.
 * Each call first cancels a delayed show still pending, so the latest call wins.
 */
#include "src/ui/PleaseWaitPanel.h"

#include "engine/Context.h"
#include "engine/Singleton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"

namespace ui {
namespace {
// Blocking without shown is the delay period: input is already held back while nothing is visible
// yet.
struct PleaseWaitState {
  bool shown = false;
  bool blocking = false;
  engine::Coroutine delayedShow;
};
PleaseWaitState& State() { return engine::ClientStatic<PleaseWaitState>(); }
PleaseWaitPanel* Panel() { return engine::Singleton<PleaseWaitPanel>::Get(); }

void CancelDelayedShow() {
  PleaseWaitState& state = State();
  if (state.delayedShow) {
    if (PleaseWaitPanel* panel = Panel()) panel->StopCoroutine(state.delayedShow);
  }
  // Emptied even when no panel is left to stop the coroutine on, so no stale handle remains.
  state.delayedShow = {};
}
}  // namespace

void PleaseWaitPanel::BindWidgets(engine::WidgetTable& t) { t.Widget("", &PleaseWaitPanel::group_); }

void PleaseWaitPanel::Show() {
  CancelDelayedShow();
  State().shown = State().blocking = true;
  if (PleaseWaitPanel* panel = Panel()) panel->Apply();
}

void PleaseWaitPanel::ShowWithDelay(float seconds) {
  CancelDelayedShow();
  State().blocking = true;
  State().shown = false;
  if (PleaseWaitPanel* panel = Panel()) {
    panel->Apply();
    State().delayedShow = panel->StartCoroutine(panel->ShowLater(seconds));
  }
}

void PleaseWaitPanel::Hide() {
  CancelDelayedShow();
  State().shown = State().blocking = false;
  if (PleaseWaitPanel* panel = Panel()) panel->Apply();
}

bool PleaseWaitPanel::IsShown() { return State().shown; }
bool PleaseWaitPanel::IsBlocking() { return State().blocking; }

void PleaseWaitPanel::Awake() {
  engine::Singleton<PleaseWaitPanel>::KeepFirst(*this);
  Apply();
}

engine::Routine PleaseWaitPanel::ShowLater(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  // The wait is over, so the handle is dropped before a later cancel could try to stop this
  // routine.
  State().delayedShow = {};
  State().shown = true;
  Apply();
}

void PleaseWaitPanel::Apply() {
  const PleaseWaitState& state = State();
  group_->set_alpha(state.shown ? 1.0f : 0.0f);
  group_->set_interactable(state.blocking);
  group_->set_blocksRaycasts(state.blocking);
}

}  // namespace ui
