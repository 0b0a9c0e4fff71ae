/*
 * Connects the texts of a party member's line to its child widgets by name; the line has no other
 * logic.
 */
#include "src/devtools/cheats/PlayerGroupStats.h"

#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"

namespace devtools {

void PlayerGroupStats::BindWidgets(engine::WidgetTable& t) {
  t.Widget("playerName", &PlayerGroupStats::playerName_);
  t.Widget("isLeader", &PlayerGroupStats::isLeader_);
  t.Widget("mapsData", &PlayerGroupStats::mapsData_);
  t.Widget("heroStatsData", &PlayerGroupStats::heroStatsData_);
}

}  // namespace devtools
