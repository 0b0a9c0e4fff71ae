#include "src/scenes/MinerPanels.h"

#include "engine/ui/Layouts.h"
#include "src/eventmodes/miner/BoardScreen.h"
#include "src/eventmodes/miner/MineMenuNotification.h"
#include "src/eventmodes/miner/MinerGameEventPanel.h"
#include "src/eventmodes/miner/MinerWindow.h"
#include "src/eventmodes/miner/MinerEventButton.h"
#include "src/eventmodes/miner/StartEventPanel.h"

namespace scenes {

void RegisterMinerPanels() {
  using engine::Layouts;
  // The board's picture.
  Layouts::RegisterPanel<eventmodes::miner::BoardScreen>("BoardScreen");

  // Daily gifts, level rewards, gems box and flights.

  // Quests, packs, shop and counter.

  // The panel, window, card, shortcut and start window.
  Layouts::RegisterPanel<eventmodes::miner::MinerGameEventPanel>("MinerGameEventPanel");
  Layouts::RegisterPanel<eventmodes::miner::MinerWindow>("MinerWindow");
  Layouts::RegisterPanel<eventmodes::miner::MinerEventButton>("MinerEventButton");
  Layouts::RegisterPanel<eventmodes::miner::MineMenuNotification>("MineMenuNotification");
  Layouts::RegisterPanel<eventmodes::miner::StartEventPanel>("StartEventPanel");
}

}  // namespace scenes
