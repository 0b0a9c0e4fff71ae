/*
 * Checks the feed of messages about players, bots and bosses: when rows appear and fade, and the
 * exact rich text they carry. Some tests publish game events and look at the panel's rows, others
 * call a single row directly and compare its text and images. Expected strings are built with the
 * same translation and colouring helpers, so they follow the localisation data but fix the colours
 * and the nesting of tags. The second fixture enters a real run level, because its messages need a
 * living bot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/RichText.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "realtime/RoomPlayer.h"
#include "engine/World.h"
#include "src/bots/Bot.h"
#include "src/bots/BotEvents.h"
#include "src/bots/BotsController.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/MessagePanel.h"
#include "src/hud/MessageRow.h"
#include "src/net/connection/PhotonEvents.h"
#include "src/player/health/HealthEvents.h"
#include "src/player/hero/NetworkPlayerEvents.h"
#include "tests/support/OfflineRunLevel.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::RichText;
using hud::MessagePanel;
using hud::MessageRow;

// Escaping comes first, so markup inside a name is drawn as plain characters; done after
// colouring, it would also spoil the colour tag added here.
std::string Name(const std::string& name) { return RichText::Colored(RichText::Escape(name), "#F9F237FF"); }

struct MessageFeed : ::testing::Test {
  // The body runs after all members are initialised, so world and scope are ready even though they
  // are declared further down.
  MessageFeed() { panel = &testing_support::InstantiatePanel<MessagePanel>("MessagePanel"); }
  void Leave(const std::string& nick) {
    // A local object, so the pointer in the event is good only during Publish; the row has to be
    // made there and then.
    realtime::RoomPlayer player;
    player.nickName = nick;
    core::GlobalEventManager::Get().GetEvent<net::PlayerDisconnectEvent>().Publish(&player);
  }
  MessageRow& Row() { return testing_support::InstantiatePanel<MessageRow>("MessageRow"); }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  MessagePanel* panel = nullptr;
};

// In seconds from the first row: Bob arrives at 1.0, and the checks fall at 1.1, 3.9, 5.4 and 7.1.
// At 3.9 Ann's row is older than 3 s but Bob's is 2.9 s old, so the whole panel is still opaque: a
// new row restarts the hold for all. At 5.4 the fade is under way, and by 7.1 the panel is clear
// and its rows are gone.
TEST_F(MessageFeed, RowsOfABurstStayOpaqueThreeSecondsAfterTheLastThenFadeTogether) {
  EXPECT_EQ(MessagePanel::Get(), panel);
  Leave("Ann");
  world.RunFor(1.0);
  Leave("Bob");
  ASSERT_EQ(panel->rows().size(), 2u);
  world.RunFor(0.1);
  EXPECT_EQ(panel->alpha(), 1.0f);
  world.RunFor(2.8);
  EXPECT_EQ(panel->alpha(), 1.0f) << "held 3 s after the second row";
  EXPECT_EQ(panel->rows().size(), 2u);
  world.RunFor(1.5);
  EXPECT_GT(panel->alpha(), 0.0f);
  EXPECT_LT(panel->alpha(), 1.0f) << "fading";
  world.RunFor(1.7);
  EXPECT_EQ(panel->alpha(), 0.0f);
  EXPECT_TRUE(panel->rows().empty());
}

TEST_F(MessageFeed, JoinAndLeaveTextsColourTheirNamesAndDrawThemAsWritten) {
  MessageRow& row = Row();
  // A name that is itself a colour tag: if it weren't escaped, it would restyle the message.
  const std::string name = "<color=#FF0000>Eve</color>";
  row.ShowPlayerEnterGame(name);
  std::string expected = RichText::Colored(engine::Localization::Translate("tkPlayerConnected"), "#34EDFE");
  // The 8 is the length of the placeholder. The sentence is coloured first and the name put in
  // afterwards, so the name's colour tag sits inside the sentence's. If the translation had no
  // placeholder, replace would throw and the test would fail.
  expected.replace(expected.find("[Player]"), 8, Name(name));
  EXPECT_EQ(row.firstTextPart()->text(), expected);
  EXPECT_EQ(row.playerImage()->sprite(), "PlayerConnected");
  row.ShowPlayerLeftGame("Eve");
  EXPECT_NE(row.firstTextPart()->text().find("#FE7B53"), std::string::npos);
  EXPECT_EQ(row.playerImage()->sprite(), "PlayerDisconnected");
}

TEST_F(MessageFeed, ADeathNamesTheMobCapitalisedAndUnquoted) {
  // The one-handed golem is called just Golem, with a capital and no quotes, in the same colour as
  // the player's name.
  const std::string text = MessageRow::GetKilledByMobText("Ann", player::MobTag::golemOneHand);
  EXPECT_EQ(text, RichText::Colored(Name("Ann") + " was killed by a " + RichText::Colored("Golem", "#F9F237FF"),
                                    "#FE77F6"));
  EXPECT_EQ(MessageRow::GetKilledByMobText("Ann", player::MobTag::sandWizard), "") << "a kind without a term";
}

TEST_F(MessageFeed, ABossKillByThreeHeroesNamesThemAllWithTheGroupImage) {
  MessageRow& row = Row();
  row.ShowPlayersKillBoss({"Ann", "Bob", "Cid"}, 2);
  std::string translation = engine::Localization::Translate("tkPlayersKillBoss2");
  // The boss icon splits the sentence, and the first text part holds just what comes before the
  // icon's mark.
  const std::string before = translation.substr(0, translation.find("[Icon]"));
  std::string expected = RichText::Colored(before, "#A1FD2E");
  // Each name is escaped on its own, then the joined list gets one colour tag, commas included;
  // this differs from colouring every name separately.
  expected.replace(expected.find("[Players]"), 9,
                   RichText::Colored(RichText::Escape("Ann") + ", " + RichText::Escape("Bob") + ", " +
                                         RichText::Escape("Cid"),
                                     "#F9F237FF"));
  EXPECT_EQ(row.firstTextPart()->text(), expected);
  EXPECT_TRUE(row.playersImage()->gameObject().activeSelf());
  EXPECT_FALSE(row.playerImage()->gameObject().activeSelf());
  EXPECT_EQ(row.playersImage()->sprite(), "PlayersKilledBoss");
  EXPECT_TRUE(row.bossIcon()->gameObject().activeSelf());

  // The same row is used again with one hero, so it must bring back the single image that the
  // group message had hidden.
  row.ShowPlayersKillBoss({"Ann"}, 3);
  EXPECT_NE(row.firstTextPart()->text().find(Name("Ann")), std::string::npos);
  EXPECT_TRUE(row.playerImage()->gameObject().activeSelf());
  EXPECT_EQ(row.playerImage()->sprite(), "PlayerKilledBoss");
}

TEST_F(MessageFeed, ABossTextWithoutTheIconShowsWithoutIt) {
  MessageRow& row = Row();
  row.ShowPlayersFightBoss({"Ann"}, 99);  // no term: the text has no icon
  // With no icon to split the text, the second part is hidden and the first carries the whole
  // message.
  EXPECT_FALSE(row.bossIcon()->gameObject().activeSelf());
  EXPECT_FALSE(row.secondTextPart()->gameObject().activeSelf());
  EXPECT_FALSE(row.firstTextPart()->text().empty());
}

TEST_F(MessageFeed, BossNumbersBelowOneAddNoRow) {
  // The list of heroes is empty in all three calls and only the number differs: 0 and -1 add
  // nothing, 1 adds a row. So the number decides, not the missing names.
  panel->OnPlayersKillBoss({}, 0);
  panel->OnBossStartFight({}, -1);
  EXPECT_TRUE(panel->rows().empty());
  panel->OnBossStartFight({}, 1);
  EXPECT_EQ(panel->rows().size(), 1u);
}

// A run level with its hero and one bot hero that the master adds.
struct MessageFeedWithBot : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(testing_support::EnterOfflineRunLevel(world));
    // The panel comes from the level that was just entered, so it is looked up rather than created
    // as in the other fixture.
    panel = MessagePanel::Get();
    ASSERT_TRUE(panel);
    bots::BotsController::SetBotsEnable(true);
    engine::FindObjectOfType<bots::BotsController>()->CreateBot(1);
    // The bot isn't expected at once after CreateBot, so the world runs until the list has an
    // entry, for 5 s at most; front() below needs that entry.
    ASSERT_TRUE(world.RunUntil([] { return !bots::BotsController::GetAllBots().empty(); }, 5.0));
    bot = bots::BotsController::GetAllBots().front();
  }
  // Looks for the coloured form of the name, so the bare name in plain text doesn't count. With no
  // rows the answer is false.
  bool LastRowNames(const std::string& name) const {
    return !panel->rows().empty() && panel->rows().back()->firstTextPart()->text().find(Name(name)) != std::string::npos;
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  MessagePanel* panel = nullptr;
  bots::Bot* bot = nullptr;
};

TEST_F(MessageFeedWithBot, ABotsJoinDeathAndLeaveNameTheBot) {
  EXPECT_TRUE(LastRowNames(bot->GetName())) << "the join";
  // The event carries a wrong name on purpose, so the row passes only if it takes the name from
  // the bot object.
  core::GlobalEventManager::Get().GetEvent<player::PlayerDieEvent>().Publish(
      {&bot->gameObject(), "not the bot's name", player::MobTag::golemOneHand});
  EXPECT_TRUE(LastRowNames(bot->GetName())) << "the death";
  EXPECT_EQ(panel->rows().back()->firstTextPart()->text(),
            MessageRow::GetKilledByMobText(bot->GetName(), player::MobTag::golemOneHand));
  // Only the event is sent and the test doesn't destroy the bot, whose name it reads on the next
  // line.
  core::GlobalEventManager::Get().GetEvent<bots::OnBotDestroyEvent>().Publish(bot);
  EXPECT_TRUE(LastRowNames(bot->GetName())) << "the leave";
  // The same colour as when a player leaves, which tells this row from the earlier ones about the
  // same bot.
  EXPECT_NE(panel->rows().back()->firstTextPart()->text().find("#FE7B53"), std::string::npos);
}

}  // namespace
