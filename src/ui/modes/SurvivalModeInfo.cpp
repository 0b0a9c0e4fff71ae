/*
 * Opens the survival info content when an info click is published and hides it on the close
 * button.
 */
#include "src/ui/modes/SurvivalModeInfo.h"

#include "engine/GameObject.h"
#include "engine/ui/WidgetTable.h"
#include "src/modes/survival/SurvivalModeEvents.h"

namespace ui {

void SurvivalModeInfo::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &SurvivalModeInfo::content_);
  t.Click("content/closeButton", &SurvivalModeInfo::OnCloseClick);
}

void SurvivalModeInfo::Awake() {
  subs_.Add<modes::OnSurvivalModeInfoButtonClickEvent>(this, &SurvivalModeInfo::OnInfoButtonClick);
  // Only the content child is hidden; this component's own object is not switched off.
  content_->SetActive(false);
}

void SurvivalModeInfo::OnDestroy() { subs_.Clear(); }

bool SurvivalModeInfo::isShown() const { return content_->activeSelf(); }

// The event's data is not used: the same content opens for each one.
void SurvivalModeInfo::OnInfoButtonClick(const std::shared_ptr<events::SurvivalModeEventData>&) { content_->SetActive(true); }

void SurvivalModeInfo::OnCloseClick() { content_->SetActive(false); }

}  // namespace ui
