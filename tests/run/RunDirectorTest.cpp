/*
 * Runs the run director through lost rooms, dropped connections, failing requests and failed
 * logins, and checks when it rejoins and when it kicks the player out of the run. One client talks
 * to an in-process room server whose clock is advanced together with the world, so timeouts are
 * tested by running world time. Most tests call EnterRun first, cause one failure, and then read
 * the kick counter, the rejoin flag and the active scene. The time limits are bracketed: one check
 * shortly before the limit finds no kick, the next one shortly after it finds one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "realtime/LoopbackNetwork.h"
#include "realtime/RealtimeClient.h"
#include "realtime/RoomOptions.h"
#include "services/AnalyticsSdk.h"
#include "src/backend/startup/ServerDownPanel.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/NetworkPrefsEvents.h"
#include "src/run/OnRequestFinishedEvent.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/run/GameManager.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/LevelProgressSave.h"
#include "src/run/SceneChanger.h"
#include "src/ui/panels/PhotonConnectionProblemPanel.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using run::GameManager;

// One client over an in-process room server; the game scene holds only the director (and, when
// asked, the spawn point), so the director's own leaving and reconnecting are what runs.
class RunDirector : public ::testing::Test {
 protected:
  // Makes client 0 current for the call and passes its result on. Statics such as GameManager,
  // NetworkPrefs and the event bus need this.
  template <class F>
  auto In(F&& call) {
    return world.In(0, std::forward<F>(call));
  }

  void SetUp() override {
    // Ties the server to the world's steps, so that RunFor and RunUntil also move network traffic
    // and server timeouts.
    world.AddStepper([this](float dt) { network.Advance(dt); });
    In([this] {
      client().SetTransportFactory([this](const realtime::ConnectSettings&) {
        // The flag is read at each connection attempt, so a test can cut the server off in the
        // middle of a run. Null stands for a server that can't be reached.
        return reachable ? network.Connect() : nullptr;
      });
      // The store has to survive the scene changes, because kicks load another scene and the tests
      // go on using the prefs.
      engine::DontDestroyOnLoad(engine::GameObject::Create("Net").AddComponent<backend::NetworkPrefs>().gameObject());
      auto& sm = engine::SceneManager::Get();
      sm.AddToBuild("MainMenu", [](engine::Scene&) {});
      sm.AddToBuild("LoadingScene", [](engine::Scene&) {});
      // The builder runs at each load and reads withSpawnPoint then, so a test must set that flag
      // before it loads the scene.
      sm.AddToBuild("Game", [this](engine::Scene&) {
        engine::GameObject::Create("GameManager").AddComponent<GameManager>();
        if (withSpawnPoint) engine::GameObject::Create("SpawnPoint").set_tag("SpawnPoint");
      });
      // Counts the kick announcements. The address of the counter serves as the subscription's
      // key.
      core::GlobalEventManager::Get().GetEvent<run::OnKickedFromRun>().Subscribe(
          core::EventHandler<core::Untyped>::Bind(&kicks, [this] { ++kicks; }));
    });
    world.Step();
    SetTutorialPassed(true);
  }

  realtime::RealtimeClient& client() { return world.client(0).Static<realtime::RealtimeClient>(); }
  std::string ActiveScene() {
    return In([] { return engine::SceneManager::Get().GetActiveScene().name; });
  }
  void SetTutorialPassed(bool passed) {
    In([passed] { backend::NetworkPrefs::SetInt("TutorialPassed", passed ? 1 : 0); });
  }
  // In the room "run" (kept for a dropped player) with the game scene loaded.
  void EnterRun() {
    // The steps depend on each other: a room can be created only from the lobby, and the director
    // must find the client in a room when the game scene starts, or it would treat the room as
    // lost.
    In([this] {
      realtime::ConnectSettings settings;
      settings.userId = "player-1";
      client().ConnectUsingSettings(settings);
    });
    ASSERT_TRUE(world.RunUntil([&] { return client().insideLobby(); }, 5.0));
    In([this] {
      realtime::RoomOptions options;
      // Both lifetimes are needed, because this client is the only player: when it drops, its
      // place must be held and the room, now empty, must stay open as well.
      options.playerTtl = 60000;
      options.emptyRoomTtl = 60000;
      client().CreateRoom("run", options);
    });
    ASSERT_TRUE(world.RunUntil([&] { return client().inRoom(); }, 5.0));
    In([] { engine::SceneManager::Get().LoadScene("Game"); });
    world.Step();
  }
  bool IsRejoin() {
    return In([] { return GameManager::isRejoin(); });
  }

  testing_support::TestWorld world{1};
  realtime::LoopbackNetwork network;
  bool reachable = true;
  bool withSpawnPoint = false;
  int kicks = 0;
};

TEST_F(RunDirector, NoRoomAtSpawnKicksToTheMenuOrBeforeTheTutorialToTheLoadingScene) {
  struct Case {
    bool tutorialPassed;
    const char* scene;
  };
  for (const Case& c : {Case{true, "MainMenu"}, Case{false, "LoadingScene"}}) {
    SCOPED_TRACE(c.scene);
    // Both cases share one fixture, so the counter is reset for each of them.
    kicks = 0;
    // With a spawn point in the scene the director gets as far as placing a hero, and there it
    // finds that the client is in no room.
    withSpawnPoint = true;
    SetTutorialPassed(c.tutorialPassed);
    In([] {
      engine::DeviceSettings::SetString("ModelName", "knight");
      run::LevelProgressSave::SetSaveExists(1);
      engine::SceneManager::Get().LoadScene("Game");
    });
    ASSERT_TRUE(world.RunUntil([&] { return ActiveScene() == c.scene; }, 10.0));
    EXPECT_EQ(kicks, 1);
    In([&] {
      EXPECT_FALSE(GameManager::isRejoin());
      // only leaving before the tutorial drops the run's local state
      EXPECT_EQ(engine::DeviceSettings::HasKey("ModelName"), c.tutorialPassed);
      EXPECT_EQ(run::LevelProgressSave::IsSaveExists(), c.tutorialPassed);
    });
  }
}

TEST_F(RunDirector, ADroppedConnectionIsRejoinedAndAnnouncedASecondLater) {
  EnterRun();
  int rejoins = 0;
  In([&] {
    // Subscribed only after the run has begun, so the counter covers just the rejoin that follows
    // the drop.
    core::GlobalEventManager::Get().GetEvent<run::OnRejoinEvent>().Subscribe(
        core::EventHandler<core::Untyped>::Bind(&rejoins, [&rejoins] { ++rejoins; }));
  });
  network.DisconnectAll();
  ASSERT_TRUE(world.RunUntil([&] { return IsRejoin(); }, 2.0));
  // Being back in the room comes first and the announcement later, so the checks below fall into
  // the gap between the two.
  ASSERT_TRUE(world.RunUntil([&] { return client().inRoom(); }, 10.0));
  EXPECT_EQ(client().roomName(), "run");
  EXPECT_EQ(rejoins, 0);
  EXPECT_TRUE(IsRejoin());  // held a second longer so the hero's controls wait for the room state
  ASSERT_TRUE(world.RunUntil([&] { return !IsRejoin(); }, 2.0));
  EXPECT_EQ(rejoins, 1);
  EXPECT_EQ(kicks, 0);
  EXPECT_EQ(ActiveScene(), "Game");
  In([] {
    // One drop that was recovered counts once in each of the two stored counters.
    EXPECT_EQ(engine::DeviceSettings::GetInt("Disconnects"), 1);
    EXPECT_EQ(engine::DeviceSettings::GetInt("Reconnects"), 1);
    const auto reports = services::AnalyticsSdk::Get(services::AnalyticsSdkId::ByteBrew).Find("event", "Disconnect");
    ASSERT_EQ(reports.size(), 1u);
    // Only the presence of the measurements is checked, as their values depend on the traffic of
    // the run.
    for (const char* key : {"avg_ping", "avg_10_sec_ping", "resends", "avg_10_sec_resends", "disconnect_time"}) {
      EXPECT_TRUE(reports[0].params.contains(key)) << key;
    }
  });
}

TEST(DisconnectReport, TimeIsTheSpanSinceTheStartWithoutDays) {
  testing_support::TestWorld world{1};
  // The report is built outside the fixture, so the client is made current for the whole test by
  // this scope.
  engine::ContextScope scope{world.client(0)};
  struct Case {
    engine::TimeSpan since;
    const char* text;
  };
  // The last case has four parts, days first: 1 day, 2 hours, 0 minutes and 5 seconds gives
  // "02:00:05", with the day left out.
  for (const Case& c : {Case{engine::TimeSpan(1, 2, 3), "01:02:03"}, Case{engine::TimeSpan(0, 0, 59), "00:00:59"},
                        Case{engine::TimeSpan(1, 2, 0, 5), "02:00:05"}}) {
    EXPECT_EQ(GameManager::DisconnectReport(c.since)["disconnect_time"], c.text);
  }
}

TEST_F(RunDirector, AReconnectThatNeverGetsBackKicksToTheMenuAfterFourteenSeconds) {
  EnterRun();
  // Cut off before the drop, so that even the first attempt to reconnect finds no server.
  reachable = false;
  network.DisconnectAll();
  ASSERT_TRUE(world.RunUntil([&] { return IsRejoin(); }, 2.0));
  // Stops just short of the 14 s limit, where the director must still be trying. The next wait
  // leaves 3 s for the kick and the scene change.
  world.RunFor(13.0);
  EXPECT_EQ(kicks, 0);
  EXPECT_TRUE(IsRejoin());
  ASSERT_TRUE(world.RunUntil([&] { return ActiveScene() == "MainMenu"; }, 3.0));
  EXPECT_EQ(kicks, 1);
  EXPECT_FALSE(IsRejoin());
  // The menu tells the lost room once its store is ready and its fader lifts the loading screen.
  const bool told = In([] {
    // Both objects are made in the menu, after the kick, so the panel has to learn of the lost
    // room from state that outlived the game scene. It has to be there before the fader lifts the
    // screen, as that is what makes it show.
    auto& fader = testing_support::InstantiatePanel<run::SceneChanger>("SceneFader");
    auto& panel = testing_support::InstantiatePanel<ui::PhotonConnectionProblemPanel>("PhotonConnectionProblemPanel");
    fader.UnfadeScreen();
    return panel.isDisconnectShown();
  });
  EXPECT_TRUE(told);
}

TEST_F(RunDirector, ADisconnectAfterTheEndOfTheRunStartsNoReconnect) {
  EnterRun();
  // Set before the drop, because the director decides on a reconnect when the connection is lost.
  // The drop isn't counted either.
  In([] { GameManager::Get().SetEndGame(); });
  network.DisconnectAll();
  world.RunFor(3.0);
  EXPECT_FALSE(IsRejoin());
  EXPECT_FALSE(client().connected());
  In([] { EXPECT_EQ(engine::DeviceSettings::GetInt("Disconnects"), 0); });
}

}  // namespace

namespace {

// Failing game-server requests kick after 10 s unless one succeeds meanwhile.
TEST_F(RunDirector, TheRequestWatchdogKicksOnlyWhileTheErrorsLast) {
  EnterRun();
  auto request = [&](bool error) {
    In([error] {
      // The arguments live on the stack and are passed by pointer, so they are valid only during
      // the Publish call.
      core::OnRequestFinishedEventArgs args(error);
      core::GlobalEventManager::Get().GetEvent<core::OnRequestFinishedEvent>().Publish(&args);
    });
  };
  // a request error that clears after 4 s ends its watchdog
  request(true);
  world.RunFor(4.0);
  request(false);
  // 4 s and 8 s make 12 s since the error, past the 10 s limit, so a watchdog that was still
  // running would have kicked by now.
  world.RunFor(8.0);
  EXPECT_EQ(kicks, 0);
  EXPECT_EQ(ActiveScene(), "Game");

  request(true);
  request(true);  // one watchdog for errors in a row
  world.RunFor(9.0);
  EXPECT_EQ(kicks, 0);
  // The window ends 11.5 s after the errors, which covers the 10 s limit with room for single
  // steps.
  ASSERT_TRUE(world.RunUntil([&] { return kicks == 1; }, 2.5));
  ASSERT_TRUE(world.RunUntil([&] { return ActiveScene() == "MainMenu"; }, 5.0));
}

TEST_F(RunDirector, AFailedReauthenticationKicksFiveSecondsLaterUnlessASuccessComesFirst) {
  EnterRun();
  In([] { core::GlobalEventManager::Get().GetEvent<backend::OnReauthFailureEvent>().Publish(); });
  world.RunFor(4.0);
  In([] { core::GlobalEventManager::Get().GetEvent<backend::OnReauthSuccessEvent>().Publish(); });
  // 7 s after the failure, which is past the 5 s limit, so the success must have called the kick
  // off.
  world.RunFor(3.0);
  EXPECT_EQ(kicks, 0);
  // the next failure is watched again
  In([] { core::GlobalEventManager::Get().GetEvent<backend::OnReauthFailureEvent>().Publish(); });
  // Counted from the second failure: nothing may happen at 4.5 s, and the kick must come by 5.5 s.
  world.RunFor(4.5);
  EXPECT_EQ(kicks, 0);
  ASSERT_TRUE(world.RunUntil([&] { return kicks == 1; }, 1.0));
  EXPECT_TRUE(In([] { return backend::ServerDownPanel::serverAuthError(); }));
  // A long run afterwards shows that the failure kicks once and isn't repeated.
  world.RunFor(10.0);
  EXPECT_EQ(kicks, 1);
}

}  // namespace
