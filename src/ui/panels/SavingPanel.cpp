/*
 * Keeps one saving overlay reachable from static code: Awake hides the instance that KeepFirst
 * accepts, and the quit call shows it through the singleton, doing nothing when none is
 * registered.
 */
#include "src/ui/panels/SavingPanel.h"

#include "engine/Singleton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"

namespace ui {

void SavingPanel::BindWidgets(engine::WidgetTable& t) { t.Widget("", &SavingPanel::canvasGroup_); }

void SavingPanel::CheckSavingEndQuitGame() {
  if (SavingPanel* panel = engine::Singleton<SavingPanel>::Get()) panel->canvasGroup_->SetShown(true);
}

void SavingPanel::Awake() {
  if (!engine::Singleton<SavingPanel>::KeepFirst(*this)) return;
  canvasGroup_->SetShown(false);
}

bool SavingPanel::isShown() const { return canvasGroup_->shown(); }

}  // namespace ui
