#pragma once

namespace scenes {

// The panel classes of chest openings, in the menu and in runs.
void RegisterChestPanels();

}  // namespace scenes
