/*
 * Ties the hint panel's text to the "Text" widget of its layout.
 */
#include "src/hud/HintPanelController.h"

#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"

namespace hud {

void HintPanelController::BindWidgets(engine::WidgetTable& t) { t.Widget("Text", &HintPanelController::text_); }

}  // namespace hud
