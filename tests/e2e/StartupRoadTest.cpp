/*
 * Launches one game client against local servers and checks where the start-up road ends: the
 * tutorial room for a new account, the main menu for a returning one. The fixture keeps the
 * servers, the world and the launched client together, and each test runs the world forward until
 * a scene is reached before it looks at logs, stored prefs or singletons. Log lines and readiness
 * events are gathered by listeners, so these have to be attached before the stretch of start-up
 * they are meant to witness. Tests that launch twice give the second launch its own set of
 * servers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "realtime/Properties.h"
#include "realtime/RealtimeClient.h"
#include "services/AdsMediationSdk.h"
#include "src/backend/services/ADSController.h"
#include "src/backend/abtests/ABTestEvents.h"
#include "src/backend/config/GameConfigEvents.h"
#include "src/backend/services/AdsEvents.h"
#include "src/backend/startup/IdFingerprint.h"
#include "src/backend/startup/LoginEvents.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/player/roster/HeroesConfigs.h"
#include "src/progression/BattlePassEvents.h"
#include "src/scenes/GameScenes.h"
#include "src/scenes/LocalServers.h"
#include "src/shop/CheckADPanel.h"
#include "tests/support/LaunchedClient.h"
#include "tests/support/PlayerHands.h"
#include "tests/support/TestWorld.h"

namespace {

// One client's log lines, as the start-up writes them.
class LogLines {
 public:
  // The listener captures this, so the object has to stay where it was built until the destructor
  // takes the listener off.
  explicit LogLines(const engine::Context* context)
      : id_(engine::Log::AddListener([this, context](const engine::LogMessage& m) {
          // Log listeners hear every context; lines from another one would spoil the exact counts.
          if (m.context != context) return;
          std::lock_guard lock(mutex_);
          lines_.emplace_back(m.message);
        })) {}
  ~LogLines() { engine::Log::RemoveListener(id_); }

  // Whole lines are compared, so "Set start prefs success" does not add to the count of "Set start
  // prefs".
  int Count(const std::string& line) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
  }
  // rfind with position 0 can match only at the start of the line, so a prefix found further in
  // does not count.
  bool AnyStartsWith(const std::string& prefix) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  }
  // Returns copies, which stay valid after the lock is released while new lines keep arriving.
  std::vector<std::string> Holding(const std::string& text) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> found;
    std::copy_if(lines_.begin(), lines_.end(), std::back_inserter(found),
                 [&](const std::string& l) { return l.find(text) != std::string::npos; });
    return found;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  // Declared last, so the mutex and the vector are already built when the constructor registers
  // the listener that uses them.
  std::uint64_t id_;
};

using Names = std::vector<std::string>;

// The handler keeps both raw pointers: the list must outlive the client's event manager, and the
// name should be a string literal.
template <class E>
void Record(Names* names, const char* name) {
  core::GlobalEventManager::Get().GetEvent<E>().Subscribe(
      E::Handler::Bind(names, [names, name] { names->push_back(name); }));
}

// The readiness events of the start-up, in the order they are heard.
void RecordReadiness(Names* names) {
  // The order of these subscriptions does not shape the result: a name is added when its event is
  // published, and an event published twice appears twice.
  Record<core::LoginEvent>(names, "LoginEvent");
  Record<backend::OnGameConfigLoadedEvent>(names, "OnGameConfigLoadedEvent");
  Record<backend::OnGameVersionCheckedEvent>(names, "OnGameVersionCheckedEvent");
  Record<core::LoginNetPrefsReadyEvent>(names, "LoginNetPrefsReadyEvent");
  Record<backend::OnAppLovinInitializedEvent>(names, "OnAppLovinInitializedEvent");
  Record<backend::OnABTestsReadyEvent>(names, "OnABTestsReadyEvent");
  Record<progression::OnBattlePassDataReadyEvent>(names, "OnBattlePassDataReadyEvent");
  Record<heroes::OnHeroesControllerReadyEvent>(names, "OnHeroesControllerReadyEvent");
}

class StartupRoadTest : public ::testing::Test {
 protected:
  // Starts client 0 from build index 0, as the game does at launch.
  engine::Context& Launch(scenes::LocalServers& servers, Names* readiness) {
    // The callback subscribes as part of the launch, early enough for LoginEvent, the first of the
    // chain, to be heard. A null list launches without recording.
    return game.Launch(servers, [readiness] {
      if (readiness) RecordReadiness(readiness);
    });
  }
  engine::Context& LaunchReturning() {
    // EXPECT rather than ASSERT, since a gtest ASSERT can only return from a void function. The
    // client is read afterwards, so the caller gets the context that stands once the account has
    // been made returning.
    EXPECT_TRUE(game.MakeReturning(firstServers));
    return world.client(0);
  }

  // Declared before the world: the servers and the records outlive every context of it.
  Names readiness;
  scenes::LocalServers firstServers;
  scenes::LocalServers secondServers;
  testing_support::TestWorld world{1};
  testing_support::LaunchedClient game{world};
};

TEST_F(StartupRoadTest, NewAccountGoesThroughTheChainIntoTheOfflineTutorialRoom) {
  // Attached before the launch, so the counts below cover the whole start-up.
  LogLines log(&world.client(0));
  engine::Context& ctx = Launch(firstServers, &readiness);
  ASSERT_TRUE(game.RunUntilScene("Tutorial")) << "stuck in " << game.ActiveScene();

  // Comparing the whole list pins the order and also catches a missing or repeated event.
  const Names expected{"LoginEvent",           "OnGameConfigLoadedEvent",    "OnGameVersionCheckedEvent",
                       "LoginNetPrefsReadyEvent", "OnAppLovinInitializedEvent", "OnABTestsReadyEvent",
                       "OnBattlePassDataReadyEvent", "OnHeroesControllerReadyEvent"};
  EXPECT_EQ(readiness, expected);

  engine::ContextScope scope(ctx);
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  EXPECT_TRUE(client.offlineMode());
  EXPECT_TRUE(client.inRoom());
  // The run room's key names the level it was asked for, and the device only by a fingerprint:
  // the device id logs into the account, and neither the key nor any log line holds it.
  const std::string device = engine::Device::Get().uniqueIdentifier();
  const engine::Value* level = realtime::Properties::Find(client.roomProperties(), std::string("levelName"));
  // Both the property and its string form come back as pointers, so each is asserted before the
  // dereference that needs it.
  ASSERT_NE(level, nullptr);
  ASSERT_NE(level->as<std::string>(), nullptr);
  const std::string& key = *level->as<std::string>();
  EXPECT_EQ(key.rfind("Tutorial" + backend::IdFingerprint(device) + "_ver:", 0), 0u) << key;
  EXPECT_EQ(key.find(device), std::string::npos) << key;
  EXPECT_TRUE(log.AnyStartsWith("Cur level name: Tutorial"));
  // Compared with an empty list instead of testing for emptiness, so a failure prints the
  // offending lines.
  EXPECT_EQ(log.Holding(device), std::vector<std::string>{});

  EXPECT_EQ(log.Count("Set start prefs"), 1);
  EXPECT_EQ(log.Count("Set start prefs success"), 1);
  EXPECT_EQ(log.Count("prefs isn't ready"), 0);
  EXPECT_EQ(backend::NetworkPrefs::GetString("PlayerName"), "Guest");
  EXPECT_EQ(backend::NetworkPrefs::GetInt("Energy"), 40);
  EXPECT_EQ(backend::NetworkPrefs::GetString("AccountProgressValue"), "0.00");
  EXPECT_EQ(backend::NetworkPrefs::GetInt("IconID"), 1);
  EXPECT_EQ(backend::NetworkPrefs::GetInt("GameLaunchCount"), 1);
}

TEST_F(StartupRoadTest, AccountWithRunsLandsInMainMenuAndSecondStartReusesCachedConfiguration) {
  engine::Context& second = LaunchReturning();
  // Attached after the first run is over, so each count belongs to the second start alone.
  LogLines log(&second);
  Launch(secondServers, &readiness);
  ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
  // Only the last event is pinned here; the full order is the new account's test.
  EXPECT_EQ(readiness.back(), "OnHeroesControllerReadyEvent");
  // The saved configuration is applied once, and the missing success line shows that the main one
  // was not fetched again.
  EXPECT_EQ(log.Count("SET SAVED CONFIGS"), 1);
  EXPECT_FALSE(log.AnyStartsWith("GET MAIN CONFIG SUCCESS"));
  // The defaults exist: nothing is written again.
  EXPECT_EQ(log.Count("Set start prefs"), 1);
  EXPECT_EQ(log.Count("Set start prefs success"), 0);
  engine::ContextScope scope(second);
  // The new account's test finds 1 after a single launch; the second launch makes it 2, so the
  // counter came back with the account.
  EXPECT_EQ(backend::NetworkPrefs::GetInt("GameLaunchCount"), 2);
  EXPECT_EQ(backend::NetworkPrefs::GetInt("TutorialPassed"), 1);
  EXPECT_FALSE(realtime::RealtimeClient::Get().inRoom());
}

TEST_F(StartupRoadTest, LoadingSceneLeftBeforeItsServerCheckAnswersIsSafe) {
  engine::Context& ctx = Launch(firstServers, nullptr);
  ASSERT_TRUE(game.RunUntilScene("Tutorial"));
  // Attached only now, so that lines from the first pass through the loading scene are not counted
  // with the one expected below.
  LogLines log(&ctx);
  // A logged-in client checks the server from the loading scene's login, whose object is gone by
  // the answer (the kept store's object stays, the scene's copy goes).
  {
    engine::ContextScope scope(ctx);
    ctx.scenes().LoadScene("LoadingScene");
  }
  // Leaves time for the answer to arrive after the login object has gone. Getting through this
  // stretch is the main check; the count shows that a check was really made.
  world.RunFor(2.0);
  EXPECT_EQ(log.Count("Check server connection"), 1);
}

// A returning player presses the drawn play button and the game goes into the run.
TEST_F(StartupRoadTest, ClickingThePlayButtonInTheMenuStartsTheRun) {
  engine::Context& ctx = LaunchReturning();
  Launch(secondServers, nullptr);
  ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
  ASSERT_TRUE(game.RunUntilTheMenuOpens(10.0)) << "the menu never opened";
  testing_support::PlayerHands hands{world, 0};
  // The pop-up goes first because a click fails on a button that something else is drawn over.
  ASSERT_TRUE(hands.CloseProgressPackPopUp(10.0)) << "the progress pack pops up";
  ASSERT_TRUE(hands.Click("PlayControls/playButtonCanvas/PlayButton")) << "the play button is drawn on top";
  ASSERT_TRUE(game.RunUntilScene("Generated")) << "stuck in " << game.ActiveScene();
  engine::ContextScope scope(ctx);
  EXPECT_TRUE(realtime::RealtimeClient::Get().inRoom());
}

// With no video loaded, an advertisement asked for in the menu or in a run puts the wait overlay over
// the screen, which holds the player's clicks until its try-later message has gone.
TEST_F(StartupRoadTest, AnAdvertisementAwaitedInTheMenuOrInARunCoversTheScreenWithTheWaitOverlay) {
  LaunchReturning();
  // Twelve failed loads are queued during the launch, before the game can ask for its first video.
  game.Launch(secondServers, [] { services::AdsMediationSdk::Get().QueueLoadResults(std::vector<bool>(12, false)); });
  ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
  ASSERT_TRUE(game.RunUntilTheMenuOpens(10.0)) << "the menu never opened";
  testing_support::PlayerHands hands{world, 0};
  ASSERT_TRUE(hands.CloseProgressPackPopUp(10.0)) << "the progress pack pops up";
  // Looked up afresh on each call, because the scene changes between the two requests.
  const auto overlay = [&] { return world.In(0, [] { return engine::Singleton<shop::CheckADPanel>::Get(); }); };
  int failures = 0;
  // The short run after the request gives the overlay time to show before it is examined.
  const auto askForAd = [&] {
    world.In(0, [&] { engine::Singleton<backend::ADSController>::Get()->CheckAD(nullptr, [&failures] { ++failures; }); });
    world.RunFor(0.1);
  };

  askForAd();
  ASSERT_NE(overlay(), nullptr);
  EXPECT_TRUE(world.In(0, [&] { return overlay()->waitingShown(); }));
  EXPECT_FALSE(hands.Click("PlayControls/playButtonCanvas/PlayButton")) << "the overlay is drawn over the menu";
  // About 5.1 s after the request the wait has failed exactly once and the try-later message
  // shows; 2 s later the message is gone and the same button can be clicked.
  world.RunFor(5.0);
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(world.In(0, [&] { return overlay()->tryLaterShown(); }));
  world.RunFor(2.0);
  EXPECT_FALSE(world.In(0, [&] { return overlay()->tryLaterShown(); }));
  ASSERT_TRUE(hands.Click("PlayControls/playButtonCanvas/PlayButton"));
  ASSERT_TRUE(game.RunUntilScene("Generated")) << "stuck in " << game.ActiveScene();

  // Asked again from inside the run, where the menu's scene has been left behind.
  askForAd();
  ASSERT_NE(overlay(), nullptr);
  EXPECT_TRUE(world.In(0, [&] { return overlay()->waitingShown(); }));
}

// What the player makes of the roster is on the server: a restart finds the same heroes, levels,
// skins and current hero.
TEST_F(StartupRoadTest, TheRosterComesBackAfterARestart) {
  engine::Context& first = Launch(firstServers, nullptr);
  ASSERT_TRUE(game.RunUntilScene("Tutorial"));
  {
    engine::ContextScope scope(first);
    heroes::HeroesController& roster = *heroes::HeroesController::Get();
    const player::HeroConfig& ninja = *roster.heroConfigs().GetHeroConfig("tkNinja");
    roster.AddHeroPoints(ninja, 5);
    player::HeroData& owned = *roster.GetHeroDataByName("tkNinja");
    // These 150 points are read back after the restart as powerLevel 1 with power 50, so 100 of
    // them went into the level. The 5 hero points are counted apart and stay 5.
    roster.UpdateHeroProgress(owned, 150);
    // The skin is opened before the hero is chosen with it. Both argument objects are locals
    // passed by address, so they must live through their Publish calls.
    heroes::OnNewHeroSkinOpenEventArgs won{&ninja, "tkNinjaShadowSkin"};
    core::GlobalEventManager::Get().GetEvent<heroes::OnNewHeroSkinOpenEvent>().Publish(&won);
    heroes::OnHeroChooseEventArgs chosen{&owned, "tkNinjaShadowSkin"};
    core::GlobalEventManager::Get().GetEvent<heroes::OnHeroChooseEvent>().Publish(&chosen);
    // an earlier version finished the explorer pass and kept its hero in memory only
    backend::NetworkPrefs::SetInt("ExplorerPassFinished", 1);
    // An account with a run behind it starts in the menu instead of the tutorial, which the second
    // launch below waits for.
    backend::NetworkPrefs::SetInt("GameRunsCount", 1);
  }
  // The changes must be saved before the restart, or the second start would have nothing to find.
  ASSERT_TRUE(game.RunUntilSaved());
  // The restart hands back the context to use from here on; first and the references taken from
  // its roster belong to the earlier start.
  engine::Context& second = world.Restart(0);
  Launch(secondServers, nullptr);
  ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
  engine::ContextScope scope(second);
  const heroes::HeroesController& roster = *heroes::HeroesController::Get();
  const player::HeroData& current = *roster.GetCurrentHeroData();
  EXPECT_EQ(current.heroName(), "tkNinja");
  EXPECT_EQ(current.powerLevel, 1);
  EXPECT_EQ(current.power, 50);
  EXPECT_EQ(current.heroPoints, 5);
  // The skin was chosen by its key, tkNinjaShadowSkin, but currentSkin holds the model's name.
  EXPECT_EQ(current.currentSkin, "NinjaModelShadow");
  EXPECT_EQ(current.health, roster.GetFullHealth(current));
  EXPECT_TRUE(roster.IsHeroOpened("tkAlchemist")) << "the lost explorer-pass hero is given back";
  // Reads the stored record itself, so a hero restored only in the controller's memory would not
  // pass.
  EXPECT_NE(backend::NetworkPrefs::GetString("tkAlchemist").find("\"isOnPlayer\":1"), std::string::npos);
}

}  // namespace
