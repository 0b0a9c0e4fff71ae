/*
 * Turns a click on the tournament entry into a published event; the button itself neither sets a
 * mode nor checks any condition.
 */
#include "src/ui/modes/TournamentModeButton.h"

#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/ui/modes/ModeButtonEvents.h"

namespace ui {

void TournamentModeButton::BindWidgets(engine::WidgetTable& t) { t.Click("Button", &TournamentModeButton::OnButtonClick); }

void TournamentModeButton::OnButtonClick() { core::GlobalEventManager::Get().GetEvent<OnTournamentButtonClickEvent>().Publish(); }

}  // namespace ui
