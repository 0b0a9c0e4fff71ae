/*
 * Opens the inherited map panel on the current world's number.
 */
#include "src/ui/modes/AdventureModeInfo.h"

#include "src/progression/WorldsData.h"

namespace ui {

void AdventureModeInfo::Open() { ShowWorld(core::WorldsData::GetCurrentWorldNumber()); }

}  // namespace ui
