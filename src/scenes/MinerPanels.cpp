#include "src/scenes/MinerPanels.h"

#include "engine/ui/Layouts.h"
#include "src/eventmodes/miner/MinerQuests.h"
#include "src/eventmodes/miner/MinerWeeklyQuests.h"
#include "src/eventmodes/miner/PickaxesPanel.h"
#include "src/eventmodes/miner/PickaxesShop.h"
#include "src/eventmodes/miner/QuestSlot.h"
#include "src/eventmodes/miner/QuestsButton.h"

namespace scenes {

void RegisterMinerPanels() {
  using engine::Layouts;
  // The board's picture.

  // Daily gifts, level rewards, gems box and flights.

  // Quests, packs, shop and counter.
  Layouts::RegisterPanel<eventmodes::miner::QuestSlot>(eventmodes::miner::QuestSlot::kLayout);
  Layouts::RegisterPanel<eventmodes::miner::MinerQuests>(eventmodes::miner::MinerQuests::kLayout);
  Layouts::RegisterPanel<eventmodes::miner::MinerWeeklyQuests>(eventmodes::miner::MinerWeeklyQuests::kLayout);
  Layouts::RegisterPanel<eventmodes::miner::QuestsButton>(eventmodes::miner::QuestsButton::kLayout);
  Layouts::RegisterPanel<eventmodes::miner::PickaxesShop>(eventmodes::miner::PickaxesShop::kLayout);
  Layouts::RegisterPanel<eventmodes::miner::PickaxesPanel>(eventmodes::miner::PickaxesPanel::kLayout);

  // The panel, window, card, shortcut and start window.
}

}  // namespace scenes
