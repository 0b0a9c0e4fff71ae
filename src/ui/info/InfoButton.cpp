/*
 * Publishes the button's window type on a click; the windows listen for the event, so the button
 * holds no reference to them.
 */
#include "src/ui/info/InfoButton.h"

#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/ui/info/OnInfoButtonClickEvent.h"

namespace ui {

void InfoButton::BindWidgets(engine::WidgetTable& t) { t.Click("", &InfoButton::OnButtonClick); }

void InfoButton::OnButtonClick() { core::GlobalEventManager::Get().GetEvent<OnInfoButtonClickEvent>().Publish(infoWindowType_); }

}  // namespace ui
