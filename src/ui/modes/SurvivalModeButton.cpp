/*
 * Holds one survival event, shows its translated name and publishes it when the info button is
 * clicked.
 */
#include "src/ui/modes/SurvivalModeButton.h"

#include <utility>

#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/modes/survival/SurvivalModeEvents.h"

namespace ui {

void SurvivalModeButton::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Button/mapName", &SurvivalModeButton::mapName_);
  t.Click("Info", &SurvivalModeButton::OnInfoClick);
}

void SurvivalModeButton::SetEvent(std::shared_ptr<events::GameEvent> event) {
  // An event of another type casts to null, and then Start and OnInfoClick do nothing.
  survivalEvent_ = std::dynamic_pointer_cast<events::SurvivalModeEventData>(std::move(event));
}

// The name is written only here, so SetEvent has to come before Start.
void SurvivalModeButton::Start() {
  if (survivalEvent_) mapName_->set_text(engine::Localization::Translate(survivalEvent_->eventName));
}

void SurvivalModeButton::OnInfoClick() {
  if (survivalEvent_) {
    core::GlobalEventManager::Get().GetEvent<modes::OnSurvivalModeInfoButtonClickEvent>().Publish(survivalEvent_);
  }
}

}  // namespace ui
