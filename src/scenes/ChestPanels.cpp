/*
 * Ties the panel classes used when chests are opened to the string names under which the layout
 * system knows them. It holds no state of its own: a single function makes one templated call per
 * class, and the table it fills belongs to Layouts.
 */
#include "src/scenes/ChestPanels.h"

#include "engine/ui/Layouts.h"
#include "src/heroes/HeroPartsPanel.h"
#include "src/heroes/HeroUnlockPanel.h"
#include "src/shop/chests/ChestAnimation.h"
#include "src/shop/chests/ChestAnimator.h"
#include "src/shop/chests/ChestGoldAnimation.h"
#include "src/shop/chests/ChestItemInfo.h"
#include "src/shop/chests/ChestItemSlot.h"
#include "src/shop/chests/ChestPlace.h"
#include "src/shop/chests/FullChestItemsPanel.h"
#include "src/shop/chests/GetRewardTooltipAnimation.h"
#include "src/shop/chests/GotItemPanel.h"
#include "src/shop/chests/HeroPartsChestReward.h"
#include "src/shop/chests/LevelChestPanel.h"
#include "src/shop/chests/LevelChestPanelAnimation.h"
#include "src/shop/chests/LevelChestPanelSlot.h"
#include "src/shop/chests/OpenChestPanel.h"
#include "src/shop/chests/RewardTooltip.h"
#include "src/shop/chests/RewardsCount.h"

namespace scenes {

// Run this before a layout that uses one of these names is instantiated. A new panel class needs
// its header included above and a line here.
void RegisterChestPanels() {
  using engine::Layouts;
  // The compiler checks the class but not the string, so renaming a class means changing its name
  // here and wherever else that string is used.
  Layouts::RegisterPanel<shop::OpenChestPanel>("OpenChestPanel");
  Layouts::RegisterPanel<shop::ChestPlace>("ChestPlace");
  Layouts::RegisterPanel<shop::ChestAnimation>("ChestAnimation");
  Layouts::RegisterPanel<shop::ChestAnimator>("ChestAnimator");
  Layouts::RegisterPanel<shop::ChestItemInfo>("ChestItemInfo");
  Layouts::RegisterPanel<shop::ChestGoldAnimation>("ChestGoldAnimation");
  Layouts::RegisterPanel<shop::HeroPartsChestReward>("HeroPartsChestReward");
  Layouts::RegisterPanel<shop::RewardsCount>("RewardsCount");
  Layouts::RegisterPanel<shop::FullChestItemsPanel>("FullChestItemsPanel");
  Layouts::RegisterPanel<shop::ChestItemSlot>("ChestItemSlot");
  Layouts::RegisterPanel<shop::GotItemPanel>("GotItemPanel");
  Layouts::RegisterPanel<shop::LevelChestPanel>("LevelChestPanel");
  Layouts::RegisterPanel<shop::LevelChestPanelSlot>("LevelChestPanelSlot");
  Layouts::RegisterPanel<shop::LevelChestPanelAnimation>("LevelChestPanelAnimation");
  // The names leave out the C++ namespace, so panels from heroes and shop share one flat set of
  // names and must not clash.
  Layouts::RegisterPanel<heroes::HeroUnlockPanel>("HeroUnlockPanel");
  Layouts::RegisterPanel<heroes::HeroPartsPanel>("HeroPartsPanel");
  Layouts::RegisterPanel<shop::RewardTooltip>("RewardTooltip");
  Layouts::RegisterPanel<shop::GetRewardTooltipAnimation>("GetRewardTooltipAnimation");
}

}  // namespace scenes
