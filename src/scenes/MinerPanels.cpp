/*
 * Links layout names to the panel classes of the miner screens and gives the gem sprites their
 * sizes. It is one straight run of registrations that keeps no state here and returns nothing, so
 * a wrong name does not show up at compile time. Windows, the slots inside them and the flying
 * animations are registered alike, each under its own name.
 */
#include "src/scenes/MinerPanels.h"

#include <string>
#include <tuple>

#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "src/eventmodes/miner/BoardScreen.h"
#include "src/eventmodes/miner/DailyGiftRewardSlot.h"
#include "src/eventmodes/miner/DailyGiftsSlot.h"
#include "src/eventmodes/miner/DailyGiftsWindow.h"
#include "src/eventmodes/miner/EventRewardSlot.h"
#include "src/eventmodes/miner/EventRewardsPanel.h"
#include "src/eventmodes/miner/GemFlyAnimation.h"
#include "src/eventmodes/miner/GemSlot.h"
#include "src/eventmodes/miner/GemsBoxPanel.h"
#include "src/eventmodes/miner/MineMenuNotification.h"
#include "src/eventmodes/miner/MinerEventButton.h"
#include "src/eventmodes/miner/MinerGameEventPanel.h"
#include "src/eventmodes/miner/MinerQuests.h"
#include "src/eventmodes/miner/MinerWeeklyQuests.h"
#include "src/eventmodes/miner/MinerWindow.h"
#include "src/eventmodes/miner/PacksWindow.h"
#include "src/eventmodes/miner/PickaxeAnimation.h"
#include "src/eventmodes/miner/PickaxesPanel.h"
#include "src/eventmodes/miner/PickaxesShop.h"
#include "src/eventmodes/miner/QuestSlot.h"
#include "src/eventmodes/miner/QuestsButton.h"
#include "src/eventmodes/miner/RewardsLine.h"
#include "src/eventmodes/miner/StartEventPanel.h"
#include "src/eventmodes/miner/RewardsPackSlot.h"

namespace scenes {

void RegisterMinerPanels() {
  using engine::Layouts;
  // The board's picture.
  Layouts::RegisterPanel<eventmodes::miner::BoardScreen>("BoardScreen");

  // Daily gifts, level rewards, gems box and flights.
  Layouts::RegisterPanel<eventmodes::miner::DailyGiftsWindow>("DailyGiftsWindow");
  // A window's slots have layouts of their own, so each slot class needs an entry besides the
  // window's.
  Layouts::RegisterPanel<eventmodes::miner::DailyGiftsSlot>("DailyGiftsSlot");
  Layouts::RegisterPanel<eventmodes::miner::DailyGiftRewardSlot>("DailyGiftRewardSlot");
  Layouts::RegisterPanel<eventmodes::miner::EventRewardsPanel>("EventRewardsPanel");
  Layouts::RegisterPanel<eventmodes::miner::RewardsLine>("RewardsLine");
  Layouts::RegisterPanel<eventmodes::miner::EventRewardSlot>("EventRewardSlot");
  Layouts::RegisterPanel<eventmodes::miner::GemsBoxPanel>("GemsBoxPanel");
  Layouts::RegisterPanel<eventmodes::miner::GemSlot>("GemSlot");
  Layouts::RegisterPanel<eventmodes::miner::GemFlyAnimation>("GemFlyAnimation");
  Layouts::RegisterPanel<eventmodes::miner::PickaxeAnimation>("PickaxeAnimation");
  // The gems and their outlines at a cell of 28 units each way, as the gems box lays them out.
  for (auto [gem, cellsWide, cellsHigh] : {std::tuple{"Emerald", 1, 2}, std::tuple{"Sapphire", 1, 3}, std::tuple{"Amethyst", 1, 4},
                                          std::tuple{"Ruby", 2, 2}, std::tuple{"Diamond", 3, 3}}) {
    // Size follows the footprint: Emerald, 1 by 2, becomes 28 by 56, and Diamond, 3 by 3, becomes
    // 84 by 84. The cell counts repeat those of the gem table in MinerBoardTemplates.cpp, so a
    // change to a gem's shape has to be made in both places.
    const engine::Vector2 size(28.0f * static_cast<float>(cellsWide), 28.0f * static_cast<float>(cellsHigh));
    // The loop's name is a plain character pointer, so the prefix is made a std::string first for
    // the joining to work.
    const std::string picture = std::string("MinerEvent/Gems/") + gem;
    engine::Image::RegisterSpriteSize(picture, size);
    // The outline, such as "MinerEvent/Gems/RubySlot", gets exactly its gem's size, so that the
    // two match when laid over each other.
    engine::Image::RegisterSpriteSize(picture + "Slot", size);
  }

  // Quests, packs, shop and counter.
  Layouts::RegisterPanel<eventmodes::miner::QuestSlot>(eventmodes::miner::QuestSlot::kLayout);
  // Panels in this group take the name from the class's own kLayout, so changing that constant
  // needs no edit here.
  Layouts::RegisterPanel<eventmodes::miner::MinerQuests>(eventmodes::miner::MinerQuests::kLayout);
  Layouts::RegisterPanel<eventmodes::miner::MinerWeeklyQuests>(eventmodes::miner::MinerWeeklyQuests::kLayout);
  Layouts::RegisterPanel<eventmodes::miner::QuestsButton>(eventmodes::miner::QuestsButton::kLayout);
  Layouts::RegisterPanel<eventmodes::miner::RewardsPackSlot>(eventmodes::miner::RewardsPackSlot::kLayout);
  Layouts::RegisterPanel<eventmodes::miner::PacksWindow>(eventmodes::miner::PacksWindow::kLayout);
  Layouts::RegisterPanel<eventmodes::miner::PickaxesShop>(eventmodes::miner::PickaxesShop::kLayout);
  Layouts::RegisterPanel<eventmodes::miner::PickaxesPanel>(eventmodes::miner::PickaxesPanel::kLayout);

  // The panel, window, card, shortcut and start window.
  Layouts::RegisterPanel<eventmodes::miner::MinerGameEventPanel>("MinerGameEventPanel");
  // These names are literals, as in the first groups: renaming a class leaves its string
  // untouched, and a renamed layout must be changed here by hand.
  Layouts::RegisterPanel<eventmodes::miner::MinerWindow>("MinerWindow");
  Layouts::RegisterPanel<eventmodes::miner::MinerEventButton>("MinerEventButton");
  Layouts::RegisterPanel<eventmodes::miner::MineMenuNotification>("MineMenuNotification");
  Layouts::RegisterPanel<eventmodes::miner::StartEventPanel>("StartEventPanel");
}

}  // namespace scenes
