/*
 * Starts runs from the menu and follows them into the scene they load: offline, online, in hard
 * mode, as training, expedition and tournament. Each client gets its own menu, energy, prefs and
 * scenes; a start is triggered by a button event or a call on the menu's GameStartController, and
 * world time then runs until the expected scene stands. The checks cover the energy spent, the
 * room joined, the run counters and the heroes. The last test puts two players in one room and
 * compares what each sees of the other. Tests that go online call ConnectAll before the start.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Installed.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "src/mobs/WaveStarter.h"
#include "src/modes/tournament/TournamentController.h"
#include "src/net/rooms/GameSearcher.h"
#include "tests/support/BackendScene.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/SphereCollider.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/account/Energy.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/NetworkPrefsState.h"
#include "src/core/data/MapDifficultSettings.h"
#include "src/core/data/MobsConfigSource.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/Door.h"
#include "src/dungeon/DoorEvents.h"
#include "src/dungeon/Trigger.h"
#include "src/modes/training/TrainingModeLevelController.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"
#include "src/run/GameStartController.h"
#include "src/run/GameStartEvents.h"
#include "src/run/LevelProgressSave.h"
#include "src/scenes/Panels.h"
#include "src/scenes/RunScenes.h"
#include "src/ui/PlayButtonEvents.h"
#include "src/ui/modes/ModeButtonEvents.h"
#include "tests/support/NetFixture.h"

namespace {

using net::PlayerProperty;
using run::GameManager;

// A mobs A/B variant in force, the same coefficients on every map.
struct MobsVariant : core::MobsConfigSource {
  // Coefficients set here can be changed until a client reads them, as the source hands out this
  // very object.
  core::MapDifficultSettings settings;
  // The map number is ignored. The caller gets a pointer into this object, so the object must live
  // as long as anyone uses the settings.
  const core::MapDifficultSettings* MobsConfigFor(int) const override { return &settings; }
};

// Each client: the run scenes, a menu with the play energy and the run start, and the hero template.
class RunFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    // Everything is set per client, because prefs, the scene list, templates and the energy state
    // each belong to the client that is current.
    for (int i = 0; i < 3; ++i) {
      f.In(i, [] {
        engine::PhysicsLayers::Register();
        engine::ClientStatic<backend::NetworkPrefsState>().isReady = true;  // as a login leaves it
        backend::NetworkPrefs::SetInt("TutorialPassed", 1);
        // A known starting amount: a normal start costs 5, so the tests look for 35 where energy
        // is spent and for 40 where it isn't.
        backend::NetworkPrefs::SetInt("Energy", 40);
        backend::Energy::SetActive(true);  // play energy in force
        backend::NetworkPrefs::SetString("PlayerName", "hero player");
        auto& sm = engine::SceneManager::Get();
        // The start controller exists only in the menu scene. A test that wants a second start
        // therefore has to load the menu again first.
        sm.AddToBuild("MainMenu", [](engine::Scene&) {
          engine::GameObject& menu = engine::GameObject::Create("Menu");
          menu.AddComponent<backend::Energy>();
          menu.AddComponent<run::GameStartController>();
        });
        scenes::RegisterLayouts();
        scenes::RegisterRunScenes(sm);
        engine::TemplateRegistry::Get().Register("Hero", [](engine::GameObject& go) {
          go.set_tag("Player");
          engine::DontDestroyOnLoad(go);  // the hero is kept across scene loads
          go.AddComponent<player::PlayerParams>();
          go.AddComponent<player::PlayerPerks>();
          go.AddComponent<player::PlayerHealth>();
          go.set_layer(engine::PhysicsLayers::Player);
          // The hero needs a collider on the Player layer to be noticed by a door.
          go.AddComponent<engine::SphereCollider>().set_radius(0.5f);
        });
        // Lets clients in a room follow the scene that the master loads.
        realtime::RealtimeClient::Get().automaticallySyncScene = true;
        sm.LoadScene("MainMenu");
      });
    }
    // One step lets the scene loads requested above take effect before a test presses anything.
    f.world.Step();
  }

  // Heroes of this client's scene, one per player.
  std::vector<int> HeroOwners(int i) {
    // Goes by the tag, so heroes of other players count as well. The result has one entry for each
    // hero and in no particular order, which is why a second copy of a hero would show up as an
    // extra entry.
    return f.In(i, [] {
      std::vector<int> owners;
      for (realtime::NetworkView* view : engine::FindObjectsOfType<realtime::NetworkView>()) {
        if (view->gameObject().CompareTag("Player")) owners.push_back(view->ownerActorNr());
      }
      return owners;
    });
  }

  // Publishes what a click on the play button publishes, on the bus of client i. That client must
  // be in the menu, where the start controller listens.
  void Play(int i) {
    f.In(i, [] { core::GlobalEventManager::Get().GetEvent<ui::OnPlayButtonClickEvent>().Publish(); });
  }
  bool HeroReady(int i) {
    return f.In(i, [] {
      // The scene is compared first, so GameManager is asked for its hero only once the level
      // scene is active.
      return engine::SceneManager::Get().GetActiveScene().name == "Generated" && GameManager::Get().GetCurrentPlayer();
    });
  }

  testing_support::NetFixture f;
};

TEST_F(RunFlow, OfflineStartSpendsEnergyLoadsTheLevelAndAResumeKeepsThePosition) {
  f.In(0, [] {
    engine::Singleton<net::PhotonNetworkManager>::Get()->set_protocol(realtime::ConnectionProtocol::Tcp);  // prepared offline
    // Starts without a saved run, so the first start is a new run and not a resume.
    run::LevelProgressSave::ResetSaves();
  });
  Play(0);
  Play(0);  // the second click finds the start under way
  // Two clicks cost one start: 40 - 5 = 35, where a second spend would leave 30.
  EXPECT_EQ(f.In(0, [] { return backend::Energy::curEnergy(); }), 35);
  ASSERT_TRUE(f.RunUntil([&] { return HeroReady(0); }, 20.0));
  f.In(0, [] {
    EXPECT_EQ(engine::Singleton<net::PhotonNetworkManager>::Get()->levelName(), "level_0");
    EXPECT_EQ(backend::NetworkPrefs::GetInt("Energy"), 35);
    // A new run raises both counters to 1. The resume further down raises only the adventure
    // counter, to 2.
    EXPECT_EQ(backend::NetworkPrefs::GetInt("GameRunsCount"), 1);
    EXPECT_EQ(backend::NetworkPrefs::GetInt("AdventureModeRunsCount"), 1);
    EXPECT_EQ(GameManager::levelRuns(), 1);
    EXPECT_TRUE(run::LevelProgressSave::IsSaveExists());
    const engine::GameObject* spawn = engine::GameObject::FindWithTag("SpawnPoint");
    // With no saved position the hero stands on the level's spawn point.
    EXPECT_EQ(GameManager::Get().GetCurrentPlayer()->transform().position(), spawn->transform().position());
    // Stored while the run is under way, at a place other than the spawn point, so that the resume
    // can be told from a fresh spawn.
    run::LevelProgressSave::SaveHeroPosition(5, 0, 7);
  });
  EXPECT_EQ(HeroOwners(0).size(), 1u);

  f.In(0, [] {
    // The room is left as well as the scene. The save stays, and it is what turns the next start
    // into a resume.
    engine::Singleton<net::PhotonNetworkManager>::Get()->LeaveRoom();
    engine::SceneManager::Get().LoadScene("MainMenu");
  });
  ASSERT_TRUE(f.RunUntil([&] { return !f.client(0).inRoom(); }));
  f.In(0, [&] { f.client(0).set_offlineMode(false); });  // the next start goes offline afresh
  Play(0);
  ASSERT_TRUE(f.RunUntil([&] { return HeroReady(0); }, 20.0));
  f.In(0, [] {
    // Still 1, since continuing a saved run isn't a new one.
    EXPECT_EQ(backend::NetworkPrefs::GetInt("GameRunsCount"), 1);
    EXPECT_EQ(backend::NetworkPrefs::GetInt("AdventureModeRunsCount"), 2);
    // The hero comes back at the saved place instead of the spawn point.
    EXPECT_EQ(GameManager::Get().GetCurrentPlayer()->transform().position(), engine::Vector3(5, 0, 7));
  });
}

// The playground is not in this build: a start must neither spend energy nor leave the menu.
TEST_F(RunFlow, AModeStartWithoutItsSceneSpendsNothingAndStaysInTheMenu) {
  f.In(0, [&] { engine::FindObjectOfType<run::GameStartController>()->StartPlayground(); });
  // Gives a delayed spend or scene load time to happen, so that the checks below would catch it.
  f.world.RunFor(3.0);
  f.In(0, [] {
    // Both the running amount and the stored one are checked, as a spend could show in either.
    EXPECT_EQ(backend::Energy::curEnergy(), 40);
    EXPECT_EQ(backend::NetworkPrefs::GetInt("Energy"), 40);
    EXPECT_EQ(engine::SceneManager::Get().GetActiveScene().name, "MainMenu");
    // The controller must not stay in its starting state, or the next press would be taken for a
    // second click and ignored.
    EXPECT_FALSE(engine::FindObjectOfType<run::GameStartController>()->isStarting());
  });
}

// A hero's try goes offline into the training room and loads the training scene, which marks the
// run as training; it costs no energy.
TEST_F(RunFlow, TheTryButtonStartsTrainingOfflineWithoutEnergy) {
  f.In(0, [] { core::GlobalEventManager::Get().GetEvent<run::OnTryButtonClickEvent>().Publish(); });
  // The controller belongs to the training scene, so its presence shows that the scene was built
  // and not merely requested.
  ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [] { return modes::TrainingModeLevelController::Get() != nullptr; }); }, 10.0));
  f.In(0, [&] {
    EXPECT_EQ(engine::SceneManager::Get().GetActiveScene().name, "TrainingMode");
    EXPECT_TRUE(f.client(0).offlineMode());
    EXPECT_EQ(engine::Singleton<net::PhotonNetworkManager>::Get()->levelName(), "TrainingMode");
    EXPECT_EQ(backend::Energy::curEnergy(), 40);
    EXPECT_EQ(backend::NetworkPrefs::GetInt("Energy"), 40);
  });
}

// The expedition panel has spent its energy and set the mode; the start goes offline, joins the
// room of the current expedition and stage, and loads the expedition scene as that room's one player.
TEST_F(RunFlow, AnExpeditionStartLoadsItsSceneOfflineInTheRoomOfItsNumberAndStage) {
  int starts = 0;
  f.In(0, [&] {
    engine::SceneManager& sm = engine::SceneManager::Get();
    // Adds a bare stand-alone scene only if the build list has none yet, so a scene that is
    // already registered keeps its own content.
    if (!sm.IsInBuild("Expedition")) sm.AddToBuild("Expedition", [](engine::Scene&) { engine::GameObject::Create("ExpeditionLevel"); });
    // Set before the start, because the room's name is made from these two values: number 2 and
    // dungeon 1 give "Expedition_2/1".
    backend::NetworkPrefs::SetInt("ExpeditionNumber", 2);
    backend::NetworkPrefs::SetInt("ExpeditionDungeonNumber", 1);
    auto& started = core::GlobalEventManager::Get().GetEvent<run::OnStartLevel>();
    // Counts how often a level start is announced. The address of the counter is the
    // subscription's key, and the handler holds a pointer because it runs after this lambda has
    // returned.
    started.Subscribe(run::OnStartLevel::Handler::Bind(&starts, [counter = &starts] { ++*counter; }));
  });
  f.In(0, [] {
    auto* start = engine::FindObjectOfType<run::GameStartController>();
    start->StartExpedition();
    start->StartExpedition();  // the second finds the start under way
  });
  ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [] { return engine::SceneManager::Get().GetActiveScene().name == "Expedition"; }); }, 10.0));
  f.In(0, [&] {
    // Two calls in a row lead to one start, as the first is still under way when the second comes.
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(f.client(0).offlineMode());
    EXPECT_EQ(engine::Singleton<net::PhotonNetworkManager>::Get()->levelName(), "Expedition_2/1");
    EXPECT_EQ(backend::Energy::curEnergy(), 40) << "spent by the panel, not here";
  });
}

// Two players start the tournament from the game-mode panel's entry, online: both meet in its room, load its scene, and the master's
// wave starter stands in the one room on both.
TEST_F(RunFlow, ATournamentStartMeetsOnlineInItsRoomAndItsSceneStandsTheWaveStarter) {
  f.ConnectAll();
  for (int i = 0; i < 2; ++i) {
    f.In(i, [] {
      engine::GameObject& searcher = engine::GameObject::Create("GameSearcher");
      // The searcher keeps the tournament choice and is asked for it in the tournament scene and
      // again after the way back, so it has to outlive the scene loads.
      engine::DontDestroyOnLoad(searcher);
      searcher.AddComponent<net::GameSearcher>();
    });
  }
  testing_support::LogRecord log(f.ctx(0));
  // Captures nothing, so the same lambda can be run in either client and publishes on the bus of
  // whichever is current.
  const auto pressTournament = [] { core::GlobalEventManager::Get().GetEvent<ui::OnTournamentButtonClickEvent>().Publish(); };
  f.In(0, pressTournament);
  // The first player has to be in the tournament scene before the second presses, so that there is
  // a room for the second one to meet in.
  ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [] { return engine::SceneManager::Get().GetActiveScene().name == "Tournament"; }); }, 20.0));
  f.In(1, pressTournament);
  const auto ready = [&](int i) {
    return f.In(i, [] {
      // Asks for exactly one wave starter: none means the room isn't built yet, and two would mean
      // that each client had made its own.
      return engine::SceneManager::Get().GetActiveScene().name == "Tournament" && GameManager::Get().GetCurrentPlayer() &&
             engine::FindObjectsOfType<mobs::WaveStarter>().size() == 1;
    });
  };
  // On a timeout the message gives the scene that the second client is in.
  ASSERT_TRUE(f.RunUntil([&] { return ready(0) && ready(1); }, 60.0))
      << f.In(1, [] { return engine::SceneManager::Get().GetActiveScene().name; });
  for (int i = 0; i < 2; ++i) {
    f.In(i, [&] {
      EXPECT_FALSE(f.client(i).offlineMode());
      EXPECT_EQ(engine::Singleton<net::PhotonNetworkManager>::Get()->levelName(), "Tournament");
      EXPECT_TRUE(engine::Singleton<net::GameSearcher>::Get()->isTournament());
      // The tournament takes no play energy on this path, so the amount stays at 40.
      EXPECT_EQ(backend::Energy::curEnergy(), 40);
    });
  }
  // The controller on the master knows the starter it placed, in addition to the object being
  // found in the scene.
  EXPECT_EQ(f.In(0, [] { return modes::TournamentController::Get()->waveStarterGo() != nullptr; }), true);
  EXPECT_EQ(log.Count("only less 4 rooms, no trader room"), 0) << "the one room is no fault";

  // Back in the menu, the play button's run is a run of the worlds again.
  for (int i = 0; i < 2; ++i) {
    f.In(i, [] {
      // Both players leave, so the tournament room can't hold on to either of them when the next
      // run starts.
      engine::Singleton<net::PhotonNetworkManager>::Get()->LeaveRoom();
      engine::SceneManager::Get().LoadScene("MainMenu");
    });
  }
  ASSERT_TRUE(f.RunUntil([&] { return !f.client(0).inRoom() && !f.client(1).inRoom(); }));
  // No mode is chosen here. The play button itself has to clear the tournament choice, or the
  // player would be sent back to the tournament.
  Play(0);
  ASSERT_TRUE(f.RunUntil([&] { return HeroReady(0); }, 30.0));
  f.In(0, [] {
    EXPECT_FALSE(engine::Singleton<net::GameSearcher>::Get()->isTournament());
    EXPECT_TRUE(engine::FindObjectsOfType<mobs::WaveStarter>().empty());
  });
}

TEST_F(RunFlow, HardModeJoinsItsRoomAndAdventureIsStoredOnceInside) {
  f.ConnectAll();
  // Chosen before the start, as the room's name depends on the mode: hard mode adds "_hardmode" to
  // "level_0".
  f.In(0, [] { run::GameModeController::SetHardMode(); });
  Play(0);
  ASSERT_TRUE(f.RunUntil([&] { return HeroReady(0); }, 20.0));
  f.In(0, [] {
    EXPECT_EQ(engine::Singleton<net::PhotonNetworkManager>::Get()->levelName(), "level_0_hardmode");
    // The mode was used for the join and then went back to adventure, so a later start is a normal
    // one unless hard mode is chosen again.
    EXPECT_EQ(run::GameModeController::GetMode(), run::GameModeType::adventure);
    EXPECT_EQ(backend::NetworkPrefs::GetInt(run::GameModeController::gameModeKey), 0);
  });
}

TEST_F(RunFlow, TwoPlayersGetOneHeroEachWithTheirPropertiesAndPassTheDoorTogether) {
  f.ConnectAll();
  // The first player goes in alone and becomes the master. The second one may press only when the
  // room can be found.
  Play(0);
  ASSERT_TRUE(f.RunUntil([&] { return HeroReady(0); }, 20.0));
  // the reconnect before the join is no connection loss: the spend stays
  EXPECT_EQ(f.In(0, [] { return backend::NetworkPrefs::GetInt("Energy"); }), 35);
  // the level scene's own room opens the run room to others
  ASSERT_TRUE(f.RunUntil([&] { return f.client(0).roomIsOpen(); }));
  // The second client must see the open room in its own listing, or its start would find nothing
  // to join and make a room of its own.
  f.WaitForOpenListing(1);
  // the second player runs a mobs A/B variant: its coefficients go into its properties
  static MobsVariant variant;  // outlives the clients, which hold it
  variant.settings.Set("mobHpCoef", 2.5f);
  variant.settings.Set("eliteHpCoef", 3.25f);
  // Installed in client 1 before it starts, because the coefficients are published with its player
  // properties. Client 0 has no variant and shows the default.
  f.In(1, [&] { engine::Installed<core::MobsConfigSource>::Install(variant); });
  Play(1);
  // Waits for two heroes on both sides, since a remote hero shows up later than the local one.
  ASSERT_TRUE(f.RunUntil([&] { return HeroReady(1) && HeroOwners(0).size() == 2 && HeroOwners(1).size() == 2; }, 20.0));
  EXPECT_EQ(f.In(1, [] { return engine::Singleton<net::PhotonNetworkManager>::Get()->levelName(); }), "level_0");
  for (int i = 0; i < 2; ++i) {
    std::vector<int> owners = HeroOwners(i);
    // The search gives no fixed order. After sorting, client 0 comes first, as the player who
    // entered the room earlier has the lower actor number.
    std::sort(owners.begin(), owners.end());
    EXPECT_EQ(owners, (std::vector<int>{f.client(0).localActorNumber(), f.client(1).localActorNumber()}));
  }
  // player properties of the second player, seen by the first
  ASSERT_TRUE(f.RunUntil([&] {
    return f.In(0, [&] {
      const realtime::RoomPlayer* other = f.client(0).FindPlayer(f.client(1).localActorNumber());
      return other && net::PhotonPlayerExtensions::Get<std::string>(other, PlayerProperty::Name) == "hero player";
    });
  }));
  f.In(0, [&] {
    const realtime::RoomPlayer* other = f.client(0).FindPlayer(f.client(1).localActorNumber());
    EXPECT_EQ(net::PhotonPlayerExtensions::Get<std::string>(other, PlayerProperty::AccountID), f.accountID(1));
    EXPECT_EQ(net::PhotonPlayerExtensions::Get<float>(other, PlayerProperty::MobHpCoef), 2.5f);
    EXPECT_EQ(net::PhotonPlayerExtensions::Get<float>(other, PlayerProperty::EliteHpCoef), 3.25f);
    // The variant doesn't set the boss coefficient, and it arrives as 1.0, while the two that are
    // set arrive unchanged.
    EXPECT_EQ(net::PhotonPlayerExtensions::Get<float>(other, PlayerProperty::BossHpCoef), 1.0f);
    const realtime::RoomPlayer* self = f.client(0).localPlayer();
    EXPECT_EQ(net::PhotonPlayerExtensions::Get<float>(self, PlayerProperty::MobHpCoef), 1.5f) << "no variant: the default";
    EXPECT_EQ(net::PhotonPlayerExtensions::Get<bool>(other, PlayerProperty::isEndGame), false);
  });

  // The door: each hero's entry is event 8, all of them make the master send event 7.
  int passed[2] = {0, 0};
  int mine[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    // The index is captured by value and the others by reference. The handlers inside keep
    // pointers to their array slots, because they run long after this lambda and its index are
    // gone.
    f.In(i, [&, i] {
      auto& bus = core::GlobalEventManager::Get();
      bus.GetEvent<dungeon::OnDoorEnterEvent>().Subscribe(
          core::EventHandler<core::Untyped>::Bind(&passed[i], [p = &passed[i]] { ++*p; }));
      bus.GetEvent<dungeon::MyHeroEnterDoorEvent>().Subscribe(
          core::EventHandler<core::Untyped>::Bind(&mine[i], [m = &mine[i]] { ++*m; }));
      engine::GameObject& door = engine::GameObject::Create("Door");
      // Placed at x = 50, away from where the heroes stand, so that nobody is in the door until a
      // test step moves them there.
      door.transform().set_position(engine::Vector3(50, 0, 0));
      door.transform().set_localScale(engine::Vector3(4, 4, 4));
      door.AddComponent<dungeon::Door>();
    });
  }
  // Each client has its own bus, so the door has to be opened on both.
  f.In(0, [] { core::GlobalEventManager::Get().GetEvent<dungeon::OpenDoorEvent>().Publish(dungeon::RoomDefinition::RoomType::fight); });
  f.In(1, [] { core::GlobalEventManager::Get().GetEvent<dungeon::OpenDoorEvent>().Publish(dungeon::RoomDefinition::RoomType::fight); });
  auto doorOn = [&](int i) { return f.In(i, [] { return engine::FindObjectOfType<dungeon::Door>(); }); };
  auto moveHero = [&](int i) {
    // Sets the position on the client that owns the hero; the other client learns of the move over
    // the network.
    f.In(i, [] { GameManager::Get().GetCurrentPlayer()->transform().set_position(engine::Vector3(50, 0, 1)); });
  };
  moveHero(0);
  f.world.RunFor(1.0);
  EXPECT_EQ(mine[0], 1);
  // One of two heroes in the door isn't enough, so neither client may pass yet.
  EXPECT_EQ(passed[0] + passed[1], 0);
  moveHero(1);
  ASSERT_TRUE(f.RunUntil([&] { return passed[0] == 1 && passed[1] == 1; }));
  // A further second shows that the passing is announced once per client, even though both heroes
  // still stand in the door.
  f.world.RunFor(1.0);
  EXPECT_EQ(passed[0], 1);
  EXPECT_EQ(passed[1], 1);
  EXPECT_EQ(mine[1], 1);
  // Read on the client that isn't the master, which shows that it too knows of both entries.
  EXPECT_EQ(f.In(1, [&] { return doorOn(1)->playersInDoor(); }), 2);
}

}  // namespace
