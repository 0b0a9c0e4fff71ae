#include "src/ui/PleaseWaitPanel.h"

#include "engine/Context.h"
#include "engine/Singleton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"

namespace ui {
namespace {
struct PleaseWaitState {
  bool shown = false;
};
}  // namespace

void PleaseWaitPanel::BindWidgets(engine::WidgetTable& t) { t.Widget("", &PleaseWaitPanel::group_); }

void PleaseWaitPanel::Show() {
  engine::ClientStatic<PleaseWaitState>().shown = true;
  if (PleaseWaitPanel* panel = engine::Singleton<PleaseWaitPanel>::Get()) panel->Apply(true);
}

void PleaseWaitPanel::Hide() {
  engine::ClientStatic<PleaseWaitState>().shown = false;
  if (PleaseWaitPanel* panel = engine::Singleton<PleaseWaitPanel>::Get()) panel->Apply(false);
}

bool PleaseWaitPanel::IsShown() { return engine::ClientStatic<PleaseWaitState>().shown; }

void PleaseWaitPanel::Awake() {
  engine::Singleton<PleaseWaitPanel>::KeepFirst(*this);
  Apply(IsShown());
}

void PleaseWaitPanel::Apply(bool shown) {
  group_->set_alpha(shown ? 1.0f : 0.0f);
  group_->set_interactable(shown);
  group_->set_blocksRaycasts(shown);
}

}  // namespace ui
