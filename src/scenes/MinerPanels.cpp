#include "src/scenes/MinerPanels.h"

#include "engine/ui/Layouts.h"
#include "src/eventmodes/miner/BoardScreen.h"

namespace scenes {

void RegisterMinerPanels() {
  using engine::Layouts;
  // The board's picture.
  Layouts::RegisterPanel<eventmodes::miner::BoardScreen>("BoardScreen");

  // Daily gifts, level rewards, gems box and flights.

  // Quests, packs, shop and counter.

  // The panel, window, card, shortcut and start window.
}

}  // namespace scenes
