/*
 * Binds the text of a stat line so that its owner can write it.
 */
#include "src/heroes/screen/HeroPerkStat.h"

#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"

namespace heroes {

void HeroPerkStat::BindWidgets(engine::WidgetTable& t) { t.Widget("statText", &HeroPerkStat::statText_); }

}  // namespace heroes
