/*
 * Ties the battle pass panel classes to layout names and builds the main menu's pass windows from
 * those names. Registration and building share no state, only the strings, so a renamed layout has
 * to change in both functions. Building has three targets: the pop-up parent, a section inside the
 * shop and the left menu.
 */
#include "src/scenes/PassWindows.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Layouts.h"
#include "src/offers/ExplorerPassRewardSlot.h"
#include "src/progression/battlepass/BattlePassBuyPanel.h"
#include "src/progression/battlepass/BattlePassItemInfo.h"
#include "src/progression/battlepass/BattlePassNewSeasonPanel.h"
#include "src/progression/battlepass/BattlePassShop.h"
#include "src/progression/battlepass/ExplorerPassFinishWindow.h"
#include "src/progression/battlepass/ExplorerPassLeftPanel.h"
#include "src/progression/battlepass/GetTokensButton.h"
#include "src/progression/battlepass/GoldItemSlot.h"
#include "src/progression/battlepass/GoldItemsCollectionPanel.h"
#include "src/progression/battlepass/PassSeasonContent.h"
#include "src/progression/battlepass/SkipTierPanel.h"

namespace scenes {

using engine::Layouts;

// PassSeasonContent, ExplorerPassRewardSlot, GoldItemSlot and GetTokensButton are registered here
// but not instantiated by BuildPassWindows.
void RegisterPassWindows() {
  Layouts::RegisterPanel<progression::PassSeasonContent>("PassSeasonContent");
  Layouts::RegisterPanel<progression::BattlePassBuyPanel>("BattlePassBuyPanel");
  Layouts::RegisterPanel<progression::BattlePassNewSeasonPanel>("BattlePassNewSeasonPanel");
  Layouts::RegisterPanel<progression::BattlePassShop>("BattlePassShop");
  Layouts::RegisterPanel<offers::ExplorerPass::RewardSlot>("ExplorerPassRewardSlot");
  Layouts::RegisterPanel<progression::ExplorerPassFinishWindow>("ExplorerPassFinishWindow");
  Layouts::RegisterPanel<progression::ExplorerPassLeftPanel>("ExplorerPassLeftPanel");
  Layouts::RegisterPanel<progression::BattlePassItemInfo>("BattlePassItemInfo");
  Layouts::RegisterPanel<progression::GoldItemSlot>("GoldItemSlot");
  Layouts::RegisterPanel<progression::GoldItemsCollectionPanel>("GoldItemsCollectionPanel");
  Layouts::RegisterPanel<progression::SkipTierPanel>("SkipTierPanel");
  Layouts::RegisterPanel<progression::GetTokensButton>("GetTokensButton");
}

void BuildPassWindows(engine::Transform* windows, engine::GameObject* shop, engine::GameObject* leftMenu) {
  // Nothing here checks for windows built earlier, so this should run once per menu.
  for (const char* window : {"BattlePassBuyPanel", "BattlePassNewSeasonPanel", "ExplorerPassFinishWindow",
                             "BattlePassItemInfo", "GoldItemsCollectionPanel", "SkipTierPanel"}) {
    Layouts::Instantiate(window, windows);
  }
  // A shop without this path just goes without the pass slot; the left menu is still handled.
  if (engine::Transform* section = Layouts::Find(shop, "Viewport/content/battlepass")) {
    Layouts::Instantiate("BattlePassShop", section);
  }
  // A null left menu is allowed and costs only the advert, since the pop-ups and the shop's slot
  // are already built.
  if (!leftMenu) return;
  engine::GameObject* advert = Layouts::Instantiate("ExplorerPassLeftPanel", &leftMenu->transform());
  if (!advert) return;
  // At the head of the bar, so that the cell under the pass button stays free for its tour's arrow.
  advert->transform().SetSiblingIndex(0);
}

}  // namespace scenes
