/*
 * Switches between two canvas groups by alpha alone, one at 1 and the other at 0. The shown-state
 * queries read those alphas back, so there is no separate flag to keep in step.
 */
#include "src/ui/menu/LoadingPanel.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "realtime/RealtimeClient.h"

namespace ui {

namespace {
bool InRoom() { return realtime::RealtimeClient::Get().inRoom(); }
}  // namespace

void LoadingPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("connecting", &LoadingPanel::connecting_);
  t.Widget("loading", &LoadingPanel::loading_);
}

void LoadingPanel::ShowConnecting() {
  if (InRoom()) {
    ShowLoading();
    return;
  }
  StartCoroutine(WaitForRoom());
}

void LoadingPanel::ShowLoading() {
  loading_->set_alpha(1.0f);
  connecting_->set_alpha(0.0f);
}

bool LoadingPanel::isLoadingShown() const { return loading_->alpha() > 0.0f; }
bool LoadingPanel::isConnectingShown() const { return connecting_->alpha() > 0.0f; }

engine::Routine LoadingPanel::WaitForRoom() {
  loading_->set_alpha(0.0f);
  connecting_->set_alpha(1.0f);
  // The coroutine is suspended here until the room check first holds, then makes the same switch
  // that ShowConnecting makes directly when already in a room.
  co_await engine::WaitUntil{InRoom};
  ShowLoading();
}

}  // namespace ui
