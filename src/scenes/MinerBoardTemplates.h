#pragma once

namespace scenes {

// The miner board's 3D scene: the board root "MinerBoard" (with its camera drawing into the
// "MinerBoard" texture, far below the menu on the board's own layer), the cell, one gem per gem
// model the miner configuration names, and the break and collect effects.
void RegisterMinerBoardTemplates();

}  // namespace scenes
