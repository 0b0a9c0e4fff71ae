/*
 * Shows the map picture and translated name of the time-mode event whose info button was clicked.
 * The panel waits hidden from Awake on, and each published event fills it again before it is
 * shown.
 */
#include "src/ui/modes/TimeModeInfo.h"

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/modes/timemode/TimeModeController.h"
#include "src/modes/timemode/TimeModeEvents.h"

namespace ui {

void TimeModeInfo::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &TimeModeInfo::content_);
  t.Widget("content/mapImage", &TimeModeInfo::mapImage_);
  t.Widget("content/mapName", &TimeModeInfo::mapName_);
  t.Click("content/closeButton", &TimeModeInfo::OnCloseClick);
}

void TimeModeInfo::Awake() {
  subs_.Add<modes::OnTimeModeInfoButtonClickEvent>(this, &TimeModeInfo::OnInfoButtonClick);
  content_->SetActive(false);
}

void TimeModeInfo::OnDestroy() { subs_.Clear(); }

bool TimeModeInfo::isShown() const { return content_->activeSelf(); }

void TimeModeInfo::OnInfoButtonClick(const std::shared_ptr<events::TimeModeEventData>& event) {
  // A null event changes nothing, so an open panel stays open with what it shows.
  if (!event) return;
  const modes::TimeModeController* controller = modes::TimeModeController::Get();
  // Without a controller the picture gets an empty sprite name, while the name and the panel still
  // appear.
  mapImage_->set_sprite(controller ? controller->GetMapImage(event->mapNumber) : std::string());
  mapName_->set_text(engine::Localization::Translate(event->eventName));
  // Shown last, once the picture and name belong to this event.
  content_->SetActive(true);
}

void TimeModeInfo::OnCloseClick() { content_->SetActive(false); }

}  // namespace ui
