/*
 * Checks the party panel's rows against live heroes: their texts, health bars, crowns and friend
 * buttons. The fixture enters an offline run level, waits for the panel's periodic check to create
 * the own hero's row, and adds a bot when a test needs a second one. Changes are made on the
 * heroes' own components, such as health, parameters and experience signals, and read back from
 * the rows. Row 0 is the own hero and row 1 the bot.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/bots/BotsController.h"
#include "src/hud/PlayerHealthBar.h"
#include "src/hud/PlayersItem.h"
#include "src/hud/PlayersPanel.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/Experience.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameManager.h"
#include "src/social/friends/FriendsController.h"
#include "src/ui/widgets/SButton.h"
#include "tests/support/OfflineRunLevel.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using hud::PlayersItem;
using hud::PlayersPanel;

// A run level with its hero in an offline room, where the master adds bot heroes on demand.
struct PartyPanel : ::testing::Test {
  // Rows appear only when the panel's periodic check runs, hence the wait of one interval. A fatal
  // failure here keeps the test body from running, so the tests can use panel and Row(0) without
  // checking them again.
  void SetUp() override {
    ASSERT_TRUE(testing_support::EnterOfflineRunLevel(world));
    panel = engine::FindObjectOfType<PlayersPanel>();
    ASSERT_TRUE(panel);
    world.RunFor(PlayersPanel::kCheckInterval);
    ASSERT_EQ(panel->items().size(), 1u) << "the own hero's row";
  }
  PlayersItem& Row(std::size_t i) { return *panel->items().at(i); }
  // Bots are enabled before one is requested. The bot's row comes with a later check, so this
  // waits up to 5 seconds for the second row before it returns.
  bots::Bot& AddBot() {
    bots::BotsController::SetBotsEnable(true);
    engine::FindObjectOfType<bots::BotsController>()->CreateBot(1);
    EXPECT_TRUE(world.RunUntil([&] { return panel->items().size() == 2; }, 5.0));
    return *bots::BotsController::GetAllBots().at(0);
  }
  // Reads the crown on the health bar above the hero, found through the row's hero. It is a
  // separate object from the row's own crown, and the two must agree.
  static bool WorldBarCrown(const PlayersItem& row) {
    return player::PlayerHealth::GetPlayerHealth(row.playerGo())->GetHPBar()->crownIcon()->activeSelf();
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  PlayersPanel* panel = nullptr;
};

TEST_F(PartyPanel, TheOwnRowShowsLevelHitPointsAndNoFriendButton) {
  PlayersItem& own = Row(0);
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  EXPECT_EQ(own.playerGo(), hero);
  EXPECT_EQ(own.playerName()->text(), realtime::RealtimeClient::Get().localPlayer()->nickName);
  EXPECT_EQ(own.lvlText()->text(), engine::Localization::Translate("tkLvl") + " 1");
  player::PlayerParams* params = hero->GetComponent<player::PlayerParams>();
  params->maxHp.baseValue = 160;
  // Changing baseValue isn't enough; UpdateFullVal recomputes the value in effect. With 40 of 160
  // hit points the bar fills to 0.25.
  params->maxHp.UpdateFullVal();
  player::PlayerHealth::GetPlayerHealth(hero)->SetHealth(40);
  EXPECT_EQ(own.hpText()->text(), engine::Localization::Translate("hp ") + "40");
  EXPECT_FLOAT_EQ(own.hpBar()->fillAmount(), 0.25f);
  EXPECT_FALSE(own.addToFriendButton()->gameObject().activeSelf());
  EXPECT_TRUE(own.crownShown()) << "alone, the own hero leads";
  EXPECT_TRUE(WorldBarCrown(own));
}

TEST_F(PartyPanel, MaximumHitPointsOfZeroGiveAnEmptyBar) {
  player::PlayerParams* params = Row(0).playerGo()->GetComponent<player::PlayerParams>();
  params->maxHp.baseValue = 0;
  params->maxHp.UpdateFullVal();
  // With a maximum of 0 the bar must read 0 and not the result of dividing 25 by 0, while the text
  // still gives the 25 hit points.
  player::PlayerHealth::GetPlayerHealth(Row(0).playerGo())->SetHealth(25);
  EXPECT_EQ(Row(0).hpBar()->fillAmount(), 0.0f);
  EXPECT_EQ(Row(0).hpText()->text(), engine::Localization::Translate("hp ") + "25");
}

TEST_F(PartyPanel, ABotsRowOffersAFriendRequestThatSendsNothing) {
  bots::Bot& bot = AddBot();
  PlayersItem& row = Row(1);
  EXPECT_EQ(row.GetBot(), &bot);
  EXPECT_EQ(row.playerName()->text(), bot.GetName());
  ASSERT_TRUE(row.addToFriendButton()->gameObject().activeSelf());
  panel->Show();
  ASSERT_TRUE(panel->isShown());
  row.addToFriendButton()->gameObject().GetComponent<engine::Button>()->Press();
  // The press takes effect over time, so the button's state is read only after kButtonPress has
  // passed.
  world.RunFor(testing_support::kButtonPress);
  EXPECT_FALSE(row.addToFriendButton()->gameObject().activeSelf());
  EXPECT_TRUE(social::FriendsController::GetMyFriendsRequests().empty());
}

TEST_F(PartyPanel, TheCrownGoesToTheHigherLevelThenTheFullerBarAndMovesWithALevelUp) {
  AddBot();
  player::Experience* own = Row(0).playerGo()->GetComponent<player::Experience>();
  player::Experience* bot = Row(1).playerGo()->GetComponent<player::Experience>();
  // Emitting the signals directly sets the level and bar that the panel hears without earning any
  // experience.
  own->levelUp.Emit(5);
  bot->levelUp.Emit(5);
  own->onFillBarChange.Emit(0.3f);
  bot->onFillBarChange.Emit(0.7f);
  EXPECT_FALSE(Row(0).crownShown());
  EXPECT_TRUE(Row(1).crownShown());
  EXPECT_TRUE(WorldBarCrown(Row(1)));
  // The own hero now leads 6 to 5 although its bar is at 0.3 against 0.7, so level is compared
  // before the bar.
  own->levelUp.Emit(6);
  EXPECT_TRUE(Row(0).crownShown());
  EXPECT_FALSE(Row(1).crownShown());
  EXPECT_FALSE(WorldBarCrown(Row(1)));
  bot->levelUp.Emit(6);
  bot->onFillBarChange.Emit(0.3f);
  // Both heroes are now at level 6 with bars at 0.3, which leaves only the row order to decide.
  own->onFillBarChange.Emit(0.3f);
  EXPECT_TRUE(Row(0).crownShown()) << "a full tie: the earlier row";
}

TEST_F(PartyPanel, RowsVanishWithALostConnectionAndComeBackInTheRoom) {
  AddBot();
  // The handler is called directly and the room itself stays joined, so the next check finds both
  // heroes again and rebuilds their rows.
  panel->OnConnectionFail("lost");
  EXPECT_TRUE(panel->items().empty());
  world.RunFor(PlayersPanel::kCheckInterval + 0.1);
  EXPECT_EQ(panel->items().size(), 2u);
}

TEST_F(PartyPanel, AGoneBotLosesItsRowAtTheNextCheck) {
  bots::Bot& bot = AddBot();
  realtime::RealtimeClient::Get().Destroy(*bot.GetComponent<realtime::NetworkView>());
  EXPECT_TRUE(world.RunUntil([&] { return panel->items().size() == 1; }, 3.0));
  // A row without a bot is the own hero's, which shows that the right one was removed.
  EXPECT_EQ(Row(0).GetBot(), nullptr);
}

}  // namespace
