/*
 * Shows an explanatory window when an info event carries its type, and hides it on the got-it
 * button. Only the content child is switched, so the component's own object stays as it is and can
 * hear the next event.
 */
#include "src/ui/info/InfoWindow.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/abtests/ABTestManager.h"
#include "src/ui/info/OnInfoButtonClickEvent.h"

namespace ui {

void InfoWindow::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &InfoWindow::content_);
  t.Click("content/Frame/gotItButton", &InfoWindow::OnGotItButtonClick);
}

void InfoWindow::Awake() {
  // Only the progress pass's window has the two bodies.
  if (engine::Transform* premium = transform().Find("content/Frame/premiumPass")) premiumPass_ = &premium->gameObject();
  if (engine::Transform* old = transform().Find("content/Frame/oldPass")) oldPass_ = &old->gameObject();
  content_->SetActive(false);
  subs_.Add<OnInfoButtonClickEvent>(this, &InfoWindow::OnInfoButtonClick);
}

bool InfoWindow::isShown() const { return content_->activeSelf(); }

void InfoWindow::OnInfoButtonClick(const InfoWindowType& type) {
  // Every info window receives every event, so the type decides which one opens.
  if (type != infoWindowType_) return;
  content_->SetActive(true);
  // A window lacking either body is complete with its content alone. Otherwise the variant is read
  // at each opening, and exactly one body is switched on.
  if (!premiumPass_ || !oldPass_) return;
  const bool premium = backend::ABTestManager::IsPremiumProgressPass();
  premiumPass_->SetActive(premium);
  oldPass_->SetActive(!premium);
}

void InfoWindow::OnGotItButtonClick() { content_->SetActive(false); }

}  // namespace ui
