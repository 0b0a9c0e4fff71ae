#pragma once

namespace scenes {

// The panel classes of the miner board's screens.
void RegisterMinerPanels();

}  // namespace scenes
