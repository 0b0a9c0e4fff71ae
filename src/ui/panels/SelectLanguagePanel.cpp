/*
 * Shows and hides the language list through its canvas group, driven by the close button and by
 * two events subscribed in Awake. A language change does not hide it directly but starts a routine
 * that does.
 */
#include "src/ui/panels/SelectLanguagePanel.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/ui/LanguageEvents.h"

namespace ui {

void SelectLanguagePanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &SelectLanguagePanel::canvasGroup_);
  t.Click("Frame/closeButton", &SelectLanguagePanel::Hide);
}

void SelectLanguagePanel::Awake() {
  canvasGroup_->SetShown(false);
  subs_.Add<OnLanguageButtonClickEvent>(this, &SelectLanguagePanel::Show);
  subs_.Add<OnLanguageChangeEvent>(this, &SelectLanguagePanel::OnLanguageChange);
}

void SelectLanguagePanel::Show() { canvasGroup_->SetShown(true); }

void SelectLanguagePanel::Hide() { canvasGroup_->SetShown(false); }

bool SelectLanguagePanel::isShown() const { return canvasGroup_ && canvasGroup_->shown(); }

void SelectLanguagePanel::OnLanguageChange() { StartCoroutine(HideNextFrame()); }

engine::Routine SelectLanguagePanel::HideNextFrame() {
  // The list stays up for the rest of the frame in which the language changed.
  co_await engine::NextFrame{};
  Hide();
}

}  // namespace ui
