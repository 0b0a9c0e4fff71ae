#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "realtime/Properties.h"
#include "realtime/RealtimeClient.h"
#include "server/ServerDatabase.h"
#include "src/backend/account/AccountLevelUpPanel.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/NetworkPrefsState.h"
#include "src/bots/BotsController.h"
#include "src/core/data/AccountLevelData.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/Room.h"
#include "src/dungeon/build/AddEnymiesSpawnPoints.h"
#include "src/items/ItemsController.h"
#include "src/mobs/MobController.h"
#include "src/mobs/MobType.h"
#include "src/mobskills/BossEvents.h"
#include "src/net/rooms/CitadelPortals.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/progression/BattlePass.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameManager.h"
#include "src/progression/battlepass/BattlePassButton.h"
#include "src/shop/DailyRewardSlot.h"
#include "src/shop/DailyRewardsPanel.h"
#include "src/scenes/LocalServers.h"
#include "src/shop/ShopWindow.h"
#include "tests/support/LaunchedClient.h"
#include "tests/support/LaunchedPlayer.h"
#include "tests/support/PlayerHands.h"
#include "tests/support/RunPilot.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;
using progression::BattlePass;

// A new account's first hour, played with the hands on the game's own scenes and in-process servers.
class FirstHour : public testing_support::LaunchedPlayer {
 protected:
  static constexpr const char* kHubScene = "\xD0\xA1itadel";
  static constexpr double kPanelLimitSeconds = 30.0;
  static constexpr double kLevelLimitSeconds = 300.0;
  static constexpr double kRunLimitSeconds = 1500.0;
  // Mid-December 2026, within the pass's first authored season.
  static constexpr long long kSeasonDay = 1797336000;
  static constexpr long long kDay = 24 * 60 * 60;

  bool ClickWhenShown(const char* path) {
    return world.RunUntil([&] { return hands.Click(path); }, kPanelLimitSeconds);
  }
  bool RunUntilStored(const char* key, int value) {
    return world.RunUntil([&] { return world.In(0, [&] { return NetworkPrefs::GetInt(key) == value; }); }, kPanelLimitSeconds);
  }

  // The pilot thinks each moment until done holds or the limit passes; true when it held.
  bool PlayUntil(const std::function<bool()>& done, double limitSeconds) {
    bool reached = done();
    for (double played = 0; !reached && played < limitSeconds; played += testing_support::RunPilot::kThinkSeconds) {
      pilot.Think();
      world.RunFor(testing_support::RunPilot::kThinkSeconds);
      reached = done();
    }
    pilot.LetGo();
    return reached;
  }
  // The hub's obelisk, then its lowest portal, into the next level.
  bool PlayTheHubIntoALevel() {
    return PlayUntil([&] { return game.ActiveScene() == "Generated"; }, kLevelLimitSeconds);
  }

  // Once the client's writes are confirmed, the server's store (its SQLite file beside the device's
  // settings) holds each of these keys as the client shows it.
  void ExpectStoredAsShown(const std::vector<std::string>& keys) {
    ASSERT_TRUE(game.RunUntilSaved()) << "writes stay unconfirmed";
    server::ServerDatabase stored((world.clientFolder(0) / "local-game-server.db").string());
    world.In(0, [&] {
      const auto& shown = engine::ClientStatic<backend::NetworkPrefsState>();
      const engine::Json kept = stored.GetProps(shown.accountID);
      for (const std::string& key : keys) {
        const auto want = shown.prefs.find(key);
        ASSERT_NE(want, shown.prefs.end()) << key << " is not on the client";
        const auto at = kept.find(key);
        ASSERT_NE(at, kept.end()) << key << " is not stored";
        EXPECT_EQ(*at, *want) << key;
      }
    });
  }

  testing_support::RunPilot pilot{world, 0, hands};
};


// First launch into the tutorial level, the menu's tutorial through the hero window to its end, and
// the first run from the raised play button: a bot joins the lone player, who plays the first level
// by hand through its exit portal into the hub. The server holds the passed tutorial and the run.
TEST_F(FirstHour, TheTutorialsLeadIntoAFirstRunWithABotWhoseFirstLevelIsPlayedIntoTheHub) {
  game.Launch(firstServers);
  ASSERT_TRUE(game.RunUntilScene("Tutorial")) << "stuck in " << game.ActiveScene();
  // The level's boss and its way out are not built yet: the boss's fall passes the level, and the
  // player starts the game again.
  world.In(0, [] { core::GlobalEventManager::Get().GetEvent<mobskills::OnKillBossEvent>().Publish(0); });
  ASSERT_TRUE(RunUntilStored("LevelTutorialPassed", 1));
  ASSERT_TRUE(game.RunUntilSaved());
  world.Restart(0);
  game.Launch(secondServers);
  ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();

  // The menu's tutorial: the name, the progress pack, then the hero window. The level's chest is not
  // built either, so the list holds no item to equip and the window's close button is raised at once.
  ASSERT_TRUE(ClickWhenShown("NameEnteringPanel/window/inputField")) << "the tutorial asks for a name";
  hands.Type("Mira");
  ASSERT_TRUE(hands.Click("NameEnteringPanel/window/confirmButton"));
  ASSERT_TRUE(hands.CloseProgressPackPopUp(10.0)) << "the progress pack pops up";
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return items::ItemsController::Get() != nullptr; }); },
                             kPanelLimitSeconds));
  ASSERT_TRUE(ClickWhenShown("LeftMenu/characterButton"));
  ASSERT_TRUE(ClickWhenShown("CharacterWindow/Frame/closeButton"));
  ASSERT_TRUE(RunUntilStored("TutorialPassed", 1)) << "closing the hero window ends the tutorial";
  ASSERT_NO_FATAL_FAILURE(ExpectStoredAsShown({"LevelTutorialPassed", "TutorCharacterPanelOpened", "TutorialPassed"}));

  ASSERT_TRUE(ClickWhenShown("MainMenu/SafeArea/playButtonCanvas/PlayButton")) << "the raised play button";
  ASSERT_TRUE(game.RunUntilScene("Generated")) << "stuck in " << game.ActiveScene();
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return !bots::BotsController::GetAllBots().empty(); }); }, 15.0))
      << "the lone player's first run gets a bot hero";
  ASSERT_TRUE(pilot.PlayToTheExit(kLevelLimitSeconds))
      << "still in " << game.ActiveScene() << ", " << world.In(0, [] { return testing_support::RunPilot::Whereabouts(); });
  ASSERT_TRUE(game.RunUntilScene(kHubScene)) << "stuck in " << game.ActiveScene();
  EXPECT_EQ(world.In(0, [] { return net::CitadelPortals::GetPortalsDoneList(); }), std::vector<std::string>{"level_0_1"});
  ExpectStoredAsShown({"TutorialPassed", "GameRunsCount"});
  world.In(0, [] { EXPECT_EQ(NetworkPrefs::GetInt("GameRunsCount"), 1); });
}

// The account after its first run, which left its tokens on the device to be banked: the menu's
// entry offers the progress pack, which the player dismisses, then the day's reward, claimed from its
// window as a chest opened; the pass banks the run's tokens and its reached tier's reward is claimed
// from the pass window; and a chest bought in the shop is opened. The server holds what was shown.
TEST_F(FirstHour, TheMenusEntryAfterTheFirstRunOffersThePackTheDaysRewardAndThePassWhoseRewardIsClaimed) {
  game.PinClock(kSeasonDay);
  // Crystals enough for the shop's common chest, earned before.
  ASSERT_TRUE(game.MakeReturning(firstServers, {}, [] { NetworkPrefs::SetInt("Crystals", 50); }));
  game.PinClock(kSeasonDay + kDay);
  game.Launch(secondServers, [] { engine::DeviceSettings::SetInt("SimpleTokensGetted", 120); });
  ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
  ASSERT_TRUE(hands.CloseProgressPackPopUp(10.0)) << "the progress pack pops up";

  const auto daily = [] { return engine::FindObjectOfType<shop::DailyRewardsPanel>(); };
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [&] { return daily() && daily()->isShown(); }); }, kPanelLimitSeconds))
      << "the day's reward pops up";
  ASSERT_TRUE(hands.Click("DailyRewardsPanel/content/slots/DailyRewardSlot")) << "the first day's tile";
  ASSERT_TRUE(RunUntilStored("DailyRewardNumber", 1));
  ASSERT_TRUE(hands.OpenTheChestsShown(kPanelLimitSeconds)) << "the day's chest opens";
  world.In(0, [&] { EXPECT_FALSE(daily()->slots().front()->button()->interactable()) << "the claimed day's tile is done"; });
  ASSERT_TRUE(ClickWhenShown("DailyRewardsPanel/content/closeButton"));

  // The entry chain goes on to the pass, which banks the run's 120 tokens: one explorer tier of 100.
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return BattlePass::Get() && BattlePass::Get()->GetTirNumber() == 1; }); },
                             kPanelLimitSeconds));
  world.In(0, [] {
    EXPECT_EQ(NetworkPrefs::GetInt("SimpleTokens"), 20);
    EXPECT_EQ(engine::DeviceSettings::GetInt("SimpleTokensGetted"), 0);
  });
  ASSERT_TRUE(ClickWhenShown("LeftMenu/BattlePassButton/content")) << "the pass button";
  // The pass's purchase window comes up over the pass at its first opening.
  ASSERT_TRUE(ClickWhenShown("BattlePassBuyPanel/Window/Frame/closeButton"));
  ASSERT_TRUE(ClickWhenShown("tier0/free")) << "the reached tier's free reward";
  ASSERT_TRUE(hands.OpenTheChestsShown(kPanelLimitSeconds)) << "the tier's chest opens";
  world.In(0, [] {
    EXPECT_EQ(BattlePass::GetFreeRewardGetted(), 0) << "the first tier's free reward is claimed";
    EXPECT_EQ(progression::BattlePassButton::Get()->curTirNumber(), 1);
  });
  ASSERT_TRUE(ClickWhenShown("BattlePassPanel/content/Frame/closeButton"));

  ASSERT_TRUE(ClickWhenShown("LeftMenu/shopButton")) << "the side menu's shop button";
  ASSERT_TRUE(ClickWhenShown("ShopWindow/tabs/chestsTab"));
  world.RunFor(0.3 + shop::ShopWindow::kMooveSpeed);  // the tab's press, then the strip's move
  ASSERT_TRUE(ClickWhenShown("commonCrystalChest/buyButton")) << "the common chest's tile";
  ASSERT_TRUE(ClickWhenShown("BuyChestPanel/content/frame/buyButton")) << "the chest's pop-up";
  ASSERT_TRUE(hands.OpenTheChestsShown(kPanelLimitSeconds)) << "the bought chest opens";
  world.In(0, [] {
    EXPECT_EQ(NetworkPrefs::GetInt("Crystals"), 0);
    EXPECT_EQ(NetworkPrefs::GetInt("commonCrystalChest_opens"), 1);
  });
  ExpectStoredAsShown({"DailyRewardNumber", "DailyRewardTime", "SimpleTokens", BattlePass::prefsKeyExplorerNextTir,
                       BattlePass::prefsKeyExplorerFreeReward, "Crystals", "Gold", "commonCrystalChest_opens"});
}

// A returning account's first run with a bot from the menu's play button: the pilot plays each
// level and takes the hub's lowest portal on, reviving once for an advertisement, until the run is
// won at the last level's end point. The win's panels, the run's statistics, the guild's note, the
// account's level-up its tokens bring and what the world opened, are pressed through to the menu, whose entry banks the run's tokens into the pass: the
// tiers they reached and the tokens left over add up to the tokens banked, the pass button shows
// that tier, and the server holds what the client shows.
TEST_F(FirstHour, TheFirstRunWithABotPlayedThroughTheHubsPortalsIsWonAndItsTokensAreBankedIntoThePass) {
  game.PinClock(kSeasonDay);
  ASSERT_NO_FATAL_FAILURE(ReturnIntoTheMenu([] {
    NetworkPrefs::SetInt("ApplyItemsTutorial", 1);
    // Close to the account's next level, so the run's tokens pass it.
    const int required = core::AccountLevelData::Get().GetProgress(NetworkPrefs::GetInt("AccountLevel"));
    NetworkPrefs::SetString("AccountProgressValue", std::to_string(required - 1) + ".50");
  }));
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return BattlePass::Get() && BattlePass::Get()->GetTirNumber() >= 0; }); },
                             kPanelLimitSeconds));
  const int levelBefore = world.In(0, [] { return NetworkPrefs::GetInt("AccountLevel"); });
  const int tokensBefore = world.In(0, [] { return NetworkPrefs::GetInt("SimpleTokens"); });
  const int tierBefore = world.In(0, [] { return BattlePass::Get()->GetTirNumber(); });
  ASSERT_TRUE(ClickWhenShown("PlayControls/playButtonCanvas/PlayButton"));
  ASSERT_TRUE(game.RunUntilScene("Generated")) << "stuck in " << game.ActiveScene();
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return !bots::BotsController::GetAllBots().empty(); }); }, 15.0))
      << "the lone player's run gets a bot hero";
  pilot.RevivesForAnAd();
  ASSERT_TRUE(pilot.PlayToTheEnd(kRunLimitSeconds))
      << "still in " << game.ActiveScene() << ", " << world.In(0, [] { return testing_support::RunPilot::Whereabouts(); });
  ASSERT_TRUE(world.In(0, [] { return run::GameManager::Get().IsWin(); }))
      << "the run was lost after " << world.In(0, [] { return net::CitadelPortals::GetPortalsDoneList().size(); }) << " levels";
  // The hub's lowest portals led on through the levels before the last, which ends at the run's end
  // point rather than at a portal.
  EXPECT_EQ(world.In(0, [] { return net::CitadelPortals::GetPortalsDoneList(); }), (std::vector<std::string>{"level_0_1", "level_0_2"}));
  EXPECT_EQ(world.In(0, [] { return core::WorldsData::GetWorldNumber(); }), 1) << "the won run opens the second world";

  ASSERT_TRUE(ClickWhenShown("HUD/Statistic/StatisticPanel/frame/proceedButton")) << "the run's statistics";
  ASSERT_TRUE(ClickWhenShown("HUD/Statistic/StatisticInfoPanel/frame/okButton")) << "the guild's progress";
  const int runTokens = world.In(0, [] { return engine::DeviceSettings::GetInt("SimpleTokensGetted"); });
  EXPECT_GT(runTokens, 0) << "the run's mobs dropped tokens";
  // The run's tokens raise the account's level as the end panel fills its experience: the level-up
  // stands over the run's end pages until a tap closes it, once its staged show has ended.
  constexpr const char* kLevelUpClose = "HUD/Statistic/AccountLevelUpPanel/closeButton";
  const auto levelUpCloses = [] {
    const auto* panel = engine::FindObjectOfType<backend::AccountLevelUpPanel>();
    const engine::Transform* close = panel ? panel->transform().Find("closeButton") : nullptr;
    const auto* button = close ? close->gameObject().GetComponent<engine::Button>() : nullptr;
    return button && button->interactable();
  };
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, levelUpCloses) && hands.Click(kLevelUpClose); }, kPanelLimitSeconds))
      << "the account's level-up never showed or stays: " << hands.Obstacle(kLevelUpClose);
  world.In(0, [&] { EXPECT_EQ(NetworkPrefs::GetInt("AccountLevel"), levelBefore + 1) << "the account gained its level"; });
  ASSERT_TRUE(ClickWhenShown("HUD/Statistic/ProgressUnlockPanel/content/exitButton")) << "what the world opened";
  ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
  // The level gained brings the account's progress pass a new reward: the account window shows it
  // over the menu's entry, which goes on to the battle pass once the window is closed.
  constexpr const char* kAccountClose = "AccountWindow/Tabs/content/Frame/closeButton";
  ASSERT_TRUE(ClickWhenShown(kAccountClose)) << hands.Obstacle(kAccountClose);

  // The menu's entry banks the run's tokens beside those banked before: every tier they reached
  // took its cost, and less than the next tier's cost is left.
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return engine::DeviceSettings::GetInt("SimpleTokensGetted") == 0; }); },
                             kPanelLimitSeconds))
      << "the run's tokens were never banked";
  const int tier = world.In(0, [] { return BattlePass::Get()->GetTirNumber(); });
  const int left = world.In(0, [] { return NetworkPrefs::GetInt("SimpleTokens"); });
  world.In(0, [&] {
    const BattlePass& pass = *BattlePass::Get();
    int spent = 0;
    for (int n = tierBefore; n < tier; ++n) spent += pass.GetTokensToReward(n);
    EXPECT_EQ(left + spent, tokensBefore + runTokens) << "tiers " << tierBefore << " to " << tier;
    EXPECT_LT(left, pass.GetTokensToNextReward());
  });
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [&] { return progression::BattlePassButton::Get()->curTirNumber() == tier; }); },
                             kPanelLimitSeconds))
      << "the pass button shows tier " << world.In(0, [] { return progression::BattlePassButton::Get()->curTirNumber(); }) << ", not " << tier;
  ASSERT_TRUE(game.RunUntilSaved()) << "writes stay unconfirmed";
  EXPECT_EQ(game.StoredOnServer("SimpleTokens"), std::optional<engine::Json>(left));
  const char* tierKey = world.In(0, [] { return BattlePass::IsExplorerPass(); }) ? BattlePass::prefsKeyExplorerNextTir : BattlePass::prefsKeyNextTir;
  // A pass never past its first tier may have no tier stored.
  EXPECT_EQ(game.StoredOnServer(tierKey).value_or(engine::Json(0)), engine::Json(tier));
}

// An account that started four days ago and holds far more ingots than gold: the menu's entry chain
// goes from the progress pack to the gold offer, which pops up once and is dismissed by its own close
// button; the chain goes on to the day's reward, and the server holds the offer as shown.
TEST_F(FirstHour, TheEntryChainPopsUpTheGoldOfferAfterTheProgressPackAndGoesOnOnceItIsClosed) {
  game.PinClock(kSeasonDay);
  ASSERT_TRUE(game.MakeReturning(firstServers, {}, [] {
    NetworkPrefs::SetString("GoldOffer", engine::Json{{"isBought", 0}, {"isShowed", 0}, {"StartTime", kSeasonDay - 4 * kDay}}.dump());
    NetworkPrefs::SetInt("itemResource", 20000);
    NetworkPrefs::SetInt("Gold", 100);
  }));
  game.PinClock(kSeasonDay + kDay);  // a new day, whose reward follows in the chain
  game.Launch(secondServers);
  ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
  ASSERT_TRUE(hands.CloseProgressPackPopUp(10.0)) << "the progress pack pops up";

  constexpr const char* kClose = "GoldOfferWindow/Window/Frame/closeButton";
  ASSERT_TRUE(world.RunUntil([&] { return hands.Obstacle(kClose).empty(); }, kPanelLimitSeconds))
      << "the gold offer never popped up: " << hands.Obstacle(kClose);
  world.RunFor(1.0);  // its show animation
  ASSERT_TRUE(hands.Click(kClose));
  const auto daily = [] { return engine::FindObjectOfType<shop::DailyRewardsPanel>(); };
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [&] { return daily() && daily()->isShown(); }); }, kPanelLimitSeconds))
      << "the chain stopped at the gold offer";

  ASSERT_TRUE(game.RunUntilSaved()) << "writes stay unconfirmed";
  const std::optional<engine::Json> stored = game.StoredOnServer("GoldOffer");
  ASSERT_TRUE(stored.has_value() && stored->is_string());
  const engine::Json offer = engine::Json::parse(stored->get<std::string>());
  EXPECT_EQ(offer.value("isShowed", 0), 1) << "the offer pops up only once";
  EXPECT_EQ(offer.value("AppearTime", 0LL), kSeasonDay + kDay) << "it appeared at this entry";
}

// A returning account's second run with a bot: the level's room chooses the elites of its later
// spawn areas (the first world keeps its first three free), and an adventure run places no miniboss.
// The pilot stays in the level after its way out stands and goes after the mobs left; a cleared
// spawn area's wave brings its elite, which the party fights down.
TEST_F(FirstHour, ASecondRunsLevelBringsTheElitesItsRoomChoseForItsLaterSpawnAreasAndThePartyFightsThemDown) {
  game.PinClock(kSeasonDay);
  ASSERT_TRUE(game.MakeReturning(firstServers, {}, [] { NetworkPrefs::SetInt("ApplyItemsTutorial", 1); }));
  game.Launch(secondServers);
  ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
  ASSERT_TRUE(hands.CloseProgressPackPopUp(10.0)) << "the progress pack pops up";
  ASSERT_TRUE(ClickWhenShown("PlayControls/playButtonCanvas/PlayButton"));
  ASSERT_TRUE(game.RunUntilScene("Generated")) << "stuck in " << game.ActiveScene();

  const auto property = [](const std::string& key) {
    return realtime::Properties::Find(realtime::RealtimeClient::Get().roomProperties(), key) != nullptr;
  };
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [&] { return property(dungeon::Room::isEliteKey); }); }, kPanelLimitSeconds))
      << "the level's room chose no elites";
  std::vector<int> eliteAreas;
  world.In(0, [&] {
    for (int n = 1; n <= dungeon::AddEnymiesSpawnPoints::kSpawnAreas; ++n) {
      if (property(dungeon::Room::elitMobSpawner + std::to_string(n))) eliteAreas.push_back(n);
    }
    EXPECT_FALSE(property(dungeon::Room::isMinibossKey)) << "minibosses are the hard mode's";
  });
  ASSERT_GE(eliteAreas.size(), 2u) << "two elites at least";
  EXPECT_GT(eliteAreas.front(), 3) << "the first world's first three areas stay free of elites";

  // Each moment, the living elites and minibosses in the world, as the screen shows them.
  std::set<std::string> elitesSeen;
  int minibossesSeen = 0;
  const auto watch = [&] {
    return world.In(0, [&] {
      int alive = 0;
      for (mobs::MobController* mob : engine::FindObjectsOfType<mobs::MobController>()) {
        const auto* health = mob->GetComponent<player::MobHealth>();
        if (!health || health->isDead()) continue;
        if (mob->type() == mobs::MobType::miniboss) ++minibossesSeen;
        if (mob->type() != mobs::MobType::elite) continue;
        elitesSeen.insert(mob->gameObject().name());
        ++alive;
      }
      return alive;
    });
  };
  pilot.StayInTheLevel();
  ASSERT_TRUE(PlayUntil([&] { return watch() > 0; }, kRunLimitSeconds))
      << "no elite came; " << world.In(0, [] { return testing_support::RunPilot::Whereabouts(); });
  ASSERT_TRUE(PlayUntil([&] { return watch() == 0; }, kLevelLimitSeconds))
      << "the elites stand; " << world.In(0, [] { return testing_support::RunPilot::Whereabouts(); });
  EXPECT_EQ(game.ActiveScene(), "Generated") << "the elites were fought in the level";
  EXPECT_EQ(minibossesSeen, 0);
  for (const std::string& name : elitesSeen) {
    EXPECT_NE(name.find("Elite"), std::string::npos) << name << " is no elite's template";
  }
}

}  // namespace
