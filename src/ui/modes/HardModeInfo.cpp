/*
 * Opens the panel on the stored hard-mode world, raising a negative number to 0.
 */
#include "src/ui/modes/HardModeInfo.h"

#include <algorithm>

#include "src/progression/WorldsData.h"

namespace ui {

void HardModeInfo::Open() { ShowWorld(std::max(core::WorldsData::GetHardmodeMapNumber(), 0)); }

}  // namespace ui
