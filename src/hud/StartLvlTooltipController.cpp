/*
 * Binds the level name's text widget, which callers reach through levelName().
 */
#include "src/hud/StartLvlTooltipController.h"

#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"

namespace hud {

void StartLvlTooltipController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("levelName", &StartLvlTooltipController::levelName_);
}

}  // namespace hud
