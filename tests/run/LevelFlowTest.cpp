/*
 * Drives whole simulated game clients in one process and checks that a run stays in step between
 * them: leaving a level, the hub's obelisk and portals, winning and losing, a change of master
 * during a load, traders, chests, music and fog. NetFixture f owns the clients and the simulated
 * world; code for client i goes through f.In(i, ...), and simulated time passes in f.world.RunFor
 * and f.RunUntil. The LevelFlow fixture prepares the clients, gathers them in one room, loads the
 * level scene and waits until the start room is open, so most bodies begin in a playable first
 * level with client 0 as master. Derived fixtures change the link, the state before loading or the
 * number of clients, and some replace the whole SetUp. A check usually acts on one client, lets
 * time pass, then compares both clients' own copies of the same object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlayingSound.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/grid/Dungeon.h"
#include "engine/grid/GridDungeonModel.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputState.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/CharacterController.h"
#include "engine/DeviceSettings.h"
#include "realtime/NetworkView.h"
#include "realtime/Properties.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/NetworkPrefsState.h"
#include "src/core/data/LevelMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/build/DungeonScene.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/dungeon/objects/EndGamePortal.h"
#include "src/dungeon/objects/LevelEndPointController.h"
#include "src/dungeon/rooms/RoomDoor.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/mobskills/BossSpawner.h"
#include "src/net/rooms/CitadelPortals.h"
#include "src/net/rooms/Difficult.h"
#include "src/player/PlayerInteractController.h"
#include "src/heroes/HeroesMap.h"
#include "src/player/roster/HeroManager.h"
#include "src/perks/HeroStartPerk.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/player/hero/NetworkPlayerEvents.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/effects/fog/FogOfWar.h"
#include "src/hud/map/Map.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameManager.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/LevelEndPointInteract.h"
#include "src/run/LevelPortalsController.h"
#include "src/run/PlayerResurectController.h"
#include "src/run/RoomPortalController.h"
#include "src/run/SceneChanger.h"
#include "src/run/hub/ObeliskController.h"
#include "src/run/hub/ObeliskLocker.h"
#include "src/run/hub/ObeliskModelController.h"
#include "src/run/hub/ObeliskPartRotation.h"
#include "src/run/hub/PortalToLevel.h"
#include "src/shop/GoldController.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/chests/LevelChestEvents.h"
#include "src/shop/chests/LevelChestPanel.h"
#include "src/items/ItemsController.h"
#include "src/core/events/Subscriptions.h"
#include "src/net/party/PlayersGroupController.h"
#include "src/social/GroupController.h"
#include "src/dungeon/objects/ChestController.h"
#include "src/dungeon/traders/ProductInfoController.h"
#include "src/dungeon/traders/RandomVendorController.h"
#include "src/dungeon/traders/TraderController.h"
#include "src/dungeon/traders/TraderPanelController.h"
#include "src/run/WellController.h"
#include "src/run/WellUseEvent.h"
#include "src/core/data/GameEffects.h"
#include "src/core/data/VendorDefinition.h"
#include "src/core/data/Traders.h"
#include "src/mobs/LootPickup.h"
#include "src/hud/DamageUI.h"
#include "src/player/ScrollsController.h"
#include "src/run/PickUp.h"
#include "src/run/hub/PortalNameAndDifficult.h"
#include "engine/loc/Localization.h"
#include "src/run/ScrollItem.h"
#include "realtime/MessageInfo.h"
#include "src/dungeon/objects/TraderEvents.h"
#include "src/social/friends/FriendsController.h"
#include "src/heroes/HeroesControl.h"
#include "src/hud/EndGamePanel.h"
#include "src/items/Items.h"
#include "src/items/SelectHeroEvents.h"
#include "src/hud/PausePanel.h"
#include "src/hud/PlayersItem.h"
#include "src/hud/PlayersPanel.h"
#include "src/scenes/Panels.h"
#include "src/ui/widgets/SButton.h"
#include "src/hud/CameraController.h"
#include "src/settings/LevelMusicController.h"
#include "src/settings/UiSounds.h"
#include "src/ui/DialogueWindowController.h"
#include "src/scenes/RunScenes.h"
#include "engine/Random.h"
#include "engine/input/GamepadButton.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/data/InventoryItems.h"
#include "src/core/data/StealFromTraderItemDescription.h"
#include "src/dungeon/traders/PurchaseController.h"
#include "src/dungeon/traders/StealFromTraderController.h"
#include "src/items/DynamicItemEvents.h"
#include "src/items/InventoryController.h"
#include "src/items/usable/ItemController.h"
#include "src/items/usable/StealFromTraderItemController.h"
#include "src/ui/GameMenuActiveEvent.h"
#include "src/ui/gamepad/GamepadWindowManager.h"
#include "src/ui/gamepad/JoystickSelectUIButtonController.h"
#include "src/ui/gamepad/PadActions.h"
#include "src/hud/HUDManager.h"
#include "src/heroes/TalantController.h"
#include "src/progression/StatisticPanel.h"
#include "src/progression/endofrun/StatisticInfoPanelController.h"
#include "tests/support/Allocations.h"
#include "tests/support/NetFixture.h"
#include "tests/support/PanelLayouts.h"

namespace {

using dungeon::LevelBuildDirector;
using dungeon::RoomPlacer;
using run::GameManager;

// The first letter is written as two bytes and is no ASCII letter, so a plainly typed name would
// compare unequal to the active scene's name. The second hex escape ends where it does because the
// following i is no hex digit.
constexpr const char* kHubScene = "\xD0\xA1itadel";

// Two players in one run room who stand in its first level.
class LevelFlow : public ::testing::Test {
 protected:
  // The link settings have to reach f as it is constructed, so a fixture that wants another link
  // passes them up through its own default constructor; without an argument the network runs on
  // LoopbackSettings' defaults.
  explicit LevelFlow(realtime::LoopbackSettings link = {}) : f(link) {}
  // The order matters: Prepare registers scenes, templates and listeners before the scene load
  // that uses them, and the room is gathered before both clients load. The waits go from the
  // weaker state to the stronger, first two heroes on both clients, then the start room opened by
  // the master. A fatal failure in here makes gtest skip the test body, so the bodies may rely on
  // both.
  void SetUp() override {
    for (int i = 0; i < 2; ++i) Prepare(i);
    f.GatherInRun(2);
    for (int i = 0; i < 2; ++i) f.In(i, [] { engine::SceneManager::Get().LoadScene("Generated"); });
    ASSERT_TRUE(f.RunUntil([&] { return HeroReady(0) && HeroReady(1) && Heroes(0) == 2 && Heroes(1) == 2; }, 20.0));
    ASSERT_TRUE(f.RunUntil([&] { return StartRoomOpen(); }, 20.0));
  }
  // Client i's scenes, hero template and listeners.
  void Prepare(int i) {
    // f.In runs the function as client i, which is why the same Get() calls below set up different
    // objects for each client. Capturing i by value matters for the log listener, which is called
    // long after this function has returned.
    f.In(i, [&, i] {
      engine::PhysicsLayers::Register();
      engine::ClientStatic<backend::NetworkPrefsState>().isReady = true;
      backend::NetworkPrefs::SetInt("TutorialPassed", 1);
      // Other checks build on this name: a player's own hub room is expected to begin with "room
      // of player 0" or "room of player 1", the party lists below name their members this way, and
      // RowOf finds a panel row by it. It has to stay different for each client.
      backend::NetworkPrefs::SetString("PlayerName", "player " + std::to_string(i));
      engine::InputActions::Get().AddAction(player::PlayerInteractController::kInteractAction, engine::KeyCode::E);
      auto& sm = engine::SceneManager::Get();
      scenes::RegisterLayouts();
      scenes::RegisterRunScenes(sm);
      // A lean hero with the parts the checks ask for. It lacks the part that announces a
      // networked player, so the late-joiner check publishes that event itself. The same template,
      // instantiated by the master as a scene object, serves as a bot.
      engine::TemplateRegistry::Get().Register("Hero", [](engine::GameObject& go) {
        go.set_tag("Player");
        engine::DontDestroyOnLoad(go);
        go.AddComponent<player::PlayerParams>();
        go.AddComponent<player::PlayerPerks>();
        go.AddComponent<player::PlayerHealth>();
        go.set_layer(engine::PhysicsLayers::Player);
        go.AddComponent<engine::CharacterController>();
        go.AddComponent<player::PlayerInteractController>();
        go.AddComponent<shop::GoldController>();
        run::PlayerResurectController::AddTo(go);
      });
      // Keeps a client's error lines, for Logged and for the checks that no line names a certain
      // part. The listener writes into this fixture, so TearDown has to take it off again.
      logListener[i] = engine::Log::AddListener([this, i](const engine::LogMessage& line) {
        if (line.type == engine::LogType::Error) errors[i].emplace_back(line.message);
      });
      // The handler holds a pointer to this client's counter, copied when it is made, so it does
      // not depend on the local i after Prepare returns. Tests expect the count to be 1 after a
      // run's end, which catches an end that is announced twice.
      core::GlobalEventManager::Get().GetEvent<core::EndLevelEvent>().Subscribe(
          core::EventHandler<core::Untyped>::Bind(&endLevels[i], [n = &endLevels[i]] { ++*n; }));
    });
  }
  void TearDown() override {
    // Goes over all three slots because some tests prepare a third client. An id still at 0 marks
    // a client that Prepare was not called for, whose slot is passed over.
    for (int i = 0; i < 3; ++i) {
      if (logListener[i]) f.In(i, [&, i] { engine::Log::RemoveListener(logListener[i]); });
    }
  }

  std::string Scene(int i) { return f.In(i, [] { return engine::SceneManager::Get().GetActiveScene().name; }); }
  // The scene is asked first, so GameManager is consulted only once the level scene is the active
  // one. The hero pointer then counts as true when the client has its own hero.
  bool HeroReady(int i) { return f.In(i, [&] { return Scene(i) == "Generated" && GameManager::Get().GetCurrentPlayer(); }); }
  int Heroes(int i) { return f.In(i, [] { return GameManager::Get().GetPlayersCount(); }); }
  LevelBuildDirector* Director(int i) { return f.In(i, [] { return engine::Singleton<LevelBuildDirector>::Get(); }); }
  // Asks client 0's copy, so it is meant for times when that client is master or has the same
  // state. Three things must hold: the director exists, it has two loaded players on its list, and
  // the party holds exactly one door key. The checks run left to right, so a scene that is still
  // loading gives false and no null is followed.
  bool StartRoomOpen() {
    return f.In(0, [] {
      const LevelBuildDirector* director = engine::Singleton<LevelBuildDirector>::Get();
      return director && director->LoadedPlayers() && director->LoadedPlayers()->size() == 2 &&
             dungeon::RoomDoor::doorKeysCount() == 1;
    });
  }
  // Gives the end room in client 0's scene, or null when there is none. The cast on the last
  // return is needed because a lambda without a declared return type must deduce the same type
  // from each return. The pointer is client 0's and has to be used inside f.In(0, ...).
  RoomPlacer* EndRoom() {
    return f.In(0, [] {
      for (RoomPlacer* room : engine::FindObjectsOfType<RoomPlacer>()) {
        if (room->isEndRoom()) return room;
      }
      return static_cast<RoomPlacer*>(nullptr);
    });
  }
  // The master creates that object half a unit from client 0's hero; where it stands.
  engine::Vector3 CreateBesideHero(const char* templateName) {
    // The hero's position is read first and moved by 0.5 along x, so a hero at (2, 0, 3) gives an
    // object at (2.5, 0, 3). The position is returned because the tests then move a hero exactly
    // onto it. Client 1 gets its copy over the network, so callers wait until both clients find
    // the object.
    const engine::Vector3 at = f.In(0, [] { return GameManager::Get().GetCurrentPlayer()->transform().position(); }) +
                               engine::Vector3(0.5f, 0.0f, 0.0f);
    f.In(0, [&] { realtime::RealtimeClient::Get().InstantiateSceneObject(templateName, at, engine::Quaternion(1, 0, 0, 0)); });
    return at;
  }
  // Client i moves its own hero there.
  void MoveHero(int i, engine::Vector3 to) {
    // Sets the position at once, without walking through what lies between. Trigger zones notice
    // it as the world runs, so the tests let about 0.2 s pass before they press a key.
    f.In(i, [&] { GameManager::Get().GetCurrentPlayer()->transform().set_position(to); });
  }
  // One tap lasts 0.2 s of simulated time, 0.1 s down and 0.1 s after the release. Tests that
  // bracket a delay following a tap have to count that time in.
  void Press(int i) {
    f.In(i, [] { engine::InputState::Get().PressKey(engine::KeyCode::E); });
    f.world.RunFor(0.1);
    f.In(i, [] { engine::InputState::Get().ReleaseKey(engine::KeyCode::E); });
    f.world.RunFor(0.1);
  }
  // The object belongs to client i's scene, and the result is null while there is none, which lets
  // RunUntil poll it. Each client has a copy of its own, so a pointer found for one client must
  // not be used to look at the other's state.
  template <class T>
  T* Find(int i) {
    return f.In(i, [] { return engine::FindObjectOfType<T>(); });
  }
  std::string Counter(int i, run::LevelEndPointInteract* point) { return f.In(i, [&] { return point->counterText(); }); }
  bool Ended(int i) { return f.In(i, [] { return GameManager::Get().IsEndGame(); }); }
  // Whether client i sees client j's "isEndGame" (p8) property set.
  bool SeesEnded(int i, int j) {
    // Looks client j up in client i's own list of room players, so it turns true only when the
    // property has crossed the network. Ended(j) asks client j itself and can be true earlier.
    return f.In(i, [&] {
      const realtime::RoomPlayer* player = f.client(i).FindPlayer(f.client(j).localActorNumber());
      return net::PhotonPlayerExtensions::Get<bool>(player, net::PlayerProperty::isEndGame);
    });
  }
  // Compares whole lines, so the expected text must match the logged message exactly.
  bool Logged(int i, const std::string& line) const {
    return std::find(errors[i].begin(), errors[i].end(), line) != errors[i].end();
  }
  // Each client's hero stands in its copy of the point and each player uses it.
  template <class PointOf>
  void HoldTogether(PointOf pointOf) {
    // Both heroes are placed first and get 0.2 s to be noticed by the zone, then the players tap
    // one after the other. The taps need not overlap: a counted player stays counted after the key
    // is released, as the exit portal's check shows when "1/2" becomes "2/2" by a second, later
    // tap.
    for (int i = 0; i < 2; ++i) MoveHero(i, f.In(i, [&] { return pointOf(i)->transform().position(); }));
    f.world.RunFor(0.2);
    Press(0);
    Press(1);
  }
  // Both players hold the hub's obelisk: its portals open one a second.
  void ActivateObelisk() {
    // The waiting predicate asks client 1, so the helper returns once the news has reached the
    // client that is not master. The later portals open after that, so callers still wait for the
    // one they need.
    HoldTogether([&](int i) { return f.In(i, [] { return engine::FindObjectOfType<run::ObeliskController>()->GetComponent<run::LevelEndPointInteract>(); }); });
    ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [] { return run::ObeliskController::isObeliskActive(); }); }));
  }
  // Counts each opening of a level's start room on either client.
  void CountStartRoomUnblocks(int& count) {
    // One counter serves both clients, so an expected value of 1 means that a single client
    // published the event a single time. The handlers keep a reference to the caller's variable,
    // which has to live as long as the clients may still publish.
    for (int i = 0; i < 2; ++i) {
      f.In(i, [&] {
        core::GlobalEventManager::Get().GetEvent<dungeon::StartRoomUnblockEvent>().Subscribe(
            core::EventHandler<std::int32_t>::Bind(&count, [&count](const std::int32_t&) { ++count; }));
      });
    }
  }
  bool HubHeroes() {
    return f.In(0, [] { return GameManager::Get().GetCurrentPlayer(); }) && f.In(1, [] { return GameManager::Get().GetCurrentPlayer(); });
  }
  // Clears the master's end room and waits until both clients have its exit portal.
  void ClearEndRoom() {
    // Returns when the master's copy of the room reports itself finished. What the room then
    // brings, such as a portal or a chest, still has to reach client 1, and callers wait for that
    // themselves. Client 0's hero is left standing at the room's position, which matters to tests
    // that need a portal's zone empty or another zone entered.
    RoomPlacer* end = EndRoom();
    ASSERT_TRUE(end);
    ASSERT_FALSE(end->mobPacks());  // the first level has no boss: its end room finishes on entry
    const engine::Vector3 center = f.In(0, [&] { return end->transform().position(); });
    MoveHero(0, center);
    ASSERT_TRUE(f.RunUntil([&] { return end->IsFinish(); }, 5.0));
  }

  // Stands before the listener ids and the logs because members are destroyed in reverse order:
  // the error lists are gone before the clients are torn down. That is why TearDown removes the
  // log listeners while the lists still exist.
  testing_support::NetFixture f;
  std::uint64_t logListener[3] = {0, 0, 0};
  std::vector<std::string> errors[3];
  int endLevels[3] = {0, 0, 0};
};

// Follows a whole transition: the exit portal counts its players, both go to the hub, the finished
// level is listed there, and the second hub portal starts the next level. Each step is checked on
// both clients, since each keeps its own counter text, scene and portal list.
TEST_F(LevelFlow, TheExitPortalGathersBothPlayersInTheHubWhoseCountedPortalStartsTheNextLevel) {
  ClearEndRoom();
  ASSERT_TRUE(f.RunUntil([&] { return Find<dungeon::LevelEndPointController>(0) && Find<dungeon::LevelEndPointController>(1); }));
  // These pointers belong to the level scene and are used only until the hub replaces it; from
  // then on the test looks its objects up again.
  run::LevelEndPointInteract* exit[2] = {Find<dungeon::LevelEndPointController>(0)->levelEndPointInteract(),
                                          Find<dungeon::LevelEndPointController>(1)->levelEndPointInteract()};
  EXPECT_EQ(Counter(0, exit[0]), "0/2");
  for (int i = 0; i < 2; ++i) MoveHero(i, f.In(i, [&] { return exit[i]->transform().position(); }));
  f.world.RunFor(0.2);
  Press(0);
  // Client 1's text is awaited, because the tap was made on client 0 and the news has to travel.
  // By then client 0's own text must have changed as well, so it is checked without a wait.
  ASSERT_TRUE(f.RunUntil([&] { return Counter(1, exit[1]) == "1/2"; }));
  EXPECT_EQ(Counter(0, exit[0]), "1/2");
  f.world.RunFor(1.0);
  EXPECT_EQ(Scene(0), "Generated") << "one of two holding does not leave";
  Press(1);
  ASSERT_TRUE(f.RunUntil([&] { return Counter(0, exit[0]) == "2/2" && Counter(1, exit[1]) == "2/2"; }));
  // Both load the hub after the teleport delay, and the finished level is in the done list.
  f.world.RunFor(1.5);
  // Brackets the teleport delay: 1.5 s after both counters are full the level must still be there,
  // and the hub must be up within 3 s more, so the change falls between 1.5 s and 4.5 s.
  EXPECT_EQ(Scene(0), "Generated");
  ASSERT_TRUE(f.RunUntil([&] { return Scene(0) == kHubScene && Scene(1) == kHubScene; }, 3.0));
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(f.In(i, [] { return net::CitadelPortals::GetPortalsDoneList(); }), std::vector<std::string>{"level_0_1"});
  }

  // In the hub both players wake the obelisk and hold the second portal once it opens.
  ASSERT_TRUE(f.RunUntil([&] { return HubHeroes(); }, 10.0));
  ActivateObelisk();
  // Level numbers count from 0, so number 1 is the second portal. The lookup gives null until that
  // portal opens, which is what the next wait polls.
  auto portalTo = [&](int i) {
    return f.In(i, [] {
      for (run::PortalToLevel* portal : engine::FindObjectsOfType<run::PortalToLevel>()) {
        if (portal->levelNum() == 1) return portal;
      }
      return static_cast<run::PortalToLevel*>(nullptr);
    });
  };
  ASSERT_TRUE(f.RunUntil([&] { return portalTo(0) && portalTo(1); }, 3.0));
  const auto label = [&](int i) { return f.In(i, [&] { return portalTo(i)->portalNameAndDifficult(); }); };
  for (int i = 0; i < 2; ++i) {
    const std::string name = f.In(i, [&] { return engine::Localization::Translate(portalTo(i)->levelName()); });
    // Checked first because a translation that hands back its own key would let the label
    // comparison below pass without any translated name.
    EXPECT_NE(name, f.In(i, [&] { return portalTo(i)->levelName(); })) << "the level's name is translated";
    EXPECT_EQ(f.In(i, [&] { return label(i)->GetComponent<run::PortalNameAndDifficult>()->text(); }), name + " - Easy");
  }
  for (int i = 0; i < 2; ++i) MoveHero(i, f.In(i, [&] { return portalTo(i)->transform().position(); }));
  f.world.RunFor(0.2);
  Press(0);
  Press(1);
  // The master's trigger starts the level and hides its own label at once.
  ASSERT_TRUE(f.RunUntil([&] { return Scene(0) != kHubScene || !f.In(0, [&] { return label(0)->activeSelf(); }); }, 8.0));
  ASSERT_EQ(Scene(0), kHubScene);
  EXPECT_TRUE(f.In(1, [&] { return label(1)->activeSelf(); })) << "the other player's label stays until its scene goes";
  ASSERT_TRUE(f.RunUntil([&] { return Scene(0) == "Generated" && Scene(1) == "Generated"; }, 8.0));
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(f.In(i, [] { return net::CitadelPortals::GetCurrentPortalNumber(); }), 1);
  }
}

// A bot is a room object the master steers: standing in the exit portal before the master's hero,
// and leaving it after, it must not keep that hero from using the portal.
TEST_F(LevelFlow, ABotThatStoodInTheExitPortalFirstLeavesItToTheMastersHero) {
  ClearEndRoom();
  ASSERT_TRUE(f.RunUntil([&] { return Find<dungeon::LevelEndPointController>(0) && Find<dungeon::LevelEndPointController>(1); }));
  run::LevelEndPointInteract* exit[2] = {Find<dungeon::LevelEndPointController>(0)->levelEndPointInteract(),
                                          Find<dungeon::LevelEndPointController>(1)->levelEndPointInteract()};
  const engine::Vector3 at = f.In(0, [&] { return exit[0]->transform().position(); });
  // Well above the portal, clear of any other zone the level may have beside it.
  const engine::Vector3 aside = at + engine::Vector3(0.0f, 30.0f, 0.0f);
  // The end room's clearing left the master's hero on the portal: it steps off first.
  MoveHero(0, aside);
  f.world.RunFor(0.2);
  // The bot comes from the hero template but is created as a room object by the master. The order
  // under check is bot in, both heroes in, bot out, with 0.2 s between the steps so that the
  // portal's zone sees each of them before the next. If the bot's leaving released the master's
  // hero, the count would not reach 2/2.
  engine::GameObject* bot = f.In(0, [&] { return f.client(0).InstantiateSceneObject("Hero", at, engine::Quaternion(1, 0, 0, 0)); });
  ASSERT_TRUE(bot);
  f.world.RunFor(0.2);
  for (int i = 0; i < 2; ++i) MoveHero(i, at);
  f.world.RunFor(0.2);
  f.In(0, [&] { bot->transform().set_position(aside); });
  f.world.RunFor(0.2);
  Press(0);
  Press(1);
  EXPECT_TRUE(f.RunUntil([&] { return Counter(0, exit[0]) == "2/2" && Counter(1, exit[1]) == "2/2"; }))
      << Counter(0, exit[0]) << " and " << Counter(1, exit[1]);
}

// The first level's arena: its boss is the run's last only when the level was the run's last portal.
class LevelFlowArena : public LevelFlow, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    // The portal history has to be written before the base SetUp loads the level, whose arena the
    // test looks at as soon as SetUp is done. Portal 0 is set last, so the most recent choice is
    // the first level's portal although all three have been visited.
    if (GetParam()) {
      for (int i = 0; i < 2; ++i) f.In(i, [] {
        for (int level : {1, 2, 0}) net::CitadelPortals::SetCurrentPortal(level);
      });
    }
    LevelFlow::SetUp();
  }
};

TEST_P(LevelFlowArena, TheFirstLevelsArenaIsTheRunsLastBossOnlyAfterTheLastHubPortal) {
  for (int i = 0; i < 2; ++i) {
    const mobskills::BossSpawner* arena = Find<mobskills::BossSpawner>(i);
    ASSERT_TRUE(arena) << i;
    // The parameter is at once the history to set up and the answer expected from both clients:
    // false without any portal set, true after all three.
    EXPECT_EQ(f.In(i, [&] { return arena->isLastBoss(); }), GetParam()) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Portals, LevelFlowArena, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "LastPortal" : "FirstLevel"; });

TEST_F(LevelFlow, AfterTheLastHubPortalTheEndRoomsEndGamePointWinsForBoth) {
  for (int i = 0; i < 2; ++i) {
    f.In(i, [] {
      // The portals are marked after the level has been built and before its end room finishes.
      // The test therefore also holds the end room to choosing between an exit portal and an
      // end-game portal when it is cleared, not when the level is made.
      for (int level = 0; level < dungeon::RoomPlacer::kPortalsBeforeEndGame; ++level) net::CitadelPortals::SetCurrentPortal(level);
    });
  }
  ClearEndRoom();
  ASSERT_TRUE(f.RunUntil([&] { return Find<dungeon::EndGamePortal>(0) && Find<dungeon::EndGamePortal>(1); }));
  // The end-game portal takes the place of the normal exit, so a level end point beside it would
  // mean that both had been created.
  EXPECT_FALSE(Find<dungeon::LevelEndPointController>(0));
  HoldTogether([&](int i) { return Find<dungeon::EndGamePortal>(i)->endInteract(); });
  ASSERT_TRUE(f.RunUntil([&] { return Ended(0) && Ended(1); }));
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(f.In(i, [] { return GameManager::Get().IsWin(); }));
    EXPECT_EQ(endLevels[i], 1);
  }
}

// An end-game point made by the master for each difficulty: who bids farewell, and when each
// player's portal opens.
TEST_F(LevelFlow, AboveTheLowestDifficultyEachPlayerHearsAFarewellBeforeItsPortalOpens) {
  const std::string endGamePoint = f.In(0, [&] { return Director(0)->GetCurrentLevelDefinition()->endGamePoint; });
  // Sets the difficulty on both clients before the master creates the point, then returns the
  // network id, which names the same object on either client where a pointer would not. The wait
  // uses EXPECT because the ASSERT macros return without a value and do not fit in a function that
  // returns one.
  auto make = [&](int difficulty) {
    for (int i = 0; i < 2; ++i) {
      f.In(i, [&] {
        // the choice comes along from the hub, which these runs skip
        net::Difficult* chosen = engine::Singleton<net::Difficult>::Get();
        // The component made for the first case is found through the singleton in the later ones,
        // so each client keeps one object and only its value changes.
        if (!chosen) chosen = &engine::GameObject::Create("Difficult").AddComponent<net::Difficult>();
        chosen->SetDifficult(difficulty);
      });
    }
    const std::int32_t id = f.In(0, [&] {
      return f.client(0).InstantiateSceneObject(endGamePoint, engine::Vector3(0), engine::Quaternion(1, 0, 0, 0))
          ->GetComponent<realtime::NetworkView>()
          ->viewID();
    });
    EXPECT_TRUE(f.RunUntil([&] { return f.client(1).FindView(id) != nullptr; }));
    return id;
  };
  // A part that does not exist counts as not shown, so the same question can be asked of a point
  // that has no such character.
  auto shown = [&](int i, std::int32_t id, const char* part) {
    return f.In(i, [&] {
      const engine::Transform* found = f.client(i).FindView(id)->transform().Find(part);
      return found && found->gameObject().activeInHierarchy();
    });
  };
  auto portalOpen = [&](int i, std::int32_t id) {
    return f.In(i, [&] { return f.client(i).FindView(id)->GetComponent<dungeon::EndGamePortal>()->isActive(); });
  };
  const struct {
    int difficulty;
    // Difficulty 0 gives an open portal and nobody to talk to, 2 and the out-of-range -1 give the
    // dark character, 1 gives the guild master. The row with 1 has to stay last, because the
    // farewell below is held at the point that the loop leaves standing.
    const char* character;  // none on the lowest difficulty
  } cases[] = {{0, nullptr}, {2, "DarkCharacter"}, {-1, "DarkCharacter"}, {1, "GuildMaster"}};
  std::int32_t point = 0;
  for (const auto& c : cases) {
    // An id of 0 means no point has been made yet. The master takes the last case's point away
    // before making a new one, so one point stands at a time and the last stays for the dialogue.
    if (point) f.In(0, [&] { f.client(0).Destroy(*f.client(0).FindView(point)); });
    point = make(c.difficulty);
    f.world.RunFor(0.2);
    // Asked twice, 0.2 s and 2.2 s after the point was made: a portal without a farewell is open
    // early on, while one with a farewell stays shut even when its character has appeared.
    EXPECT_EQ(portalOpen(1, point), c.character == nullptr) << c.difficulty;
    f.world.RunFor(2.0);  // the appear delay and the effect's second
    for (const char* character : {"GuildMaster", "DarkCharacter"}) {
      const bool expected = c.character && std::string(c.character) == character;
      EXPECT_EQ(shown(1, point, (std::string(character) + "/Model").c_str()), expected) << c.difficulty << " " << character;
    }
    EXPECT_EQ(portalOpen(1, point), c.character == nullptr) << c.difficulty;
  }

  // The guild master's farewell, player by player.
  auto window = [&](int i) { return f.In(i, [] { return engine::Singleton<ui::DialogueWindowController>::Get(); }); };
  // Uses client i's copy of the guild master and client i's own dialogue window. The 0.2 s lets
  // the zone notice the hero before the tap.
  auto talk = [&](int i) {
    MoveHero(i, f.In(i, [&] { return f.client(i).FindView(point)->transform().Find("GuildMaster/Interact")->position(); }));
    f.world.RunFor(0.2);
    Press(i);
  };
  talk(0);
  ASSERT_TRUE(f.In(0, [&] { return window(0)->isShown(); }));
  f.In(0, [&] { window(0)->OnContinueClick(); });
  // The dialogue takes two presses of Continue. The first moves the index to 1, and this tap must
  // leave it there, where a dialogue opened anew would start over. The second press closes the
  // window and opens the portal.
  Press(0);  // a second use while it still stands opens no second dialogue
  EXPECT_EQ(f.In(0, [&] { return window(0)->sentenceIndex(); }), 1);
  f.In(0, [&] { window(0)->OnContinueClick(); });
  EXPECT_FALSE(f.In(0, [&] { return window(0)->isShown(); }));
  EXPECT_TRUE(portalOpen(0, point));
  EXPECT_FALSE(portalOpen(1, point)) << "the other player has not heard it yet";
  f.world.RunFor(1.2);
  // The character leaves only on the screen of the player who has heard it out, so client 0 has
  // lost the model 1.2 s later while client 1 still sees its own.
  EXPECT_FALSE(shown(0, point, "GuildMaster/Model"));
  EXPECT_TRUE(shown(1, point, "GuildMaster/Model"));
  talk(1);
  f.In(1, [&] {
    window(1)->OnContinueClick();
    window(1)->OnContinueClick();
  });
  EXPECT_TRUE(portalOpen(1, point));
  HoldTogether([&](int i) { return f.In(i, [&] { return f.client(i).FindView(point)->GetComponent<dungeon::EndGamePortal>()->endInteract(); }); });
  ASSERT_TRUE(f.RunUntil([&] { return Ended(0) && Ended(1); }));
  EXPECT_TRUE(f.In(1, [] { return GameManager::Get().IsWin(); }));
}

// Walks through three visits to the hub. On the first the obelisk rises and opens its portals, on
// the second one finished portal is locked, and on the third all are finished, the obelisk sinks
// and the final portal wins the run. The heights read on the first visit are the reference for the
// later ones.
TEST_F(LevelFlow, TheObeliskLocksFinishedPortalsAndOpensTheFinalOneWhichWinsForBoth) {
  // Each call is one visit: the hub scene is loaded again on both clients, so its objects start
  // from the portals marked as done by then. The portals have to be marked before the call.
  auto toHub = [&] {
    for (int i = 0; i < 2; ++i) f.In(i, [] { engine::SceneManager::Get().LoadScene(kHubScene); });
    ASSERT_TRUE(f.RunUntil([&] { return HubHeroes(); }, 10.0));
  };
  // A portal that has not opened is not found by name, so finding it stands for its being shown.
  // The name is looked up in client i's scene only.
  auto shown = [&](int i, const char* name) { return f.In(i, [&] { return engine::GameObject::Find(name) != nullptr; }); };
  auto model = [&](int i) { return f.In(i, [] { return engine::FindObjectOfType<run::ObeliskModelController>(); }); };
  auto stone = [&](int i) { return f.In(i, [&] { return model(i)->stone()->localPosition().y; }); };
  auto spinning = [&](int i) { return f.In(i, [&] { return model(i)->rotationParts().front()->isRun(); }); };
  // Locker n's top: how high it stands and whether it is on its way up.
  auto top = [&](int i, int n) { return f.In(i, [&] { return model(i)->lockers()[static_cast<std::size_t>(n)]->lockerTop()->position().y; }); };
  // Counts the playing sounds of that name instead of asking whether there is one, so a sound
  // started twice on a client fails the checks that expect 1.
  auto playing = [&](int i, const char* sound) {
    return f.In(i, [&] {
      const auto sounds = engine::FindObjectsOfType<engine::PlayingSound>();
      return std::count_if(sounds.begin(), sounds.end(), [&](const engine::PlayingSound* s) { return s->itemName() == sound; });
    });
  };
  // The sounds are given a length of 5 s so that they outlast the checks. The rising sound is
  // counted 1 s after the rise begins and again after a wait of up to 3 s, at most about 4 s in,
  // and must still be there.
  for (int i = 0; i < 2; ++i) {
    f.In(i, [] {
      for (const char* sound : {"obeliskUpSound", "obeliskDownSound", "obeliskStandSound"}) {
        engine::AudioManager::Get().AddItem({.name = sound, .clipLength = 5});
      }
    });
  }
  toHub();
  // Taken before anyone touches the obelisk. Later checks compare with these by exact equality,
  // which holds the animations to ending at their starting values and not merely near them.
  const float sunk = stone(1);
  const float lockedTop = top(1, 0);
  EXPECT_FALSE(shown(1, "PortalToLevel0"));
  EXPECT_FALSE(spinning(1));
  HoldTogether([&](int i) { return f.In(i, [] { return engine::FindObjectOfType<run::ObeliskController>()->GetComponent<run::LevelEndPointInteract>(); }); });
  // It rises on both with its blocks turning; the portals wait for it to stand.
  ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [&] { return model(1)->isAppearAnimationRun(); }); }));
  // One second into the rise the states must still differ: the rising sound runs, the stone is
  // above its sunk height and the blocks turn, while the standing sound, the portals and the
  // active flag are yet to come.
  f.world.RunFor(1.0);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(playing(i, "obeliskUpSound"), 1) << i;
    EXPECT_EQ(playing(i, "obeliskStandSound"), 0) << "the stand sound follows 1.3 s later, " << i;
    EXPECT_GT(stone(i), sunk) << i;
    EXPECT_TRUE(spinning(i)) << i;
    EXPECT_FALSE(shown(i, "PortalToLevel0")) << i;
    EXPECT_FALSE(f.In(i, [] { return run::ObeliskController::isObeliskActive(); })) << i;
  }
  ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [] { return run::ObeliskController::isObeliskActive(); }); }, 3.0));
  EXPECT_EQ(playing(1, "obeliskUpSound"), 1);
  EXPECT_EQ(playing(1, "obeliskStandSound"), 1);
  EXPECT_TRUE(shown(1, "PortalToLevel0"));
  // The portals come one after the other, so the third must be missing at the moment the first is
  // there; it gets 3.5 s to follow.
  EXPECT_FALSE(shown(1, "PortalToLevel2"));
  ASSERT_TRUE(f.RunUntil([&] { return shown(0, "PortalToLevel2") && shown(1, "PortalToLevel2"); }, 3.5));
  EXPECT_FALSE(shown(1, "FinalPortal"));
  const float up = stone(1);
  EXPECT_GT(up, sunk + 3.0f);
  // one portal finished: at the next visit it stays closed and its locker lifts as the hero is back
  for (int i = 0; i < 2; ++i) f.In(i, [] { net::CitadelPortals::SetCurrentPortal(0); });
  toHub();
  EXPECT_FALSE(shown(0, "PortalToLevel0"));
  // Half a second with both heroes already present shows that loading the scene is not what lifts
  // the locker. It waits for ReturnToCitadelEvent, which the test publishes on each client next.
  f.world.RunFor(0.5);
  EXPECT_EQ(top(1, 0), lockedTop) << "the lift waits for the hero to be back";
  // What the scene director tells once it has placed the returning hero.
  for (int i = 0; i < 2; ++i) f.In(i, [] { core::GlobalEventManager::Get().GetEvent<core::ReturnToCitadelEvent>().Publish(); });
  ASSERT_TRUE(f.RunUntil([&] { return top(0, 0) > lockedTop + 1.0f && top(1, 0) > lockedTop + 1.0f; }, 3.0));
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(shown(i, "PortalToLevel0")) << i;
    EXPECT_TRUE(shown(i, "PortalToLevel1")) << i;
    EXPECT_FALSE(shown(i, "FinalPortal")) << i;
    EXPECT_EQ(top(i, 1), lockedTop) << i;
    // Exactly the height at which the first visit's rise ended. On this visit the obelisk has to
    // stand by the time the locker has lifted, with the animator's speed back at 1 and no rising
    // sound to be heard.
    EXPECT_EQ(stone(i), up) << "stood at once, " << i;
    EXPECT_EQ(f.In(i, [&] { return model(i)->animator()->speed(); }), 1.0f) << "the fast replay's speed is undone, " << i;
    // The stored word is what lets a later visit know that this locker was lifted before. The
    // third visit depends on it: there the locker has to be up 0.2 s after the hub has loaded.
    EXPECT_EQ(f.In(i, [] { return engine::DeviceSettings::GetString("ObeliskLocker_0"); }), "unlock") << i;
    EXPECT_EQ(playing(i, "obeliskUpSound"), 0) << "a replay is not heard, " << i;
  }
  // all finished: the lifted locker stands at once, the obelisk sinks, the final portal 2 s after
  for (int i = 0; i < 2; ++i) f.In(i, [] { net::CitadelPortals::SetCurrentPortal(1); net::CitadelPortals::SetCurrentPortal(2); });
  toHub();
  f.world.RunFor(0.2);
  EXPECT_GT(top(1, 0), lockedTop + 1.0f);
  EXPECT_FALSE(shown(1, "PortalToLevel2"));
  // With the 0.2 s before, the final portal must still be missing 3.2 s after the heroes are
  // there, and it has to appear within 2 s more.
  f.world.RunFor(3.0);
  EXPECT_FALSE(shown(1, "FinalPortal"));
  ASSERT_TRUE(f.RunUntil([&] { return shown(0, "FinalPortal") && shown(1, "FinalPortal"); }, 2.0));
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(stone(i), sunk) << i;
    EXPECT_FALSE(spinning(i)) << i;
    EXPECT_EQ(playing(i, "obeliskDownSound"), 1) << i;
  }
  // The final portal is told from the others by the level it leads to. The function returns the
  // part the players hold, in the form HoldTogether expects, and null when there is no such
  // portal.
  auto finalPortal = [&](int i) {
    return f.In(i, [] {
      for (run::PortalToLevel* portal : engine::FindObjectsOfType<run::PortalToLevel>()) {
        if (portal->levelName() == GameManager::kFinalBossLevelName) return portal->levelEndPointInteract();
      }
      return static_cast<run::LevelEndPointInteract*>(nullptr);
    });
  };
  ASSERT_TRUE(finalPortal(0) && finalPortal(1));
  HoldTogether(finalPortal);
  ASSERT_TRUE(f.RunUntil([&] { return Ended(0) && Ended(1); }));
  // The win has to come in the hub itself: holding the final portal ends the run without loading a
  // level first.
  EXPECT_EQ(Scene(0), kHubScene);
  EXPECT_TRUE(f.In(1, [] { return GameManager::Get().IsWin(); }));
}

TEST_F(LevelFlow, APlayerJoiningTheHubRoomAfterTheObeliskRoseSeesItsPortalsOpen) {
  for (int i = 0; i < 2; ++i) f.In(i, [] { engine::SceneManager::Get().LoadScene(kHubScene); });
  ASSERT_TRUE(f.RunUntil([&] { return HubHeroes(); }, 10.0));
  ActivateObelisk();
  ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [] { return engine::GameObject::Find("PortalToLevel2") != nullptr; }); }, 3.5));

  // The third client is set up only now, after the obelisk rose and its portals opened, so it
  // cannot have seen any of the events that opened them. TearDown covers its listener through the
  // third slot.
  Prepare(2);
  f.WaitForOpenListing(2);
  f.JoinRoom(2, "level_3");
  ASSERT_TRUE(f.RunUntil([&] { return f.client(2).inRoom(); }));
  f.In(2, [] { engine::SceneManager::Get().LoadScene(kHubScene); });
  ASSERT_TRUE(f.RunUntil([&] { return Scene(2) == kHubScene && f.In(2, [] { return GameManager::Get().GetCurrentPlayer() != nullptr; }); }, 10.0));
  // Nothing is shown before the master has heard of the new hero, which proves that the portals
  // found below come from the master's answer and not from the scene's own loading.
  EXPECT_FALSE(f.In(2, [] { return engine::GameObject::Find("PortalToLevel0") != nullptr; }));
  // The master hears of the new hero as its networked-player part (which these lean heroes lack)
  // announces it.
  const std::int32_t joiner = f.In(2, [] { return GameManager::Get().GetCurrentPlayer()->GetComponent<realtime::NetworkView>()->viewID(); });
  // The event needs the master's own copy of the joiner's hero, so the test waits until the view
  // id is known on client 0. The arguments live on the stack and are valid only during the Publish
  // call.
  ASSERT_TRUE(f.RunUntil([&] { return f.client(0).FindView(joiner) != nullptr; }));
  f.In(0, [&] {
    realtime::NetworkView* view = f.client(0).FindView(joiner);
    core::NetworkPlayerCreateEventArgs created(&view->gameObject(), view);
    core::GlobalEventManager::Get().GetEvent<core::NetworkPlayerCreateEvent>().Publish(&created);
  });
  ASSERT_TRUE(f.RunUntil([&] { return f.In(2, [] { return run::ObeliskController::isObeliskActive(); }); }, 3.0));
  // Checked in the same instant the obelisk counts as active, with no time for portals to open one
  // by one. A late joiner has to get all three at once.
  for (const char* portal : {"PortalToLevel0", "PortalToLevel1", "PortalToLevel2"}) {
    EXPECT_TRUE(f.In(2, [&] { return engine::GameObject::Find(portal) != nullptr; })) << portal;
  }
  EXPECT_TRUE(f.In(1, [] { return engine::GameObject::Find("PortalToLevel0") != nullptr; })) << "the others stay as they were";
}

TEST_F(LevelFlow, AnAllysOneSecondHoldRevivesAFallenHeroOnceAndAReleaseCancels) {
  // Client i's copy of the hero that belongs to the player of client owner, matched by actor
  // number. The lookup is repeated on each use because each client has its own object for the same
  // hero.
  auto heroOf = [&](int i, int owner) {
    return f.In(i, [&] {
      for (engine::GameObject* hero : GameManager::Get().GetAllPlayersCloneList()) {
        if (hero->GetComponent<realtime::NetworkView>()->ownerActorNr() == f.client(owner).localActorNumber()) return hero;
      }
      return static_cast<engine::GameObject*>(nullptr);
    });
  };
  auto fallen = [&](int i) { return f.In(i, [&] { return heroOf(i, 1)->GetComponent<player::PlayerHealth>()->isDead(); }); };
  auto spot = [&](int i) { return f.In(i, [&] { return heroOf(i, 1)->GetComponentInChildren<run::PlayerResurectController>(); }); };
  // The fallen player's client sends its own hero's death to everyone, itself included, so both
  // copies are dead before the revival is tried.
  f.In(1, [&] { heroOf(1, 1)->GetComponent<realtime::NetworkView>()->RPC<&player::PlayerHealth::Die>(realtime::RpcTarget::All, 0); });
  ASSERT_TRUE(f.RunUntil([&] { return fallen(0) && fallen(1); }));
  EXPECT_TRUE(f.In(0, [&] { return spot(0)->isActive(); }));
  // the fallen player's own hero lies in its spot but cannot hold it
  f.In(1, [] { engine::InputState::Get().PressKey(engine::KeyCode::E); });
  // Longer than the one-second hold that revives, so the hero would be up again by now if the
  // fallen player could hold its own spot.
  f.world.RunFor(1.5);
  f.In(1, [] { engine::InputState::Get().ReleaseKey(engine::KeyCode::E); });
  EXPECT_TRUE(fallen(1));

  MoveHero(0, f.In(0, [&] { return heroOf(0, 1)->transform().position(); }));
  f.world.RunFor(0.2);
  f.In(0, [] { engine::InputState::Get().PressKey(engine::KeyCode::E); });
  f.world.RunFor(0.5);
  // After half of the one-second hold the progress should be near 0.5; the range of 0.3 to 0.7
  // leaves room for the frames in which the press is noticed.
  EXPECT_TRUE(f.In(0, [&] { return spot(0)->isHolding() && spot(0)->progress() > 0.3f && spot(0)->progress() < 0.7f; }));
  f.In(0, [] { engine::InputState::Get().ReleaseKey(engine::KeyCode::E); });
  f.world.RunFor(1.0);
  EXPECT_FALSE(f.In(0, [&] { return spot(0)->isHolding(); }));
  EXPECT_TRUE(fallen(0) && fallen(1)) << "a released hold revives nobody";
  EXPECT_TRUE(f.In(0, [&] { return spot(0)->isActive(); }));

  f.In(0, [] { engine::InputState::Get().PressKey(engine::KeyCode::E); });
  // Shows that the cancelled hold left nothing behind. If its 0.5 s still counted, this 0.8 s
  // would make 1.3 s and the hero would already be up; starting from zero it has to stay down now
  // and rise within the next second.
  f.world.RunFor(0.8);
  EXPECT_TRUE(fallen(1));
  ASSERT_TRUE(f.RunUntil([&] { return !fallen(0) && !fallen(1); }, 1.0));
  f.In(0, [] { engine::InputState::Get().ReleaseKey(engine::KeyCode::E); });
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(f.In(i, [&] { return spot(i)->isActive(); }));
}

TEST_F(LevelFlow, AWinEndsTheRunOnceOnEveryClient) {
  const auto joystickShown = [&](int i) {
    return f.In(i, [] { return heroes::HeroesControl::Get()->transform().Find("Base")->gameObject().activeSelf(); });
  };
  EXPECT_TRUE(joystickShown(1));
  // Only the master calls Win. That client 1 ends too, and that each sees the other's ended
  // property, has to come over the network.
  f.In(0, [] { GameManager::Get().Win(); });
  ASSERT_TRUE(f.RunUntil([&] { return Ended(1) && SeesEnded(0, 1) && SeesEnded(1, 0); }));
  f.world.RunFor(1.0);
  for (int i = 0; i < 2; ++i) {
    f.In(i, [&] {
      EXPECT_TRUE(GameManager::Get().IsWin());
      for (engine::GameObject* hero : GameManager::Get().GetAllPlayersCloneList()) {
        EXPECT_TRUE(hero->GetComponent<player::PlayerHealth>()->isEndGame());
      }
    });
    EXPECT_EQ(endLevels[i], 1);
    EXPECT_FALSE(joystickShown(i));
  }
  // Both kinds of second ending are tried, a win on the master and a defeat on the other client.
  // Each is answered with an error line, and neither the result nor the count of EndLevelEvent may
  // change.
  f.In(0, [] { GameManager::Get().Win(); });
  f.In(1, [] { GameManager::Get().GameOver(); });
  f.world.RunFor(1.0);
  EXPECT_TRUE(Logged(0, "Second call win"));
  EXPECT_TRUE(Logged(1, "Second call defeat"));
  EXPECT_TRUE(f.In(1, [] { return GameManager::Get().IsWin(); }));
  EXPECT_EQ(endLevels[0], 1);
  EXPECT_EQ(endLevels[1], 1);
}

// After a won run each player passes the statistics onto its own page of counters and guild
// progress, which pours that account's points into its own level; the OK comes up when the bar is
// done, but not for a player whose end-of-run window is already up, which has its own way out.
TEST_F(LevelFlow, AfterAWinEachPlayersPageFillsItsOwnGuildLevelThenShowsItsOk) {
  // The fixture's heroes keep no run counters, so the run adds nothing: each account's points wait
  // from before, past the first level's 143 on client 0 only.
  f.In(0, [] {
    // Level 1 takes 143 points, so client 0 goes from 160 to level 2 with 160 - 143 = 17 left and
    // one talent point. Client 1's 60 points stay below 143, so its level and its points are the
    // same afterwards. Two different accounts show that neither page works with the other's
    // numbers.
    backend::NetworkPrefs::SetInt("GuildExp", 160);
    engine::GameObject::Create("Talents").AddComponent<heroes::TalantController>();
  });
  f.In(1, [] { backend::NetworkPrefs::SetInt("GuildExp", 60); });
  f.In(0, [] { GameManager::Get().Win(); });
  ASSERT_TRUE(f.RunUntil([&] { return Ended(0) && Ended(1); }));
  const auto statistics = [&](int i) { return Find<progression::StatisticPanel>(i); };
  const auto page = [&](int i) { return f.In(i, [] { return progression::StatisticInfoPanelController::Get(); }); };
  const auto shown = [&](int i) { return f.In(i, [&] { return page(i)->isShown(); }); };
  const auto ok = [&](int i) { return f.In(i, [&] { return page(i)->isExitShown(); }); };
  const auto stored = [&](int i, const char* key) { return f.In(i, [&] { return backend::NetworkPrefs::GetInt(key); }); };
  ASSERT_TRUE(f.RunUntil([&] { return statistics(0)->isProceedShown() && statistics(1)->isProceedShown(); }, 20.0));
  for (int i = 0; i < 2; ++i) {
    // Pressed on each client separately, since the statistics page and its buttons belong to that
    // client's screen. A button acts after its press time, hence the wait before the pages are
    // checked.
    f.In(i, [&] { statistics(i)->transform().Find("frame/proceedButton")->gameObject().GetComponent<engine::Button>()->Press(); });
  }
  f.world.RunFor(testing_support::kButtonPress);
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(shown(i)) << "client " << i;
    EXPECT_FALSE(ok(i)) << "client " << i;
  }
  // Client 1's end-of-run window is up before its bar is done.
  f.In(1, [] { hud::EndGamePanel::SetEndGame(true); });
  ASSERT_TRUE(f.RunUntil([&] { return ok(0); }, 15.0));
  EXPECT_EQ(stored(0, "GuildLevel"), 2);
  EXPECT_EQ(stored(0, "GuildExp"), 17);
  EXPECT_EQ(stored(0, "TalantPoints"), 1);
  EXPECT_EQ(stored(1, "GuildLevel"), 1);
  EXPECT_EQ(stored(1, "GuildExp"), 60);
  EXPECT_FALSE(ok(1)) << "the end-of-run window has its own way out";
  f.In(0, [&] { page(0)->transform().Find("frame/okButton")->gameObject().GetComponent<engine::Button>()->Press(); });
  f.world.RunFor(testing_support::kButtonPress);
  EXPECT_FALSE(shown(0));
  // The search is told to include inactive objects, so a panel that stayed hidden is still found
  // and fails on its own active state instead of on a null pointer.
  EXPECT_TRUE(f.In(0, [] { return engine::FindObjectOfType<hud::EndGamePanel>(true)->gameObject().activeSelf(); }));
  f.In(1, [] { hud::EndGamePanel::SetEndGame(false); });
}

TEST_F(LevelFlow, ADefeatOfEitherPlayerEndsTheRunForBothAndStopsTheirMusic) {
  // a boss fight's music plays on the other client
  engine::Ref<engine::PlayingSound> bossMusic = f.In(0, [] {
    engine::AudioManager::Get().AddItem({.name = "bossTune", .clipLength = 60});
    settings::LevelMusicController* music = settings::LevelMusicController::Get();
    if (!music) music = &engine::GameObject::Create("Music").AddComponent<settings::LevelMusicController>();
    music->SetMusic("bossTune", "bossTune", 4.0f);
    music->set_audioObjectParent(&music->transform());
    music->StartBossMusic();
    std::vector<engine::PlayingSound*> playing;
    music->gameObject().GetComponentsInChildren(playing);
    return playing.empty() ? engine::Ref<engine::PlayingSound>() : engine::Ref<engine::PlayingSound>(playing.back());
  });
  ASSERT_TRUE(bossMusic && f.In(0, [&] { return bossMusic->isPlaying(); }));
  // a run is lost by a player whose hero has fallen
  f.In(1, [&] {
    // Client 1 sends the death of the hero it owns before it gives up the run; isMine keeps it
    // from doing so for its copy of client 0's hero.
    for (engine::GameObject* hero : GameManager::Get().GetAllPlayersCloneList()) {
      auto* view = hero->GetComponent<realtime::NetworkView>();
      if (view->isMine()) view->RPC<&player::PlayerHealth::Die>(realtime::RpcTarget::All, 0);
    }
    GameManager::Get().GameOver();
  });
  ASSERT_TRUE(f.RunUntil([&] { return Ended(0); }));
  EXPECT_FALSE(f.In(0, [] { return GameManager::Get().IsWin(); }));
  // The end of the run may stop the sound or destroy it, so the Ref is asked before the sound is
  // used; either way counts as silence.
  EXPECT_FALSE(f.In(0, [&] { return bossMusic && bossMusic->isPlaying(); }));
  f.world.RunFor(0.5);
  EXPECT_EQ(endLevels[0], 1);
  EXPECT_EQ(endLevels[1], 1);
}

TEST_F(LevelFlow, OnlyTheMastersWinAndLevelCommandsAreTaken) {
  // Client 1 is not the master, yet it calls two master-only commands on client 0. Client 0 must
  // neither end the run nor start a loop, and its list of refused calls must name client 1's actor
  // number.
  f.In(1, [&] {
    GameManager::Get().GetView()->RPC<&GameManager::WinRPC>(realtime::RpcTarget::Others);
    Director(1)->GetComponent<realtime::NetworkView>()->RPC<&LevelBuildDirector::StartLevelsLoopRPC>(realtime::RpcTarget::All);
  });
  f.world.RunFor(1.0);
  EXPECT_FALSE(Ended(0));
  EXPECT_EQ(f.In(0, [&] { return Director(0)->loopNum(); }), 0);
  EXPECT_GE(f.client(0).refusedCalls().from(f.client(1).localActorNumber()), 1);
}

TEST_F(LevelFlow, FourRoomPortalsStandInTheLevelAndAClearedPortalRoomLightsItsPortalForBoth) {
  const auto portals = [&](int i) { return f.In(i, [] { return engine::FindObjectsOfType<run::RoomPortalController>(); }); };
  ASSERT_TRUE(f.RunUntil([&] { return portals(0).size() == 4 && portals(1).size() == 4; }));
  // The master's choice of the rooms with portals, by cell id. The ids are the same on both
  // clients, so they can be used to find a portal in either scene.
  const std::vector<std::int32_t> rooms =
      f.In(0, [] { return engine::Singleton<run::LevelPortalsController>::Get()->roomWithPortals(); });
  ASSERT_EQ(rooms.size(), 4u);
  f.In(0, [&] {
    const dungeon::RoomsController* registry = engine::Singleton<dungeon::RoomsController>::Get();
    for (const std::int32_t id : rooms) {
      EXPECT_NE(id, registry->startRoom()->id);
      EXPECT_NE(id, registry->endRoom()->id);
      EXPECT_TRUE(registry->HasRoom(id));
    }
  });
  // A portal carries its room's cell id as the first value of its instantiation data, which ties
  // it to the room on both clients. The -1 for a missing portal matches none of the brightness
  // checks, so a lost portal is not taken for a dark one.
  auto glow = [&](int i, std::int32_t room) {
    return f.In(i, [&] {
      for (run::RoomPortalController* portal : engine::FindObjectsOfType<run::RoomPortalController>()) {
        if (portal->GetComponent<realtime::NetworkView>()->instantiationData().front() == engine::Value(room)) return portal->emission();
      }
      return -1.0f;
    });
  };
  EXPECT_EQ(glow(1, rooms[0]), 0.0f);
  // Stands in for a cleared room: the master publishes the unblocking of that room's doors itself,
  // without a fight.
  f.In(0, [&] {
    dungeon::DoorsUnblockEventArgs cleared{*engine::Singleton<dungeon::RoomsController>::Get()->FindCellById(rooms[0])};
    core::GlobalEventManager::Get().GetEvent<dungeon::DoorsUnblockEvent>().Publish(&cleared);
  });
  f.world.RunFor(1.0);
  // Together the bounds describe a rise of about one unit a second that stops at 2: between 0.5
  // and 1.5 after one second, at least 2 within 1.5 s more, and still below 2.1 then.
  EXPECT_GT(glow(1, rooms[0]), 0.5f);
  EXPECT_LT(glow(1, rooms[0]), 1.5f);
  ASSERT_TRUE(f.RunUntil([&] { return glow(0, rooms[0]) >= 2.0f && glow(1, rooms[0]) >= 2.0f; }, 1.5));
  EXPECT_LT(glow(1, rooms[0]), 2.1f);
  EXPECT_EQ(glow(1, rooms[1]), 0.0f) << "the other rooms' portals stay dark";
}

// The master leaves: it moves alone to a hub room of its own, and the party plays on.
TEST_F(LevelFlow, ALeavingMasterGoesToItsOwnHubRoomAndThePartyPlaysOn) {
  ASSERT_EQ(f.masterIndex(), 0);
  const std::string runRoom = f.client(1).roomName();
  // The first call starts the leaving and says so. The second, made before any time has passed,
  // must be turned down, so one leaving is under way and not two.
  ASSERT_TRUE(f.In(0, [] { return GameManager::Get().OnLeaveGame(); }));
  EXPECT_FALSE(f.In(0, [] { return GameManager::Get().OnLeaveGame(); }));
  ASSERT_TRUE(f.RunUntil([&] { return Scene(0) == kHubScene; }, 10.0));
  // rfind with position 0 finds the text only at the very start, so this means "begins with". The
  // name is taken from the player name that Prepare stored.
  EXPECT_EQ(f.client(0).roomName().rfind("room of player 0", 0), 0u) << f.client(0).roomName();
  EXPECT_EQ(f.client(0).playerCount(), 1);
  f.world.RunFor(2.0);
  EXPECT_EQ(Scene(1), "Generated");
  EXPECT_EQ(f.client(1).roomName(), runRoom);
  EXPECT_TRUE(f.client(1).isMasterClient());
  EXPECT_FALSE(Ended(1));
}

// The master leaves through the pause window: it loses the run alone, hands the master over at the
// end panel's exit and leaves the room; the other player plays on as master.
TEST_F(LevelFlow, AMasterLeavingThroughThePauseWindowLosesAloneAndThePartyPlaysOn) {
  ASSERT_EQ(f.masterIndex(), 0);
  // Leaving by the pause window is a defeat for client 0 alone: its run has ended and is not won,
  // while client 1 has neither ended nor heard an EndLevelEvent.
  f.In(0, [] { engine::FindObjectOfType<hud::PausePanel>()->Exit(); });
  f.world.RunFor(1.0);
  EXPECT_TRUE(Ended(0));
  EXPECT_FALSE(f.In(0, [] { return GameManager::Get().IsWin(); }));
  EXPECT_FALSE(Ended(1));
  EXPECT_EQ(endLevels[1], 0);
  f.In(0, [] {
    // The panel may still be inactive, so the search includes inactive objects and the test
    // switches it on before using its exit. Handing over the master role and leaving the room both
    // have to follow from this one call.
    auto* panel = engine::FindObjectOfType<hud::EndGamePanel>(true);
    panel->gameObject().SetActive(true);
    panel->ExitLevel();
  });
  ASSERT_TRUE(f.RunUntil([&] { return !f.client(0).inRoom() && f.client(1).isMasterClient(); }, 5.0));
  f.world.RunFor(2.0);
  EXPECT_EQ(Scene(1), "Generated");
  EXPECT_EQ(f.client(1).playerCount(), 1);
  EXPECT_FALSE(Ended(1));
}

// In the hub the master quits through the exit button: the other player hears it at once, the room
// is left a second later as the application quits, and the other player stays in the hub as master.
TEST_F(LevelFlow, TheHubsExitButtonTellsTheOthersThenLeavesTheRoomAndQuits) {
  for (int i = 0; i < 2; ++i) f.In(i, [] { engine::SceneManager::Get().LoadScene(kHubScene); });
  ASSERT_TRUE(f.RunUntil([&] { return HubHeroes(); }, 10.0));
  ASSERT_EQ(f.masterIndex(), 0);
  // The listener holds its own share of the flag, so the flag lives as long as the listener does.
  // The |= keeps a hit from being overwritten by later lines.
  auto heard = std::make_shared<bool>(false);
  const std::uint64_t listener = f.In(1, [&] {
    return engine::Log::AddListener([heard](const engine::LogMessage& line) { *heard |= line.message == "PlayerLeaveGameRPC"; });
  });
  f.In(0, [] {
    // the hub's own controls show once the hero choice closes
    core::GlobalEventManager::Get().GetEvent<core::ChoseHeroWindowActivityEvent>().Publish(false);
    engine::Transform* exit = engine::Layouts::Find(engine::GameObject::Find("MainUI"), "HudLayer/SafeArea/ExitButton");
    ASSERT_TRUE(exit);
    exit->gameObject().GetComponent<engine::Button>()->Press();
  });
  // Brackets the delayed exit. 0.3 s after the button has acted the message is out, but the client
  // is still in the room and has not asked to quit; both have to happen within the next 1.5 s.
  f.world.RunFor(testing_support::kButtonPress + 0.3);
  f.In(1, [&] { engine::Log::RemoveListener(listener); });
  EXPECT_TRUE(*heard);
  EXPECT_TRUE(f.client(0).inRoom());
  EXPECT_FALSE(f.ctx(0).quitRequested());
  ASSERT_TRUE(f.RunUntil([&] { return f.ctx(0).quitRequested() && !f.client(0).inRoom(); }, 1.5));
  ASSERT_TRUE(f.RunUntil([&] { return f.client(1).isMasterClient() && f.client(1).playerCount() == 1; }, 5.0));
  EXPECT_EQ(Scene(1), kHubScene);
}

// Going to the hub: a client in a room loads it there; one outside any room makes its own hub room first.
TEST_F(LevelFlow, GoingToTheHubLoadsItInTheRoomOrInANewOwnRoom) {
  const std::string runRoom = f.client(0).roomName();
  // Client 1 drops out of the room first, so the same call finds the two clients in different
  // states: client 0 keeps its room, and client 1 has to end in one named after its own player.
  f.In(1, [] { realtime::RealtimeClient::Get().LeaveRoom(); });
  ASSERT_TRUE(f.RunUntil([&] { return !f.client(1).inRoom() && f.client(0).playerCount() == 1; }));
  for (int i = 0; i < 2; ++i) f.In(i, [] { GameManager::Get().GoToCitadel(); });
  ASSERT_TRUE(f.RunUntil([&] { return Scene(0) == kHubScene && Scene(1) == kHubScene; }, 10.0));
  EXPECT_EQ(f.client(0).roomName(), runRoom);
  EXPECT_EQ(f.client(1).roomName().rfind("room of player 1", 0), 0u) << f.client(1).roomName();
  EXPECT_EQ(f.client(1).playerCount(), 1);
}

// A connection the run does not come back from: a player with a picked hero loses the run alone and
// moves to an own hub room.
TEST_F(LevelFlow, AnUnrecoveredDisconnectLosesThePickedHerosRunAloneAndMovesToAnOwnHubRoom) {
  f.In(1, [] {
    // A hero has to be picked before the call, since the defeat belongs to a run played with one.
    // The connection is not really cut here: the method that handles the loss is called directly.
    engine::GameObject::Create("HeroManager").AddComponent<player::HeroManager>().SetHeroPicked({core::HeroesMap::Get().Find("Mage"), {}});
    GameManager::Get().GameOverOnDeisconnectPlayer();
  });
  // Checked with no time in between, so the run ends within the call itself. The move to another
  // room takes longer and is awaited; the room's name is part of that wait because client 1 may
  // still be in the run room at first.
  EXPECT_TRUE(Ended(1));
  EXPECT_FALSE(f.In(1, [] { return GameManager::Get().IsWin(); }));
  ASSERT_TRUE(f.RunUntil([&] { return f.client(1).inRoom() && f.client(1).roomName().rfind("room of player 1", 0) == 0; }, 10.0));
  EXPECT_EQ(f.client(0).playerCount(), 1);
  EXPECT_FALSE(Ended(0));
}

// A hero's start perk told to the others: its copies take it once per perk id; the own hero and an
// unknown perk are left alone.
TEST_F(LevelFlow, AnotherHerosPerkReachesItsCopyOncePerId) {
  const auto& map = perks::HeroStartPerksMap::Get().perks;
  ASSERT_GE(map.size(), 2u);
  const std::string first = map[0]->name;
  const std::string second = map[1]->name;
  const std::int32_t hero = f.In(1, [] { return GameManager::Get().thisPlayerViewId(); });
  const auto names = [&](int i) {
    return f.In(i, [&] {
      return f.client(i).FindView(hero)->gameObject().GetComponent<player::PlayerPerks>()->perksNames();
    });
  };
  const std::map<int, std::string> before = names(1);
  // Three calls about client 1's hero go to everyone. The first gives perk 40, the second names
  // another perk for the same id and must change nothing, and the third names a perk that does not
  // exist and must leave id 41 out with an error line. The sender receives them too, and its own
  // table has to stay as it was.
  f.In(1, [&] {
    realtime::NetworkView* view = GameManager::Get().GetView();
    view->RPC<&GameManager::GetPerkRPC>(realtime::RpcTarget::All, hero, 40, first);
    view->RPC<&GameManager::GetPerkRPC>(realtime::RpcTarget::All, hero, 40, second);
    view->RPC<&GameManager::GetPerkRPC>(realtime::RpcTarget::All, hero, 41, std::string("noSuchPerk"));
  });
  f.world.RunFor(0.5);
  const std::map<int, std::string> copy = names(0);
  ASSERT_TRUE(copy.contains(40));
  EXPECT_EQ(copy.at(40), first);
  EXPECT_FALSE(copy.contains(41));
  EXPECT_TRUE(Logged(0, "GetPerkRPC: no start perk noSuchPerk; ignored"));
  EXPECT_EQ(names(1), before) << "the own hero's table is the sender's own";
}

// Each player brings a start perk of its own into the run.
class LevelFlowWithStartPerks : public LevelFlow {
 protected:
  // The perks go into each client's item store before the base SetUp loads the level, so that they
  // are there when the hero enters. The clients already exist at this point because f is built
  // with the fixture, not in SetUp.
  void SetUp() override {
    const auto& map = perks::HeroStartPerksMap::Get().perks;
    ASSERT_GE(map.size(), 2u);
    for (int i = 0; i < 2; ++i) {
      perkNames[i] = map[static_cast<std::size_t>(i)]->name;
      f.In(i, [&, i] { engine::GameObject::Create("Items").AddComponent<items::Items>().AddPerk(map[static_cast<std::size_t>(i)]); });
    }
    LevelFlow::SetUp();
  }
  // Client i's perk-name table of client j's hero.
  std::map<int, std::string> PerksOf(int i, int j) {
    const std::int32_t hero = f.In(j, [] { return GameManager::Get().thisPlayerViewId(); });
    return f.In(i, [&] {
      return f.client(i).FindView(hero)->gameObject().GetComponent<player::PlayerPerks>()->perksNames();
    });
  }
  std::string perkNames[2];
};

// A hero's start perks reach its copies on the other clients, and those of a player who comes in
// later; nobody's own table changes.
TEST_F(LevelFlowWithStartPerks, EachHerosStartPerksReachItsCopiesAlsoOnALaterPlayer) {
  const std::map<int, std::string> own[2] = {{{0, perkNames[0]}}, {{0, perkNames[1]}}};
  ASSERT_TRUE(f.RunUntil([&] { return PerksOf(0, 1) == own[1] && PerksOf(1, 0) == own[0]; }, 5.0));
  EXPECT_EQ(PerksOf(0, 0), own[0]);
  EXPECT_EQ(PerksOf(1, 1), own[1]);

  Prepare(2);
  f.WaitForOpenListing(2);
  f.JoinRoom(2, "level_3");
  ASSERT_TRUE(f.RunUntil([&] { return f.client(2).inRoom(); }, 10.0));
  f.In(2, [] { engine::SceneManager::Get().LoadScene("Generated"); });
  // The newcomer must have its own hero and copies of the other two before PerksOf may look them
  // up on client 2.
  ASSERT_TRUE(f.RunUntil([&] { return HeroReady(2) && Heroes(2) == 3; }, 20.0));
  ASSERT_TRUE(f.RunUntil([&] { return PerksOf(2, 0) == own[0] && PerksOf(2, 1) == own[1]; }, 5.0));
  EXPECT_EQ(PerksOf(0, 1), own[1]) << "told again, taken once";
}

// The lock's last update was lost on the way to the next master: taking the rooms over frees it,
// since no room fights.
TEST_F(LevelFlow, ANewMasterFreesADoorLockNoFightHolds) {
  ASSERT_EQ(f.masterIndex(), 0);
  // A paused client does not answer, so the room passes the master role to client 1. The lock is
  // set on client 1 alone while client 0 is paused, which leaves a blocked state that no running
  // fight accounts for.
  f.ctx(0).SetPaused(true);
  f.In(1, [] { dungeon::RoomDoor::SetDoorsBlocked(true); });
  ASSERT_TRUE(f.RunUntil([&] { return f.client(1).isMasterClient(); }, 5.0));
  f.ctx(0).SetPaused(false);
  f.world.RunFor(0.5);
  EXPECT_FALSE(f.In(1, [] { return dungeon::RoomDoor::isDoorsBlocked(); }));
  EXPECT_FALSE(f.In(0, [] { return dungeon::RoomDoor::isDoorsBlocked(); }));
}

// A hero waits in a door the fight lock kept shut; the next master, who never saw it walk in,
// opens the door for it once it has freed the lock.
TEST_F(LevelFlow, ANewMasterOpensTheDoorAHeroStandsIn) {
  ASSERT_EQ(f.masterIndex(), 0);
  // Picks a door at the start room that is no boss door and returns the index it was created with.
  // That index is the same on both clients, so door(i) can find each client's own copy by it; -1
  // means that no door fits.
  const std::int32_t doorIndex = f.In(0, [] {
    const auto* registry = engine::Singleton<dungeon::RoomsController>::Get();
    const std::int32_t start = registry->startRoom()->id;
    for (const auto& [cellDoor, door] : registry->roomDoors()) {
      const bool touches = cellDoor.adjacentCells[0] == start || cellDoor.adjacentCells[1] == start;
      if (door && touches && !door->isBossDoor()) {
        return *door->GetComponent<realtime::NetworkView>()->instantiationData().at(0).as<std::int32_t>();
      }
    }
    return -1;
  });
  ASSERT_GE(doorIndex, 0);
  const auto door = [&](int i) {
    return f.In(i, [&] {
      for (dungeon::RoomDoor* d : engine::FindObjectsOfType<dungeon::RoomDoor>()) {
        if (*d->GetComponent<realtime::NetworkView>()->instantiationData().at(0).as<std::int32_t>() == doorIndex) return d;
      }
      return static_cast<dungeon::RoomDoor*>(nullptr);
    });
  };
  // With the fight lock on, a hero at the door is counted and the door's own lock is opened, yet
  // the door stays shut. The wait and the check a second later establish exactly that state before
  // the master changes.
  f.In(0, [] { dungeon::RoomDoor::SetDoorsBlocked(true); });
  MoveHero(1, f.In(1, [&] { return door(1)->transform().position(); }));
  ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [&] { return door(0)->playersInsideCount() == 1 && !door(0)->isLocked(); }); }));
  f.world.RunFor(1.0);
  EXPECT_FALSE(f.In(1, [&] { return door(1)->IsDoorOpen(); }));

  f.ctx(0).SetPaused(true);
  ASSERT_TRUE(f.RunUntil([&] { return f.client(1).isMasterClient(); }, 5.0));
  f.ctx(0).SetPaused(false);
  // Nothing moves the hero in between. The new master has to open the door from the hero's
  // standing there, and the count of 1 afterwards shows that it was counted once and not a second
  // time during the handover.
  ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [&] { return door(1)->IsDoorOpen(); }) && f.In(0, [&] { return door(0)->IsDoorOpen(); }); }, 3.0));
  EXPECT_EQ(f.In(1, [&] { return door(1)->playersInsideCount(); }), 1);
}

// A bot walks through shut doors on its own way: one at a locked door neither unlocks it nor takes
// the party's key, which the first hero at the door then uses.
TEST_F(LevelFlow, ABotAtALockedDoorLeavesItLockedAndTheKeyToTheHeroes) {
  // Takes a door of the start room that is still locked. After the start room has opened the party
  // has one key, so both the lock and the key count can show what a visitor did.
  dungeon::RoomDoor* door = f.In(0, [] {
    const auto* registry = engine::Singleton<dungeon::RoomsController>::Get();
    const std::int32_t start = registry->startRoom()->id;
    for (const auto& [cellDoor, d] : registry->roomDoors()) {
      const bool touches = cellDoor.adjacentCells[0] == start || cellDoor.adjacentCells[1] == start;
      if (d && touches && !d->isBossDoor() && d->isLocked()) return d.get();
    }
    return static_cast<dungeon::RoomDoor*>(nullptr);
  });
  ASSERT_TRUE(door);
  const engine::Vector3 at = f.In(0, [&] { return door->transform().position(); });
  ASSERT_TRUE(f.In(0, [&] { return f.client(0).InstantiateSceneObject("Hero", at, engine::Quaternion(1, 0, 0, 0)); }));
  f.world.RunFor(1.0);
  EXPECT_TRUE(f.In(0, [&] { return door->isLocked() && !door->IsDoorOpen(); })) << "a bot opened the locked door";
  EXPECT_EQ(f.In(0, [] { return dungeon::RoomDoor::doorKeysCount(); }), 1) << "a bot spent the party's key";
  // The same spot and the same door, now with a real hero: the lock and the door both have to
  // open, so it was the bot that made the difference and not the place.
  MoveHero(0, at);
  EXPECT_TRUE(f.RunUntil([&] { return f.In(0, [&] { return !door->isLocked() && door->IsDoorOpen(); }); }, 3.0))
      << "the hero's key did not open the door";
}

// Client 1 asked client 0 for friendship before the run: its row of client 0 offers no request.
class LevelFlowWithAFriend : public LevelFlow {
 protected:
  void SetUp() override {
    // Client 0's account id is needed before the level starts, so that the request is already on
    // file when client 1's party panel makes its rows.
    const std::string friendAccount = f.accountID(0);
    f.In(1, [&] { social::FriendsController::AddMyRequestFriend(friendAccount); });
    LevelFlow::SetUp();
  }
  // Client i's row of client j's player.
  hud::PlayersItem* RowOf(int i, int j) {
    return f.In(i, [&] {
      const hud::PlayersPanel* panel = engine::FindObjectOfType<hud::PlayersPanel>();
      if (!panel) return static_cast<hud::PlayersItem*>(nullptr);
      for (const engine::Ref<hud::PlayersItem>& row : panel->items()) {
        if (row && row->playerName()->text() == f.client(j).localPlayer()->nickName) return row.get();
      }
      return static_cast<hud::PlayersItem*>(nullptr);
    });
  }
  bool FriendButton(int i, hud::PlayersItem* row) {
    return f.In(i, [&] { return row->addToFriendButton()->gameObject().activeSelf(); });
  }
};

TEST_F(LevelFlowWithAFriend, EachPartyPanelHasTheOtherPlayersRowWithARequestOnlyForAStranger) {
  ASSERT_TRUE(f.RunUntil([&] { return RowOf(0, 1) && RowOf(1, 0); }, 5.0));
  EXPECT_TRUE(RowOf(0, 0) && RowOf(1, 1)) << "and each its own";
  // The expected hero is the one on client 0's list that is not its own, which with two players is
  // client 1's copy.
  EXPECT_EQ(f.In(0, [&] { return RowOf(0, 1)->playerGo(); }), f.In(0, [&] {
    for (engine::GameObject* hero : GameManager::Get().GetAllPlayersCloneList()) {
      if (hero != GameManager::Get().GetCurrentPlayer()) return hero;
    }
    return static_cast<engine::GameObject*>(nullptr);
  })) << "the row follows the other player's hero";
  EXPECT_FALSE(FriendButton(1, RowOf(1, 0))) << "already asked";
  hud::PlayersItem* stranger = RowOf(0, 1);
  // The button is asserted to be there first; its vanishing after the press then means something,
  // together with client 1's account id in the list of sent requests.
  ASSERT_TRUE(FriendButton(0, stranger));
  f.In(0, [&] {
    engine::FindObjectOfType<hud::PlayersPanel>()->Show();
    stranger->addToFriendButton()->gameObject().GetComponent<engine::Button>()->Press();
  });
  f.world.RunFor(testing_support::kButtonPress);
  EXPECT_FALSE(FriendButton(0, stranger));
  EXPECT_EQ(f.In(0, [] { return social::FriendsController::GetMyFriendsRequests(); }),
            std::vector<std::string>{f.accountID(1)});
}

// Two party members, client 0 the leader, connected but in no room yet.
class LevelFlowInAParty : public LevelFlow {
 protected:
  // Does not call the base SetUp, which would gather the room and load the level. The tests start
  // with connected clients that know their party and are in no room.
  void SetUp() override {
    party = {f.accountID(0), f.accountID(1)};
    for (int i = 0; i < 2; ++i) {
      Prepare(i);
      f.In(i, [&] { social::GroupController::SetGroup(true, party); });
    }
    f.ConnectAll();
  }
  std::vector<std::string> party;
};

// The member waits for the leader's room, joins it once the leader's level scene opens it, and
// both play the level there.
TEST_F(LevelFlowInAParty, TheMemberFollowsItsLeaderIntoTheLeadersRoomOpenedByItsLevelScene) {
  // The member asks first, when its leader's room does not exist yet, so it has to wait instead of
  // settling in another room. The leader's own request is answered at once.
  f.JoinRoom(1, "level_1");
  f.JoinRoom(0, "level_1");
  ASSERT_TRUE(f.RunUntil([&] { return f.client(0).inRoom(); }));
  const engine::Value* key = realtime::Properties::Find(f.client(0).roomProperties(), std::string("levelName"));
  ASSERT_TRUE(key && key->as<std::string>());
  // The room's name property is made from the leader's account id, which both party members know,
  // so the member can tell its leader's room from others.
  EXPECT_EQ(*key->as<std::string>(), "room_" + party[0]);
  f.world.RunFor(1.0);
  EXPECT_FALSE(f.client(1).inRoom()) << "the leader's room opens with its level";

  // The member is given the leader's scene as it joins.
  f.In(0, [] { realtime::RealtimeClient::Get().LoadLevel("Generated"); });
  // Only the leader loaded the level scene; that alone has to open the room, let the waiting
  // member in and bring it into the scene, since the test never loads a scene on client 1.
  ASSERT_TRUE(f.RunUntil([&] { return f.client(1).inRoom(); }, 20.0));
  EXPECT_EQ(f.client(1).roomName(), f.client(0).roomName());
  ASSERT_TRUE(f.RunUntil([&] { return HeroReady(0) && HeroReady(1) && Heroes(0) == 2 && Heroes(1) == 2; }, 20.0));
  ASSERT_TRUE(f.RunUntil([&] { return Director(0) && Director(1); }, 10.0));
  EXPECT_EQ(Director(1)->levelSeed(), Director(0)->levelSeed()) << "one level for both";
}

TEST_F(LevelFlow, TheBranchProgressRisesOnlyWhenTheRoomsLevelHasReachedIt) {
  constexpr const char* kBranch = "Branch_2open_level_index";
  // Runs the update on client 1, which did not write the room's properties, and returns the stored
  // setting afterwards. Progress lives in the device settings, so it carries over from one case to
  // the next.
  const auto update = [&](const char* key) {
    return f.In(1, [key] {
      GameManager::UpdateLevelProgress();
      return engine::DeviceSettings::GetInt(key);
    });
  };
  f.In(1, [] {
    engine::DeviceSettings::SetInt(kBranch, 2);
    engine::DeviceSettings::SetInt("RoomNumberFinished", 2);
  });
  EXPECT_EQ(update(kBranch), 2) << "without the room's progress key nothing changes";
  const struct {
    const char* key;
    std::int32_t levelIndex;
    int after;
  } cases[] = {{kBranch, 1, 2}, {kBranch, 2, 3}, {kBranch, 4, 4},
               // any member writes the key: a setting that is no branch's progress stays as it was
               {"RoomNumberFinished", 5, 2},
               // out of range: the branch's first level, which the progress has passed
               {kBranch, -3, 4}};
  for (const auto& c : cases) {
    f.In(0, [&] { f.client(0).SetRoomProperties({{"levelProgressKey", c.key}, {"levelIndex", c.levelIndex}}); });
    // Both properties are awaited with this case's values, because client 1 still has the last
    // case's until the change arrives, and the update would then work on old data.
    ASSERT_TRUE(f.RunUntil([&] {
      const engine::Value* index = realtime::Properties::Find(f.client(1).roomProperties(), "levelIndex");
      const engine::Value* key = realtime::Properties::Find(f.client(1).roomProperties(), "levelProgressKey");
      return index && *index == engine::Value(c.levelIndex) && key && *key == engine::Value(std::string(c.key));
    }));
    EXPECT_EQ(update(c.key), c.after) << c.key << " " << c.levelIndex;
  }
}

// The rooms and doors of client i's scene, each cell and grid door once, against its build.
void ExpectOneRuntimePerCellAndDoor(testing_support::NetFixture& f, int i) {
  f.In(i, [&] {
    const auto* dungeon = engine::FindObjectOfType<engine::grid::Dungeon>();
    ASSERT_TRUE(dungeon && dungeon->model());
    std::vector<std::int32_t> roomCells;
    for (const engine::grid::Cell& cell : dungeon->model()->cells()) {
      if (cell.cellType == engine::grid::CellType::Room) roomCells.push_back(cell.id);
    }
    // A room carries its cell id and a door its grid index first, then the seed of its build.
    const auto made = [&](const auto& objects) {
      std::vector<std::pair<std::int32_t, std::int32_t>> data;
      for (const auto* object : objects) {
        const engine::ValueArray& values = object->template GetComponent<realtime::NetworkView>()->instantiationData();
        data.emplace_back(*values.at(0).template as<std::int32_t>(), *values.at(1).template as<std::int32_t>());
      }
      std::sort(data.begin(), data.end());
      return data;
    };
    const std::int32_t seed = engine::Singleton<LevelBuildDirector>::Get()->levelSeed();
    std::vector<std::pair<std::int32_t, std::int32_t>> rooms, doors;
    for (const std::int32_t id : roomCells) rooms.emplace_back(id, seed);
    // Door indices are produced in rising order, so this list needs no sorting, while the cells'
    // ids come in the model's order and do.
    for (std::int32_t d = 0; d < static_cast<std::int32_t>(dungeon->model()->doors().size()); ++d) doors.emplace_back(d, seed);
    std::sort(rooms.begin(), rooms.end());
    EXPECT_EQ(made(engine::FindObjectsOfType<RoomPlacer>()), rooms) << "client " << i;
    EXPECT_EQ(made(engine::FindObjectsOfType<dungeon::RoomDoor>()), doors) << "client " << i;
  });
}

// The master pauses at a moment of the next level's load, in seconds after the next-level call:
// before either build, after its rooms were made, after the reports began; and after its rooms
// were made while the other client, whose next-level call came 2 s late, has not built yet.
struct LoadMoment {
  double memberLagsBy;
  double masterLostAt;
};

class LevelFlowMasterLostDuringTheLoad : public LevelFlow, public ::testing::WithParamInterface<LoadMoment> {};

TEST_P(LevelFlowMasterLostDuringTheLoad, TheNewMasterOpensTheStartRoomOnceWithOneSetOfRooms) {
  ASSERT_EQ(f.masterIndex(), 0);
  int unblocks = 0;
  CountStartRoomUnblocks(unblocks);
  // The build counters are noted before the call, so the later wait can tell a finished new build
  // from the level that is still standing.
  const int builds[2] = {Director(0)->builds(), Director(1)->builds()};
  const LoadMoment moment = GetParam();
  realtime::LoopbackSettings slow;
  slow.delay = moment.memberLagsBy;
  // The slow link is in force only for the 0.1 s around the next-level call, so that the call
  // reaches client 1 late while the traffic after it travels normally. With a lag of 0 the
  // settings are left alone.
  if (moment.memberLagsBy > 0) f.network.set_settings(slow);
  f.In(0, [&] { Director(0)->StartNextLvl(0); });
  f.world.RunFor(0.1);
  f.network.set_settings({});
  // The 0.1 s already run is taken off, so a moment of 3.3 s pauses the master 3.3 s after the
  // call and not 3.4 s.
  f.world.RunFor(moment.masterLostAt - 0.1);
  f.ctx(0).SetPaused(true);
  ASSERT_TRUE(f.RunUntil([&] { return f.client(1).isMasterClient(); }, 10.0));
  f.ctx(0).SetPaused(false);
  const auto keys = [&](int i) { return f.In(i, [] { return dungeon::RoomDoor::doorKeysCount(); }); };
  const auto opened = [&](int i) { return f.In(i, [&] { return Director(i)->isStartRoomOpened(); }); };
  ASSERT_TRUE(f.RunUntil([&] {
    // Waits until both clients have built again, hold the start room open and have one key. The
    // key count belongs to the condition because a second opening or a lost message would leave
    // the clients with different numbers.
    return Director(0)->builds() > builds[0] && Director(1)->builds() > builds[1] && opened(0) && opened(1) &&
           keys(0) == 1 && keys(1) == 1;
  }, 30.0));
  f.world.RunFor(1.0);
  EXPECT_EQ(f.In(0, [&] { return Director(0)->levelSeed(); }), f.In(1, [&] { return Director(1)->levelSeed(); }));
  EXPECT_EQ(unblocks, 1) << "the start room opens once";
  for (int i = 0; i < 2; ++i) ExpectOneRuntimePerCellAndDoor(f, i);
  // Asked again at the end, since the paused client is back and either may be master by now. On
  // that client the room registry must hold as many rooms as the scene does.
  const int master = f.masterIndex();
  ASSERT_GE(master, 0);
  EXPECT_EQ(f.In(master, [] { return engine::Singleton<dungeon::RoomsController>::Get()->rooms().size(); }),
            f.In(master, [] { return engine::FindObjectsOfType<RoomPlacer>().size(); }));
  for (int i = 0; i < 2; ++i) {
    // Goes through all the errors either client has logged; a line that names the room registry
    // would point to rooms registered twice or not found during the handover.
    for (const std::string& error : errors[i]) EXPECT_EQ(error.find("RoomsController"), std::string::npos) << error;
  }
}

INSTANTIATE_TEST_SUITE_P(Moments, LevelFlowMasterLostDuringTheLoad,
                         ::testing::Values(LoadMoment{0.0, 0.5}, LoadMoment{0.0, 3.3}, LoadMoment{0.0, 3.8},
                                           LoadMoment{2.0, 3.3}));

// A party of two in the run room before its level scene, over a link of 50 ms each way. Client 0,
// the master, loads the level, which takes the member along, and hands the mastership to client 1
// that many seconds later, staying in the room.
struct HandOverMoment {
  const char* name;
  double at;
};

// gtest calls this to print the parameter in its messages. Without it the struct would appear as
// raw bytes.
void PrintTo(const HandOverMoment& moment, std::ostream* os) { *os << moment.name; }

class LevelStartHandOver : public LevelFlow, public ::testing::WithParamInterface<HandOverMoment> {
 protected:
  // Slow() is static because it is called for the base class's argument, before there is an object
  // whose member functions may be used.
  LevelStartHandOver() : LevelFlow(Slow()) {}
  static realtime::LoopbackSettings Slow() {
    realtime::LoopbackSettings s;
    s.delay = 0.05;
    return s;
  }
  // Stops before the scene load, which is the moment the test wants to time, so it does not use
  // the base SetUp. The party object is kept across scene loads, because the level's director
  // needs it after the load has replaced the scene.
  void SetUp() override {
    for (int i = 0; i < 2; ++i) Prepare(i);
    f.GatherInRun(2);
    // A party's master waits for every member's seed before it builds.
    for (int i = 0; i < 2; ++i) {
      f.In(i, [i] {
        engine::GameObject& go = engine::GameObject::Create("Party");
        engine::DontDestroyOnLoad(go);
        auto& party = go.AddComponent<net::PlayersGroupController>();
        party.set_isPlayerInGroup(true);
        party.GetPlayers() = {"player 0", "player 1"};
        party.set_isLeader(i == 0);
      });
    }
  }
  // Client i has reported its build, had the answer and holds the start room open.
  bool Started(int i) {
    return f.In(i, [] {
      const LevelBuildDirector* director = engine::Singleton<LevelBuildDirector>::Get();
      if (!director || !director->HasReportedBuilt() || director->isReportingLoadedState()) return false;
      for (RoomPlacer* room : engine::FindObjectsOfType<RoomPlacer>()) {
        if (room->CurRoomType() == RoomPlacer::RoomType::start) return room->isOpen() && dungeon::RoomDoor::doorKeysCount() == 1;
      }
      return false;
    });
  }
};

TEST_P(LevelStartHandOver, BothBuildOneLevelAndTheNewMasterOpensItsStartRoomOnce) {
  ASSERT_EQ(f.masterIndex(), 0);
  int unblocks = 0;
  CountStartRoomUnblocks(unblocks);
  f.In(0, [] { realtime::RealtimeClient::Get().LoadLevel("Generated"); });
  f.world.RunFor(GetParam().at);
  // The old master stays in the room and keeps running, unlike in the test with the pause. Both
  // clients are alive through the change and could both act as master, which is what the count of
  // one opening and the single set of rooms would catch.
  f.In(0, [&] { return f.client(0).SetMasterClient(f.client(1).localActorNumber()); });
  ASSERT_TRUE(f.RunUntil([&] { return f.client(1).isMasterClient() && !f.client(0).isMasterClient(); }, 5.0));
  ASSERT_TRUE(f.RunUntil([&] { return Started(0) && Started(1); }, 30.0))
      << "builds " << Director(0)->builds() << " and " << Director(1)->builds() << ", seeds " << Director(0)->levelSeed()
      << " and " << Director(1)->levelSeed();
  f.world.RunFor(1.0);
  EXPECT_EQ(f.In(0, [&] { return Director(0)->levelSeed(); }), f.In(1, [&] { return Director(1)->levelSeed(); }));
  EXPECT_TRUE(f.In(1, [&] { return Director(1)->isStartRoomOpened(); }));
  EXPECT_EQ(unblocks, 1) << "the start room opens once";
  for (int i = 0; i < 2; ++i) ExpectOneRuntimePerCellAndDoor(f, i);
}

INSTANTIATE_TEST_SUITE_P(Moments, LevelStartHandOver,
                         ::testing::Values(HandOverMoment{"AsTheLevelLoads", 0.0}, HandOverMoment{"AsTheSeedIsDrawn", 0.05},
                                           HandOverMoment{"AsTheMemberAcknowledges", 0.15},
                                           HandOverMoment{"DuringTheBuilds", 1.5}, HandOverMoment{"DuringTheReports", 3.3}),
                         [](const ::testing::TestParamInfo<HandOverMoment>& info) { return std::string(info.param.name); });

// The leaver, whose build ends outside the room, sends no report there.
TEST_F(LevelFlow, AMemberLeavingDuringTheLoadLeavesTheStartRoomToOpen) {
  const int builds[2] = {Director(0)->builds(), Director(1)->builds()};
  int reportsOutside = 0;
  // Counts client 1's log lines that name the report call, whatever their type. The listener
  // refers to a local counter, so it is removed before the test ends.
  const std::uint64_t listener = f.In(1, [&] {
    return engine::Log::AddListener([&](const engine::LogMessage& line) {
      reportsOutside += line.message.find("SendLoadedStateRPC") != std::string::npos;
    });
  });
  f.In(0, [&] { Director(0)->StartNextLvl(0); });
  f.world.RunFor(1.0);
  // One second after the call client 1 leaves, before its build is done. Client 0 must then open
  // the start room without waiting for a report from someone who is gone.
  f.In(1, [&] { f.client(1).LeaveRoom(); });
  ASSERT_TRUE(f.RunUntil([&] {
    return Director(0)->builds() > builds[0] && f.In(0, [&] { return Director(0)->isStartRoomOpened(); }) &&
           f.In(0, [] { return dungeon::RoomDoor::doorKeysCount(); }) == 1;
  }, 20.0));
  EXPECT_EQ(f.client(0).playerCount(), 1);
  // Client 1 goes on building outside the room. It has to reach the point where it counts its
  // build as reported, and yet the log must not show that a report was sent.
  ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [&] { return Director(1)->builds() > builds[1] && Director(1)->HasReportedBuilt(); }); }, 20.0));
  f.world.RunFor(2.0);
  f.In(1, [&] { engine::Log::RemoveListener(listener); });
  EXPECT_EQ(reportsOutside, 0);
}

// How client 2 goes from the room while the master waits for its seed.
enum class Going { Leaves, LosesItsLink };

// Makes gtest name the way of going in its messages instead of printing the enum as a number.
void PrintTo(Going going, std::ostream* os) { *os << (going == Going::Leaves ? "Leaves" : "LosesItsLink"); }

// A party of three in the run room; clients 0 and 1 load the level, client 2 is still on its way.
class LevelFlowPartyOfThree : public LevelFlow, public ::testing::WithParamInterface<Going> {
 protected:
  // Client 2 joins the room and the party, but it does not load the level, so it cannot
  // acknowledge the seed. That keeps the master waiting for as long as client 2 counts as a
  // member.
  void SetUp() override {
    for (int i = 0; i < 3; ++i) Prepare(i);
    f.GatherInRun(3);
    for (int i = 0; i < 3; ++i) {
      f.In(i, [i] {
        engine::GameObject& go = engine::GameObject::Create("Party");
        engine::DontDestroyOnLoad(go);
        auto& party = go.AddComponent<net::PlayersGroupController>();
        party.set_isPlayerInGroup(true);
        party.GetPlayers() = {"player 0", "player 1", "player 2"};
        party.set_isLeader(i == 0);
      });
    }
    for (int i = 0; i < 2; ++i) f.In(i, [] { engine::SceneManager::Get().LoadScene("Generated"); });
  }
  // The master has built its level, opened the start room and lifted its loading screen.
  bool MasterStarted() {
    // The director and the fader are missing until the scene is up, so both are looked at before
    // use. The loading screen is part of the condition because the level has started for the
    // player only when it is lifted.
    return f.In(0, [&] {
      const run::SceneChanger* fader = engine::Singleton<run::SceneChanger>::Get();
      return Director(0) && Director(0)->HasBuilt() && Director(0)->isStartRoomOpened() && fader && !fader->isFaded();
    });
  }
};

// The master waits for every member's acknowledged seed: a member's repeat counts once, and a
// member who goes without one (gone, or inactive with its link lost) is waited for no longer.
TEST_P(LevelFlowPartyOfThree, TheMasterStartsTheLevelOnceEveryStayingMemberHasTheSeed) {
  ASSERT_EQ(f.masterIndex(), 0);
  ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [&] { return Director(1) && Director(1)->levelSeed() != 0; }); }, 10.0));
  f.world.RunFor(2.0);
  EXPECT_FALSE(MasterStarted()) << "client 2 has not acknowledged";

  f.In(1, [&] {
    // Client 1 acknowledges a second time, by hand. Two acknowledgements are what the master needs
    // from clients 1 and 2, so a plain count would be full now and the build would begin.
    Director(1)->GetComponent<realtime::NetworkView>()->RPC<&LevelBuildDirector::LevelSeedGotRPC>(realtime::RpcTarget::MasterClient);
  });
  f.world.RunFor(2.0);
  EXPECT_FALSE(f.In(0, [&] { return Director(0)->HasBuilt(); })) << "client 1's repeat counted for client 2";

  // The two ways differ for the room: leaving removes the player, while a lost link may leave it
  // listed as inactive. In both cases the player count has to be 2 afterwards, and the master has
  // to stop waiting.
  if (GetParam() == Going::Leaves) {
    f.In(2, [&] { f.client(2).LeaveRoom(); });
  } else {
    f.network.Disconnect(2);
  }
  ASSERT_TRUE(f.RunUntil([&] { return MasterStarted(); }, 20.0));
  EXPECT_EQ(f.client(0).playerCount(), 2);
  EXPECT_TRUE(f.RunUntil([&] {
    return f.In(1, [&] { return Director(1)->HasReportedBuilt() && !Director(1)->isReportingLoadedState(); }) &&
           f.In(0, [&] { return Director(0)->LoadedPlayers()->size() == 2; });
  }, 10.0));
  EXPECT_EQ(f.In(0, [&] { return Director(0)->levelSeed(); }), f.In(1, [&] { return Director(1)->levelSeed(); }));
}

INSTANTIATE_TEST_SUITE_P(Ways, LevelFlowPartyOfThree, ::testing::Values(Going::Leaves, Going::LosesItsLink),
                         [](const ::testing::TestParamInfo<Going>& info) {
                           return std::string(info.param == Going::Leaves ? "Leaves" : "LosesItsLink");
                         });

// The level list of three levels played one after another in the scene.
TEST_F(LevelFlow, TheLastLevelsEndRoomLoopsTheListHarderAndWinsOnTheLastLoop) {
  core::LevelMap three;
  f.In(0, [&] {
    const core::LevelMap& world = dungeon::DungeonScene::CurrentLevelMap();
    // Copies the first three definitions of the world's list, which must have at least that many.
    // The bosses are removed in the copy, so ClearEndRoom's demand for an end room without mob
    // packs holds on the last level too.
    three.levelDefinitions.assign(world.levelDefinitions.begin(), world.levelDefinitions.begin() + 3);
    // boss-free end rooms finish on entry
    for (core::LevelDefinition& level : three.levelDefinitions) level.bosses.clear();
  });
  for (int i = 0; i < 2; ++i) f.In(i, [&] { Director(i)->set_levelMap(three); });
  // Notes the build counts, starts the next level on the master and waits until both clients have
  // built again and the start room is open. Without the counts, the start room of the level still
  // standing would satisfy the wait at once.
  auto nextLevel = [&] {
    const int builds[2] = {Director(0)->builds(), Director(1)->builds()};
    f.In(0, [&] { Director(0)->StartNextLvl(0); });
    ASSERT_TRUE(f.RunUntil([&] { return Director(0)->builds() > builds[0] && Director(1)->builds() > builds[1] && StartRoomOpen(); }, 30.0));
  };
  // From level index 0 two steps lead to index 2, the last of three, so the end room cleared next
  // is the one that loops the list.
  nextLevel();
  nextLevel();
  for (int i = 0; i < 2; ++i) EXPECT_EQ(f.In(i, [&] { return Director(i)->currLevel(); }), 2);
  ClearEndRoom();
  ASSERT_TRUE(f.RunUntil([&] { return Director(1)->loopNum() == 1; }));
  for (int i = 0; i < 2; ++i) {
    f.In(i, [&] {
      // The loop puts the index before the first level, so that the next step gives 0. That is why
      // three calls of nextLevel are needed further down to reach index 2 again, where two were
      // enough from the start.
      EXPECT_EQ(Director(i)->currLevel(), -1);
      EXPECT_EQ(Director(i)->extraMobLevelsForLoop(), 8);
      EXPECT_EQ(Director(i)->GetCurLevelWithLoop(), 4);
    });
  }
  EXPECT_FALSE(Ended(0));
  ASSERT_TRUE(f.RunUntil([&] { return Find<dungeon::LevelEndPointController>(1); }));

  // The second loop's last level wins instead of looping.
  f.In(0, [&] { Director(0)->StartLevelsLoop(); });
  ASSERT_TRUE(f.RunUntil([&] { return Director(1)->loopNum() == 2; }));
  nextLevel();
  nextLevel();
  nextLevel();
  ClearEndRoom();
  ASSERT_TRUE(f.RunUntil([&] { return Ended(0) && Ended(1); }));
  EXPECT_EQ(f.In(0, [&] { return Director(0)->loopNum(); }), 2);
  EXPECT_FALSE(Find<dungeon::LevelEndPointController>(0));
}

// 10 % of the unreliable traffic lost, up to 100 ms jitter.
realtime::LoopbackSettings JitteryLink() {
  realtime::LoopbackSettings link;
  link.delay = 0.02;
  link.jitter = 0.1;
  link.unreliableLoss = 0.1f;
  // A fixed seed for the simulated link, so the losses and delays do not depend on a seed drawn
  // anew for each run.
  link.seed = 11;
  return link;
}

class LevelFlowOnAJitteryLink : public LevelFlow {
 protected:
  LevelFlowOnAJitteryLink() : LevelFlow(JitteryLink()) {}
};

TEST_F(LevelFlowOnAJitteryLink, AfterTheMasterPausesTheNewMastersNextRoomLocksSpawnsAndUnlocks) {
  ASSERT_EQ(f.masterIndex(), 0);
  f.ctx(0).SetPaused(true);
  ASSERT_TRUE(f.RunUntil([&] { return f.client(1).isMasterClient() && !f.client(0).isMasterClient(); }, 5.0));
  f.ctx(0).SetPaused(false);
  f.world.RunFor(0.5);
  // Asked once more after the half second with client 0 back, since the role could have moved on;
  // the steps below rely on client 1 being master.
  ASSERT_TRUE(f.client(1).isMasterClient());

  // the new master knows every room of the level and picks a fight room nobody has entered
  const auto roomCount = [&](int i) {
    return f.In(i, [] { return engine::Singleton<dungeon::RoomsController>::Get()->rooms().size(); });
  };
  ASSERT_EQ(roomCount(1), roomCount(0));
  const auto portalRooms = [&](int i) {
    // Sorted because the two clients may hold the chosen rooms in a different order; only the
    // choice itself has to agree.
    std::vector<std::int32_t> rooms = f.In(i, [] { return engine::Singleton<run::LevelPortalsController>::Get()->roomWithPortals(); });
    std::sort(rooms.begin(), rooms.end());
    return rooms;
  };
  EXPECT_EQ(portalRooms(1).size(), 4u);
  EXPECT_EQ(portalRooms(1), portalRooms(0)) << "the new master reads the portal choice back";
  RoomPlacer* next = f.In(1, [] {
    for (const auto& [id, room] : engine::Singleton<dungeon::RoomsController>::Get()->rooms()) {
      // The room must be able to show the whole sequence: a fight room, not the start room, not
      // opened yet, and with at least one pack. The pointer to the packs is tested before it is
      // followed.
      if (room && room->CurRoomType() == RoomPlacer::RoomType::fight && !room->isStartRoom() && !room->isOpen() &&
          room->mobPacks() && !room->mobPacks()->empty()) {
        return room.get();
      }
    }
    return static_cast<RoomPlacer*>(nullptr);
  });
  ASSERT_TRUE(next);
  const engine::Vector3 center = f.In(1, [&] { return next->GetCenterOfRoom(); });
  // Both heroes go into the room, 1 unit apart. The doors must then lock on both clients and the
  // first mobs appear on the master's side.
  MoveHero(0, center);
  MoveHero(1, center + engine::Vector3(1.0f, 0.0f, 0.0f));
  const auto blocked = [&](int i) { return f.In(i, [] { return dungeon::RoomDoor::isDoorsBlocked(); }); };
  ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [&] { return next->isSpawned(); }) && blocked(0) && blocked(1); }, 5.0));
  ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [&] { return !next->GetAllMobs().empty(); }); }, 10.0));
  // every pack is killed as it comes, by whoever is master by then: the link's ping may hand the
  // role on again
  const std::int32_t cellId = f.In(1, [&] { return next->cellId(); });
  // This predicate also acts: each time it is asked it kills the mobs standing in the current
  // master's copy of the room, so later packs are met as they come. While there is no master it
  // gives up for that moment and is asked again. It is done when the room reports itself finished.
  ASSERT_TRUE(f.RunUntil([&] {
    const int master = f.masterIndex();
    if (master < 0) return false;
    return f.In(master, [&] {
      RoomPlacer* room = engine::Singleton<dungeon::RoomsController>::Get()->GetRoom(cellId);
      for (engine::GameObject* mob : room ? room->GetAllMobs() : std::vector<engine::GameObject*>{}) {
        mob->GetComponent<player::MobHealth>()->KillMob(engine::Vector3(0));
      }
      return room && room->IsFinish();
    });
  }, 60.0));
  const auto keys = [&](int i) { return f.In(i, [] { return dungeon::RoomDoor::doorKeysCount(); }); };
  // The end of the fight has to free the lock and leave both clients with one key; the two clients
  // get this news over the poor link, hence the wait.
  ASSERT_TRUE(f.RunUntil([&] { return !blocked(0) && !blocked(1) && keys(0) == 1 && keys(1) == 1; }, 3.0));
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(f.In(i, [] { return GameManager::Get().IsInBattle(); }));
    for (const std::string& error : errors[i]) EXPECT_EQ(error.find("Mob instantiate"), std::string::npos) << error;
  }
}


// A window takes its presses once it has appeared.
constexpr double kWindowAppears = 0.3;

// Client i's copy of the object made from that template, or none.
template <class T>
T* FindMade(testing_support::NetFixture& f, int i, const std::string& templateName) {
  // The object's name only has to begin with the template's, and the type narrows the search as
  // well. "Trader" therefore does not match an object named "PotionTrader", which is found only
  // under its own name.
  return f.In(i, [&] {
    for (T* made : engine::FindObjectsOfType<T>()) {
      if (made->gameObject().name().starts_with(templateName)) return made;
    }
    return static_cast<T*>(nullptr);
  });
}

TEST_F(LevelFlow, TheClearedEndRoomsBossChestOpensOnceOnEachPlayersScreenForTheirOwnGold) {
  ClearEndRoom();
  const auto chest = [&](int i) { return FindMade<dungeon::ChestController>(f, i, "BossChest"); };
  ASSERT_TRUE(f.RunUntil([&] { return chest(0) && chest(1); }));
  EXPECT_EQ(f.In(1, [&] { return chest(1)->chestType(); }), dungeon::ChestController::ChestType::bossChest);
  const auto gold = [&](int i) { return f.In(i, [] { return GameManager::Get().GetCurrentPlayer()->GetComponent<shop::GoldController>()->goldval(); }); };
  // Off the exit portal first, whose zone would let go of the hero as the chest's takes it.
  const engine::Vector3 chestAt = f.In(0, [&] { return chest(0)->transform().position(); });
  const engine::Vector3 portalAt = f.In(0, [&] { return EndRoom()->levelEndPoint()->transform().position(); });
  // Steps past the chest, away from the portal, by half the distance between them. With the portal
  // at x = 0 and the chest at x = 4 the hero goes to 6, then back to 4, so it has left the
  // portal's zone before it enters the chest's.
  MoveHero(0, chestAt + (chestAt - portalAt) * 0.5f);
  f.world.RunFor(0.2);
  MoveHero(0, chestAt);
  f.world.RunFor(0.2);
  Press(0);
  // Read after the first tap and kept, because the amount is drawn from a range of 40 to 80; the
  // second tap is then compared with the drawn value itself.
  const int taken = gold(0);
  EXPECT_GE(taken, 40);
  EXPECT_LE(taken, 80);
  EXPECT_TRUE(f.In(0, [&] { return chest(0)->isOpened(); }));
  Press(0);
  EXPECT_EQ(gold(0), taken) << "a chest gives once";
  EXPECT_FALSE(f.In(1, [&] { return chest(1)->isOpened(); })) << "the other player's chest stays shut";
  EXPECT_EQ(gold(1), 0);
  MoveHero(1, f.In(1, [&] { return chest(1)->transform().position(); }));
  f.world.RunFor(0.2);
  // Client 1 opens its own copy later and gets its own gold, which shows that client 0's opening
  // did not use the chest up for others.
  Press(1);
  EXPECT_GE(gold(1), 40);
}

TEST_F(LevelFlow, AClearedVendorRoomBringsItsTraderAndTheChestRoomItsChestForBoth) {
  const auto room = [&](RoomPlacer::RoomType kind) {
    return f.In(0, [&] {
      for (RoomPlacer* placer : engine::FindObjectsOfType<RoomPlacer>()) {
        if (placer->CurRoomType() == kind) return placer;
      }
      return static_cast<RoomPlacer*>(nullptr);
    });
  };
  RoomPlacer* vendorRoom = room(RoomPlacer::RoomType::vendor);
  RoomPlacer* chestRoom = room(RoomPlacer::RoomType::chest);
  ASSERT_TRUE(vendorRoom && chestRoom) << "the first level has a vendor room and a chest room";
  EXPECT_FALSE(FindMade<dungeon::TraderController>(f, 1, "Trader")) << "no trader before its room is cleared";
  // Finishes the room on the master without a fight. The trader has to appear in both scenes, and
  // client 1's copy must already have its list of goods.
  f.In(0, [&] { vendorRoom->ForceFinishRoom(); });
  ASSERT_TRUE(f.RunUntil([&] {
    return FindMade<dungeon::TraderController>(f, 0, "Trader") && FindMade<dungeon::TraderController>(f, 1, "Trader");
  }, 5.0));
  EXPECT_TRUE(f.In(1, [&] { return FindMade<dungeon::TraderController>(f, 1, "Trader")->listGenerated(); }));
  const engine::Vector3 vendorAt = f.In(0, [&] { return vendorRoom->GetCenterOfRoom(); });
  const engine::Vector3 traderAt = f.In(1, [&] { return FindMade<dungeon::TraderController>(f, 1, "Trader")->transform().position(); });
  // Heights are set to 0 on both sides, so only the distance on the floor counts; the trader has
  // to stand within 1 unit of the room's centre.
  EXPECT_LT(glm::distance(engine::Vector3(vendorAt.x, 0, vendorAt.z), engine::Vector3(traderAt.x, 0, traderAt.z)), 1.0f);

  // Unlike the vendor's room, the chest room is simply entered by the master's hero, and that has
  // to be enough to bring the chest.
  MoveHero(0, f.In(0, [&] { return chestRoom->transform().position(); }));
  const auto chest = [&](int i) {
    return f.In(i, [] {
      // The room's draw may be the level's frozen chest.
      for (dungeon::ChestController* made : engine::FindObjectsOfType<dungeon::ChestController>()) {
        if (made->chestType() != dungeon::ChestController::ChestType::bossChest) return made;
      }
      return static_cast<dungeon::ChestController*>(nullptr);
    });
  };
  ASSERT_TRUE(f.RunUntil([&] { return chest(0) && chest(1); }, 5.0));
  EXPECT_EQ(f.In(0, [&] { return chest(0)->roomId(); }), f.In(0, [&] { return chestRoom->cellId(); }));
}

// A fight room made a random-vendor room that always keeps its kind: cleared, it brings its
// wandering trader to its centre for both players.
TEST_F(LevelFlow, AClearedRandomVendorRoomBringsItsWanderingTraderForBoth) {
  static core::LevelDefinition level;  // the room keeps a pointer to it
  RoomPlacer* room = f.In(0, [&] {
    // Starts from the first level's definition and changes two things: a single possible trader
    // and an appearance chance of 1, so neither the kind of room nor the trader depends on luck.
    // Init then turns an ordinary fight room into the random-vendor room.
    level = dungeon::DungeonScene::CurrentLevelMap().levelDefinitions.front();
    level.randomVendors = {"WanderingHealer"};
    level.randomVendorAppearChance = 1.0f;
    for (RoomPlacer* placer : engine::FindObjectsOfType<RoomPlacer>()) {
      if (placer->CurRoomType() == RoomPlacer::RoomType::fight && !placer->isEndRoom() && placer->Cell()) {
        placer->Init(level, *placer->Cell(), RoomPlacer::RoomType::randomVendor);
        return placer;
      }
    }
    return static_cast<RoomPlacer*>(nullptr);
  });
  ASSERT_TRUE(room) << "the first level has a fight room";
  ASSERT_EQ(f.In(0, [&] { return room->CurRoomType(); }), RoomPlacer::RoomType::randomVendor);
  const auto vendor = [&](int i) { return FindMade<dungeon::RandomVendorController>(f, i, "WanderingHealer"); };
  EXPECT_FALSE(vendor(1)) << "no trader before its room is cleared";
  f.In(0, [&] { room->ForceFinishRoom(); });
  ASSERT_TRUE(f.RunUntil([&] { return vendor(0) && vendor(1); }, 5.0));
  const engine::Vector3 centre = f.In(0, [&] { return room->GetCenterOfRoom(); });
  const engine::Vector3 at = f.In(1, [&] { return vendor(1)->transform().position(); });
  EXPECT_LT(glm::distance(engine::Vector3(centre.x, 0, centre.z), engine::Vector3(at.x, 0, at.z)), 1.0f);
  // Finishing the same room again must not bring a second trader. The wait is longer than the
  // fight's end delay, so a late one would be there by the time the traders are counted.
  f.In(0, [&] { room->ForceFinishRoom(); });
  f.world.RunFor(3.0);  // past the fight's end delay
  EXPECT_EQ(f.In(1, [] { return engine::FindObjectsOfType<dungeon::RandomVendorController>().size(); }), 1u) << "once";
}

TEST_F(LevelFlow, AWellHealsEachPlayersHeroOnceAndEmptiesOnlyOnThatPlayersScreen) {
  const engine::Vector3 at = CreateBesideHero("HealWell");
  const auto well = [&](int i) { return FindMade<run::WellController>(f, i, "HealWell"); };
  ASSERT_TRUE(f.RunUntil([&] { return well(0) && well(1); }));
  int drinks = 0;
  f.In(0, [&] {
    core::GlobalEventManager::Get().GetEvent<core::WellUseEvent>().Subscribe(
        core::EventHandler<core::Untyped>::Bind(&drinks, [n = &drinks] { ++*n; }));
  });
  const auto health = [&](int i) { return f.In(i, [] { return player::Health::GetHealth(GameManager::Get().GetCurrentPlayer())->health(); }); };
  f.In(0, [] {
    engine::GameObject* hero = GameManager::Get().GetCurrentPlayer();
    // The additional 100 points of maximum health leave room for the healing, so the well's effect
    // is visible from a health of 10.
    hero->GetComponent<player::PlayerParams>()->maxHp.AddAdditiveValue(100.0f);
    hero->GetComponent<player::PlayerHealth>()->SetHealth(10);
  });
  MoveHero(0, at);
  f.world.RunFor(0.2);
  Press(0);
  const int healed = health(0);
  EXPECT_GT(healed, 10);
  EXPECT_EQ(drinks, 1);
  EXPECT_TRUE(f.In(0, [&] { return well(0)->isEmpty(); }));
  // Back to 10 before the second tap: a hero still healed could hide a second drink, while an
  // exact 10 afterwards rules it out. The event count staying at 1 says the same of the notice.
  f.In(0, [] { GameManager::Get().GetCurrentPlayer()->GetComponent<player::PlayerHealth>()->SetHealth(10); });
  Press(0);
  EXPECT_EQ(health(0), 10) << "one drink per player";
  EXPECT_EQ(drinks, 1);
  EXPECT_FALSE(f.In(1, [&] { return well(1)->isUsed() || well(1)->isEmpty(); })) << "still full for the other player";
}

TEST_F(LevelFlow, EachPlayerTradesFromTheirOwnListAndPaysWithTheirOwnGold) {
  const engine::Vector3 at = CreateBesideHero("PotionTrader");
  const auto trader = [&](int i) { return FindMade<dungeon::TraderController>(f, i, "PotionTrader"); };
  ASSERT_TRUE(f.RunUntil([&] { return trader(0) && trader(1); }));
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(f.In(i, [&] { return trader(i)->listGenerated() && !trader(i)->products().empty(); }));
    // Both players get the same round sum, so the buyer's 1000 - price and the other's untouched
    // 1000 can be read directly.
    f.In(i, [] { GameManager::Get().GetCurrentPlayer()->GetComponent<shop::GoldController>()->set_goldval(1000); });
  }
  const auto window = [&](int i) { return f.In(i, [] { return dungeon::TraderPanelController::Get(); }); };
  MoveHero(0, at);
  f.world.RunFor(0.2);
  Press(0);
  ASSERT_TRUE(f.In(0, [&] { return window(0)->isShopActive() && window(0)->curentTrader() == trader(0); }));
  EXPECT_FALSE(f.In(1, [&] { return window(1)->isShopActive(); }));
  f.world.RunFor(kWindowAppears);

  // The entry belongs to client 0's copy of the trader. Client 1's copy has a list of its own, in
  // which nothing may be marked as bought.
  dungeon::ProductInfoController* entry = f.In(0, [&] { return trader(0)->shopProductList().front().get(); });
  const int price = f.In(0, [&] { return entry->price; });
  EXPECT_TRUE(f.In(0, [&] { return entry->gameObject().activeInHierarchy(); }));
  f.In(0, [&] { entry->purchaseButton->Press(); });
  f.world.RunFor(testing_support::kButtonPress);
  EXPECT_TRUE(f.In(0, [&] { return entry->wasBuy; }));
  EXPECT_EQ(f.In(0, [] { return GameManager::Get().GetCurrentPlayer()->GetComponent<shop::GoldController>()->goldval(); }), 1000 - price);
  EXPECT_EQ(f.In(1, [] { return GameManager::Get().GetCurrentPlayer()->GetComponent<shop::GoldController>()->goldval(); }), 1000);
  EXPECT_FALSE(f.In(1, [&] {
    return std::any_of(trader(1)->shopProductList().begin(), trader(1)->shopProductList().end(),
                       [](const engine::Ref<dungeon::ProductInfoController>& own) { return own->wasBuy; });
  }));

  // Walking off closes the shop once its close animation has played.
  MoveHero(0, at + engine::Vector3(8.0f, 0.0f, 0.0f));
  f.world.RunFor(0.3);
  EXPECT_TRUE(f.In(0, [&] { return window(0)->isShopActive(); }));
  f.world.RunFor(dungeon::TraderPanelController::kHideTime);
  EXPECT_FALSE(f.In(0, [&] { return window(0)->isShopActive() || window(0)->curentTrader(); }));
}

// A trader of the test's own stock, built for client 0's hero.
class TraderStock : public LevelFlow {
 protected:
  struct Entry {
    std::string product;  // a product of data/traders
    int price = 0;
    core::VendorProductType type = core::VendorProductType::others;
  };
  // Fills the fixture's stock and lets a new trader draw from it, so the stock must outlive the
  // trader that points to it. The sorting flag is set before InitInteract, which makes the list;
  // callers read products() right after this returns. A chance of 1 for each product keeps luck
  // out of the draw.
  dungeon::TraderController& MakeTrader(const std::vector<Entry>& entries, int maxProducts, bool sortByName = false) {
    stock.name = "TestStock";
    stock.maxProducts = maxProducts;
    stock.productList.clear();
    for (const Entry& entry : entries) {
      core::ProductChance chance;
      chance.productType = entry.type;
      chance.definition = core::Traders::Get().FindProduct(entry.product);
      chance.price = entry.price;
      chance.chance = 1.0f;
      stock.productList.push_back(chance);
    }
    return *f.In(0, [&] {
      auto& trader = engine::GameObject::Create("TestTrader").AddComponent<dungeon::TraderController>();
      trader.Setup({}, &stock, "tkTraderName");
      trader.set_isSortingByName(sortByName);
      trader.InitInteract();
      return &trader;
    });
  }
  // Fetched anew on each call, because the hero object changes with the scene. It may be called
  // only while client 0 has a hero.
  player::PlayerPerks& Perks() { return *f.In(0, [] { return GameManager::Get().GetCurrentPlayer()->GetComponent<player::PlayerPerks>(); }); }
  shop::GoldController& Gold() { return *f.In(0, [] { return GameManager::Get().GetCurrentPlayer()->GetComponent<shop::GoldController>(); }); }

  core::VendorDefinition stock;
};

TEST_F(TraderStock, TheListDrawsEachProductOnceCutsPricesAndKeepsHostageGoodsBack) {
  struct Case {
    const char* what;
    std::vector<Entry> entries;
    int maxProducts;
    float priceCut;  // 0: the hero has no price perk
    bool sortByName;
    std::vector<std::pair<std::string, int>> expected;
  };
  // The price example: 30 with a cut of 0.25 gives a reduction of 7.5, cut down to 7, so the price
  // is 23 and not 22. A single product does not fill three positions by repetition, the sorted
  // case is given in the other order on purpose, and the hostage's item leaves an empty list.
  const std::vector<Case> cases{
      {"one product for three positions is offered once", {{"ProductHeal", 30}}, 3, 0.0f, false, {{"tkProductHeal", 30}}},
      {"the price cut is truncated", {{"ProductHeal", 30}}, 1, 0.25f, false, {{"tkProductHeal", 23}}},
      {"sorted by the shown name", {{"ProductMana", 50}, {"ProductHeal", 60}}, 2, 0.0f, true,
       {{"tkProductHeal", 60}, {"tkProductMana", 50}}},
      {"an item of a captive hostage is not sold", {{"ProductRage", 180, core::VendorProductType::randomItem}}, 1, 0.0f,
       false, {}},
  };
  for (const Case& c : cases) {
    f.In(0, [&] {
      // The same hero serves all the cases, so the last case's perk is removed before the next one
      // may set its own.
      Perks().RemovePerk(player::PerkType::trader_cost_reduse);
      if (c.priceCut > 0.0f) Perks().AddPerk(player::PerkType::trader_cost_reduse, c.priceCut, true);
    });
    dungeon::TraderController& trader = MakeTrader(c.entries, c.maxProducts, c.sortByName);
    std::vector<std::pair<std::string, int>> offered;
    f.In(0, [&] {
      for (const core::ProductChance& product : trader.products()) offered.emplace_back(product.definition->GetProductNameTk(), product.price);
    });
    EXPECT_EQ(offered, c.expected) << c.what;
    EXPECT_EQ(f.In(0, [&] { return trader.shopProductList().size(); }), c.expected.size()) << c.what << ": one window entry each";
  }
}

TEST_F(TraderStock, APurchaseIsPaidOrHypnotisedAndATooDearOneGrantsNothing) {
  struct Case {
    const char* what;
    int gold;
    float hypnosis;  // the free-product perk's value; below 0: none
    bool granted;
    int goldAfter;
    bool openAfter;
  };
  // Hypnosis below 0 stands for no perk, since 0 is a real value that makes the attempt fail.
  // Paying 10 from 25 leaves 15 and the shop open; the failed attempt keeps all 25 and closes the
  // shop; the successful one grants the product, keeps the 25 and closes it too.
  const std::vector<Case> cases{
      {"9 gold for a 10-gold product", 9, -1.0f, false, 9, true},
      {"paid", 25, -1.0f, true, 15, true},
      {"a hypnosis that cannot succeed", 25, 0.0f, false, 25, false},
      {"a hypnosis that cannot fail", 25, 1.0f, true, 25, false},
  };
  int bought = 0;
  int shopUses = 0;  // the normal look's open and close notices
  f.In(0, [&] {
    auto& bus = core::GlobalEventManager::Get();
    bus.GetEvent<core::BuyItemEvent>().Subscribe(core::EventHandler<core::Untyped>::Bind(&bought, [n = &bought] { ++*n; }));
    bus.GetEvent<core::UseShopEvent>().Subscribe(
        core::EventHandler<core::UseShopEventArgs*>::Bind(&shopUses, [n = &shopUses] { ++*n; }));
  });
  for (const Case& c : cases) {
    bought = 0;
    shopUses = 0;
    f.In(0, [&] {
      Perks().RemovePerk(player::PerkType::free_product);
      if (c.hypnosis >= 0.0f) Perks().AddPerk(player::PerkType::free_product, c.hypnosis, true);
      Gold().set_goldval(c.gold);
    });
    dungeon::TraderController& trader = MakeTrader({{"ProductMana", 10}}, 1);
    dungeon::TraderPanelController* window = f.In(0, [] { return dungeon::TraderPanelController::Get(); });
    f.In(0, [&] { trader.CanTrade(); });
    ASSERT_TRUE(f.In(0, [&] { return window->isShopActive(); })) << c.what;
    EXPECT_EQ(f.In(0, [&] { return window->isHypnose(); }), c.hypnosis >= 0.0f) << c.what;
    // UseShopEvent comes once when the shop opens in its normal look and not at all in the
    // hypnosis look, so the count at this point is 1 or 0.
    EXPECT_EQ(shopUses, c.hypnosis >= 0.0f ? 0 : 1) << c.what << ": only the normal look tells of its use";
    f.world.RunFor(kWindowAppears);
    dungeon::ProductInfoController* entry = f.In(0, [&] { return trader.shopProductList().front().get(); });
    f.In(0, [&] { entry->purchaseButton->Press(); });
    f.world.RunFor(testing_support::kButtonPress);
    EXPECT_EQ(f.In(0, [&] { return entry->wasBuy; }), c.granted) << c.what;
    EXPECT_EQ(bought, c.granted ? 1 : 0) << c.what;
    EXPECT_EQ(f.In(0, [&] { return Gold().goldval(); }), c.goldAfter) << c.what;
    EXPECT_FALSE(f.In(0, [&] { return trader.IsHypnose(); })) << c.what << ": a hypnosis is tried once";
    f.world.RunFor(dungeon::TraderPanelController::kHideTime + 0.1);
    EXPECT_EQ(f.In(0, [&] { return window->isShopActive(); }), c.openAfter) << c.what;
    if (c.granted && c.hypnosis < 0.0f) {
      // Tried only for the paid case, where the shop is still open. Of the 15 gold left another 10
      // could be paid, so an unchanged 15 proves that the entry itself refuses a second sale.
      f.In(0, [&] { entry->purchaseButton->Press(); });
      f.world.RunFor(testing_support::kButtonPress);
      EXPECT_EQ(f.In(0, [&] { return Gold().goldval(); }), c.goldAfter) << c.what << ": a bought entry sells once";
    }
    f.In(0, [&] {
      // The window is closed and given its full closing time before the next case, which has to
      // start from a closed shop and a trader of its own.
      window->HideTraderPanel();
      engine::Destroy(trader.gameObject());
    });
    f.world.RunFor(dungeon::TraderPanelController::kHideTime + 0.1);
  }
}

// The thief's tool at a chance of 0.3 in client 0's inventory, and traders of the test's own stock
// with their theft zone beside client 0's hero.
class TraderTheft : public TraderStock {
 protected:
  TraderTheft() {
    tool.name = "TestThiefTool";
    tool.stealChance = 0.3f;
  }
  void SetUp() override {
    // The base SetUp comes first because the parts below are added to the hero, who exists only
    // once the level is loaded. Parts already there are kept.
    TraderStock::SetUp();
    f.In(0, [&] {
      ui::PadActions::Register();
      if (!ui::GamepadWindowManager::Get()) engine::GameObject::Create("GamepadWindowManager").AddComponent<ui::GamepadWindowManager>();
      engine::GameObject& hero = *GameManager::Get().GetCurrentPlayer();
      if (!hero.GetComponent<items::ItemController>()) hero.AddComponent<items::ItemController>();
      core::GlobalEventManager::Get().GetEvent<core::TryStealEvent>().Subscribe(
          core::EventHandler<bool>::Bind(&steals, [n = &steals](const bool& success) { n->push_back(success); }));
    });
  }
  engine::Vector3 HeroAt() { return f.In(0, [] { return GameManager::Get().GetCurrentPlayer()->transform().position(); }); }
  items::ItemController& Owner() {
    return *f.In(0, [] { return GameManager::Get().GetCurrentPlayer()->GetComponent<items::ItemController>(); });
  }
  dungeon::TraderPanelController& Window() { return *f.In(0, [] { return dungeon::TraderPanelController::Get(); }); }
  // A trader with its theft zone, offset from the hero.
  dungeon::TraderController& MakeTraderAt(const std::vector<Entry>& entries, engine::Vector3 offset) {
    dungeon::TraderController& trader = MakeTrader(entries, static_cast<int>(entries.size()));
    const engine::Vector3 at = HeroAt() + offset;
    f.In(0, [&] {
      trader.transform().set_position(at);
      engine::GameObject& zone = engine::GameObject::Create("StealZone", &trader.transform());
      zone.set_layer(engine::PhysicsLayers::Triggers);
      auto& volume = zone.AddComponent<engine::SphereCollider>();
      volume.set_radius(3.0f);
      volume.set_isTrigger(true);
      zone.AddComponent<dungeon::StealFromTraderController>();
    });
    f.world.RunFor(0.2);
    return trader;
  }
  // The shipped tool's slot item, worked by the test's tool.
  std::shared_ptr<core::InventoryItem> GiveTool() {
    return f.In(0, [&] {
      const auto& assets = core::InventoryItems::Get().inventoryItems;
      const auto asset = std::find_if(assets.begin(), assets.end(), [](const core::InventoryItem& item) { return item.name == "ThiefToolItem"; });
      // Works on a copy, since using the tool up changes the item and must not touch the shared
      // catalogue entry. The inventory and the hero's ItemController get the same shared object,
      // and the tests later recognise it by its address.
      auto copy = std::make_shared<core::InventoryItem>(*asset);
      items::InventoryController::Get()->AddItem(copy);
      Owner().AddItem(tool, copy);
      return copy;
    });
  }
  // The tool's slot while it holds it; -1 once emptied.
  int Slot(const core::InventoryItem& item) {
    // A slot counts only if it holds this very object and the object still has its effect. A
    // used-up tool therefore gives -1 even if the emptied object stays in its slot.
    return f.In(0, [&] {
      const auto& slots = items::InventoryController::Get()->GetSlotItems();
      for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].get() == &item && item.gameEffect) return static_cast<int>(i);
      }
      return -1;
    });
  }
  // Uses the tool from its slot, as a tap on it does.
  void UseTool(const core::InventoryItem& item) {
    const int slot = Slot(item);
    ASSERT_GE(slot, 0);
    f.In(0, [&] { items::InventoryController::Get()->UseSlot(slot); });
    f.world.RunFor(0.1);
  }
  std::string Hint() {
    return f.In(0, [] {
      const engine::Transform* text = engine::Singleton<hud::HUDManager>::Get()->transform().Find("SafeArea/HintPanel/Text");
      return text ? text->gameObject().GetComponent<engine::Text>()->text() : std::string();
    });
  }
  // The shared stream's next value() is the least it can give at or above v.
  static void NextDraw(float v) {
    // Works backwards from the wanted result k, counting on a generator step that yields w ^ (w >>
    // 19) when the first state word is 0. For v = 0.5 the cast gives 4194303, whose quotient is
    // just below 0.5, so k becomes 4194304. k >> 19 is 8, the stored word is 4194312, and the step
    // turns it back into 4194304. One xor undoes the other because k is shorter than 38 bits.
    auto k = static_cast<std::uint32_t>(v * 8388607.0f);
    while (static_cast<float>(k) / 8388607.0f < v) ++k;
    engine::Random::set_state({0u, 1u, 1u, k ^ (k >> 19)});
  }
  void CloseShop() {
    f.In(0, [&] { Window().HideTraderPanel(); });
    f.world.RunFor(dungeon::TraderPanelController::kHideTime + 0.1);
  }

  items::StealFromTraderItemDescription tool;
  std::vector<bool> steals;
};

TEST_F(TraderTheft, ATheftBelowTheChanceTakesTheProductFreeAndEitherWayUsesUpTheToolAndClosesTheShop) {
  struct Case {
    const char* what;
    float draw;
    bool hypnosis;  // a hypnosis attempt is pending at the trader
    bool stolen;
  };
  // The comparison is strict: with a chance of 0.3 a draw of 0.29 steals and a draw of 0.3 itself
  // does not. The third case adds a pending hypnosis with a value of 0, which could not have
  // granted the product, so the success must come from the theft.
  const Case cases[] = {
      {"a draw just below the chance", 0.29f, false, true},
      {"a draw at the chance", 0.3f, false, false},
      {"a theft while a hypnosis is pending", 0.29f, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    steals.clear();
    f.In(0, [&] {
      Perks().RemovePerk(player::PerkType::free_product);
      if (c.hypnosis) Perks().AddPerk(player::PerkType::free_product, 0.0f, true);
      // With an empty purse the 10-gold product cannot have been bought, so a granted entry can
      // only be a stolen one.
      Gold().set_goldval(0);
    });
    dungeon::TraderController& trader = MakeTraderAt({{"ProductMana", 10}}, engine::Vector3(1.0f, 0, 0));
    ASSERT_EQ(f.In(0, [&] { return trader.IsHypnose(); }), c.hypnosis);
    const std::shared_ptr<core::InventoryItem> item = GiveTool();
    UseTool(*item);
    dungeon::TraderPanelController& window = Window();
    ASSERT_TRUE(f.In(0, [&] { return window.isShopActive() && window.IsStealing() && window.curentTrader() == &trader; }));
    EXPECT_FALSE(f.In(0, [&] { return window.isHypnose(); })) << "the theft look, not the hypnosis one";
    f.world.RunFor(kWindowAppears);
    dungeon::ProductInfoController* entry = f.In(0, [&] { return trader.shopProductList().front().get(); });
    EXPECT_EQ(f.In(0, [&] { return entry->priceText->text(); }), "") << "a theft shows no price";

    // The random state is set and the purchase made within the same call, with no simulated time
    // between, so that no other part can take the prepared draw. ButtonPressed is called directly,
    // as a press through the button acts only after its press time.
    f.In(0, [&] {
      NextDraw(c.draw);
      entry->purchaseController->ButtonPressed();
    });
    EXPECT_EQ(f.In(0, [&] { return entry->wasBuy; }), c.stolen);
    EXPECT_EQ(f.In(0, [&] { return Gold().goldval(); }), 0) << "nothing is paid";
    EXPECT_EQ(steals, std::vector<bool>{c.stolen}) << "TryStealEvent tells the outcome";
    EXPECT_EQ(Hint(), f.In(0, [&] { return engine::Localization::Translate(c.stolen ? "tkStealingSuccess" : "tkStealingFailure"); }));
    f.world.RunFor(dungeon::TraderPanelController::kHideTime + 0.1);
    EXPECT_EQ(Slot(*item), -1) << "the tool is used up";
    EXPECT_EQ(f.In(0, [&] { return Owner().GetDynamicItem(*item); }), nullptr);
    EXPECT_FALSE(f.In(0, [&] { return window.isShopActive() || window.IsStealing() || window.isHypnose(); }));
    EXPECT_EQ(f.In(0, [&] { return window.StealFromTraderItemController(); }), nullptr) << "the tool is forgotten";
    EXPECT_EQ(f.In(0, [&] { return trader.IsHypnose(); }), c.hypnosis) << "a theft leaves a hypnosis pending";
    f.In(0, [&] { engine::Destroy(trader.gameObject()); });
    f.world.RunFor(0.1);
  }
}

TEST_F(TraderTheft, TheToolOnlyHintsAwayFromATraderAndInTheHubAndStaysInItsSlot) {
  // Uses one tool in four situations: with no trader at all, with a trader out of reach, beside a
  // trader but closed without a try, and in the hub. None of them is an attempted theft.
  const std::shared_ptr<core::InventoryItem> item = GiveTool();
  const auto translated = [&](const char* term) { return f.In(0, [&] { return engine::Localization::Translate(term); }); };
  UseTool(*item);
  EXPECT_EQ(Hint(), translated("tkHintStealItem"));
  EXPECT_FALSE(f.In(0, [&] { return Window().isShopActive(); }));

  dungeon::TraderController& trader = MakeTraderAt({{"ProductMana", 10}}, engine::Vector3(1.0f, 0, 0));
  const engine::Vector3 at = HeroAt();
  // 10 units away is well outside the zone's radius of 3. Going back to the same place makes the
  // trader reachable again, so it is the distance that decided.
  MoveHero(0, at + engine::Vector3(10.0f, 0, 0));
  f.world.RunFor(0.2);
  UseTool(*item);
  EXPECT_FALSE(f.In(0, [&] { return Window().isShopActive(); })) << "out of the zone the trader is out of reach";
  MoveHero(0, at);
  f.world.RunFor(0.2);
  UseTool(*item);
  EXPECT_TRUE(f.In(0, [&] { return Window().IsStealing() && Window().curentTrader() == &trader; }));
  CloseShop();
  // The tool is lost by trying a theft, not by opening the theft window. The slot has to be 0 or
  // higher here, since the same item is used again in the hub.
  EXPECT_GE(Slot(*item), 0) << "closing the shop without a try keeps the tool";

  for (int i = 0; i < 2; ++i) f.In(i, [] { engine::SceneManager::Get().LoadScene(kHubScene); });
  ASSERT_TRUE(f.RunUntil([&] {
    return Scene(0) == kHubScene && f.In(0, [] { return GameManager::Get().GetCurrentPlayer() && engine::Singleton<hud::HUDManager>::Get(); });
  }, 10.0));
  // The hub's hero is a new one: it gets its own tool.
  f.In(0, [&] {
    engine::GameObject& hero = *GameManager::Get().GetCurrentPlayer();
    auto* owner = hero.GetComponent<items::ItemController>();
    if (!owner) owner = &hero.AddComponent<items::ItemController>();
    // Worked through the hero's ItemController directly, without an inventory slot. The hub may
    // have no trader window, so the check below accepts its absence as a closed shop.
    owner->AddItem(tool, item);
    owner->UseItem(*item);
  });
  EXPECT_EQ(Hint(), translated("tkCantStealHere"));
  EXPECT_FALSE(f.In(0, [] {
    const dungeon::TraderPanelController* window = dungeon::TraderPanelController::Get();
    return window && window->isShopActive();
  }));
}

TEST_F(TraderTheft, TheTheftLookShowsTheNearerTraderAloneWithoutTitleOrGold) {
  // Distances from the hero are 1 for near, 2 for far and again 1 for level, in different
  // directions. The pair with equal distances is there for the tie, in which the shown trader has
  // to stay.
  dungeon::TraderController& near = MakeTraderAt({{"ProductMana", 10}}, engine::Vector3(1.0f, 0, 0));
  dungeon::TraderController& far = MakeTraderAt({{"ProductHeal", 10}}, engine::Vector3(-2.0f, 0, 0));
  dungeon::TraderController& level = MakeTraderAt({{"ProductBigHeal", 10}}, engine::Vector3(0, 0, 1.0f));
  GiveTool();
  // Fetched after GiveTool, as the hero has this part because of the tool that was added.
  items::StealFromTraderItemController* thief = f.In(0, [] {
    return GameManager::Get().GetCurrentPlayer()->GetComponent<items::StealFromTraderItemController>();
  });
  ASSERT_NE(thief, nullptr);
  int shopUses = 0;
  std::vector<bool> shopActive;
  f.In(0, [&] {
    auto& bus = core::GlobalEventManager::Get();
    bus.GetEvent<core::UseShopEvent>().Subscribe(core::EventHandler<core::UseShopEventArgs*>::Bind(&shopUses, [n = &shopUses] { ++*n; }));
    bus.GetEvent<core::ShopActiveEvent>().Subscribe(
        core::EventHandler<bool>::Bind(&shopActive, [v = &shopActive](const bool& open) { v->push_back(open); }));
  });
  struct Case {
    const char* what;
    dungeon::TraderController* shown;  // the window's trader before the theft opens it
    dungeon::TraderController* given;
    dungeon::TraderController* expected;
  };
  const Case cases[] = {
      {"a nearer trader replaces the shown one", &far, &near, &near},
      {"a farther one does not", &near, &far, &near},
      {"one as near does not", &near, &level, &near},
  };
  dungeon::TraderPanelController& window = Window();
  const auto alpha = [&](const char* path) {
    return f.In(0, [&] { return window.transform().Find(path)->gameObject().GetComponent<engine::CanvasGroup>()->alpha(); });
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shopUses = 0;
    shopActive.clear();
    // SetTrader makes one trader the shown one, and the theft is then opened for another, so the
    // window has to decide between them.
    f.In(0, [&] {
      window.SetTrader(*c.shown);
      window.ShowStealingPanel(*thief, *c.given);
    });
    EXPECT_EQ(f.In(0, [&] { return window.curentTrader(); }), c.expected);
    EXPECT_TRUE(f.In(0, [&] {
      const auto& entries = c.expected->shopProductList();
      return std::all_of(entries.begin(), entries.end(), [](const auto& entry) { return entry->gameObject().activeSelf(); });
    }));
    EXPECT_EQ(alpha("Window/Frame/TheftText"), 1.0f);
    EXPECT_EQ(alpha("Window/Frame/HypnoseText"), 0.0f);
    EXPECT_EQ(alpha("Window/Frame/Title"), 0.0f);
    EXPECT_EQ(alpha("Window/Frame/GoldPanel"), 0.0f);
    CloseShop();
    // One opening and one closing, in that order, even when the window changed its trader on the
    // way.
    EXPECT_EQ(shopActive, (std::vector<bool>{true, false}));
    EXPECT_EQ(shopUses, 0) << "only the normal look tells of the shop's use";
    EXPECT_EQ(alpha("Window/Frame/TheftText"), 0.0f);
    EXPECT_FALSE(f.In(0, [&] { return window.IsStealing() || window.curentTrader(); }));
  }
  // The nearness check runs on every trade press and theft: it allocates nothing.
  f.In(0, [&] {
    // The counter covers just the two comparisons: the trader is set before it starts, the results
    // go into plain variables, and the count is checked before the results are. A trader compared
    // with itself is not nearer.
    window.SetTrader(far);
    const CountedAllocations counted;
    const bool nearer = window.IsNearer(near);
    const bool farther = window.IsNearer(far);
    EXPECT_EQ(counted.count(), 0u);
    EXPECT_TRUE(nearer);
    EXPECT_FALSE(farther);
  });
}

TEST_F(TraderTheft, ThePadWalksTheShownEntriesWrapsAndBuysUnlessTheGameMenuHasIt) {
  dungeon::TraderController& trader =
      MakeTraderAt({{"ProductHeal", 10}, {"ProductMana", 10}, {"ProductBigHeal", 10}}, engine::Vector3(1.0f, 0, 0));
  f.In(0, [&] {
    engine::InputState::Get().SetGamepadConnected(true);
    Gold().set_goldval(100);
    trader.CanTrade();
  });
  f.world.RunFor(kWindowAppears);
  const auto entry = [&](int i) { return f.In(0, [&] { return trader.shopProductList()[static_cast<std::size_t>(i)].get(); }); };
  // Lists which selection frames are visible, taking an alpha above 0.5 as lit. Comparing whole
  // lists also catches two entries lit at once.
  const auto lit = [&] {
    std::vector<int> frames;
    for (int i = 0; i < 3; ++i) {
      if (f.In(0, [&] { return entry(i)->transform().Find("SelectFrame")->gameObject().GetComponent<engine::CanvasGroup>()->alpha(); }) > 0.5f) {
        frames.push_back(i);
      }
    }
    return frames;
  };
  // A short press of a pad button, 0.05 s down and 0.05 s after it, so that the pad's handler sees
  // both the press and the release before the next step.
  const auto tap = [&](engine::GamepadButton button) {
    f.In(0, [&] { engine::InputState::Get().SetGamepadButton(button, true); });
    f.world.RunFor(0.05);
    f.In(0, [&] { engine::InputState::Get().SetGamepadButton(button, false); });
    f.world.RunFor(0.05);
  };
  ui::JoystickSelectUIButtonController* pad = f.In(0, [&] { return Window().gamepadController(); });
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(f.In(0, [&] { return pad->buttonCount(); }), 3u);
  EXPECT_EQ(lit(), std::vector<int>{0}) << "the pad starts on the first entry";
  // Asks for index -1, which must come out as index 2 of the three entries. The first step down
  // then goes from 2 to 0 and the next to 1, so the wrap is covered in both directions.
  f.In(0, [&] {
    pad->SetCurrButton(-1);
    pad->SelectCurrentButton();
  });
  EXPECT_EQ(lit(), std::vector<int>{2}) << "before the first is the third";
  tap(engine::GamepadButton::DpadDown);
  EXPECT_EQ(lit(), std::vector<int>{0}) << "past the last is the first";
  tap(engine::GamepadButton::DpadDown);
  EXPECT_EQ(lit(), std::vector<int>{1});

  // While the game menu is active the same button must not buy. When it is closed again the
  // selection still stands on entry 1, and buying that takes 10 of the 100 gold.
  f.In(0, [] { core::GlobalEventManager::Get().GetEvent<core::GameMenuActiveEvent>().Publish(true); });
  tap(engine::GamepadButton::South);
  f.world.RunFor(testing_support::kButtonPress);
  EXPECT_FALSE(f.In(0, [&] { return entry(1)->wasBuy; })) << "the in-game menu has the pad";
  f.In(0, [] { core::GlobalEventManager::Get().GetEvent<core::GameMenuActiveEvent>().Publish(false); });
  tap(engine::GamepadButton::South);
  f.world.RunFor(testing_support::kButtonPress);
  EXPECT_TRUE(f.In(0, [&] { return entry(1)->wasBuy; }));
  EXPECT_EQ(f.In(0, [&] { return Gold().goldval(); }), 90);
  CloseShop();
  EXPECT_EQ(f.In(0, [&] { return pad->buttonCount(); }), 0u);
  EXPECT_EQ(lit(), std::vector<int>{}) << "a closed shop lights nothing";

  // The shop is opened again with the pad disconnected. Entry 0 was not bought before, so a
  // purchase made by the button would show there.
  f.In(0, [&] {
    engine::InputState::Get().SetGamepadConnected(false);
    trader.CanTrade();
  });
  f.world.RunFor(kWindowAppears);
  EXPECT_EQ(lit(), std::vector<int>{}) << "without a pad the shop takes none";
  tap(engine::GamepadButton::South);
  f.world.RunFor(testing_support::kButtonPress);
  EXPECT_FALSE(f.In(0, [&] { return entry(0)->wasBuy; }));
}

TEST_F(LevelFlow, TheMasterHidesAndShowsATradersModelOnBothScreensAndNoOtherPlayerCan) {
  CreateBesideHero("Trader");
  const auto trader = [&](int i) { return FindMade<dungeon::TraderController>(f, i, "Trader"); };
  ASSERT_TRUE(f.RunUntil([&] { return trader(0) && trader(1); }));
  const auto shown = [&](int i) { return f.In(i, [&] { return trader(i)->transform().Find("Model")->gameObject().activeSelf(); }); };
  f.In(0, [&] { trader(0)->DeactivateModel(); });
  ASSERT_TRUE(f.RunUntil([&] { return !shown(0) && !shown(1); }));
  // Client 1 is not the master, so its call must change neither screen, its own included, and
  // leaves an error line. The master's call afterwards shows that the model can still be brought
  // back.
  f.In(1, [&] { trader(1)->ActivateModel(); });
  f.world.RunFor(0.5);
  EXPECT_FALSE(shown(0) || shown(1)) << "only the master shows it";
  EXPECT_TRUE(Logged(1, "TraderController: only the master sends ActivateModelRPC"));
  f.In(0, [&] { trader(0)->ActivateModel(); });
  EXPECT_TRUE(f.RunUntil([&] { return shown(0) && shown(1); }));
}


// The game's scroll look comes with its run templates; a bare one does here, for a trader whose
// draw drops a scroll.
void RegisterScrollLook() {
  auto& templates = engine::TemplateRegistry::Get();
  // Returns early if the look is already registered, so it can be called for each trader that is
  // made.
  if (templates.Find(player::ScrollsController::kScrollTemplate)) return;
  templates.Register(player::ScrollsController::kScrollTemplate, [](engine::GameObject& go) {
    go.AddComponent<run::ScrollItem>().SetPickUp(&run::PickUp::AddTo(go, {}));
  });
}

// Pick-ups standing in client i's scene.
int Drops(testing_support::NetFixture& f, int i) {
  return f.In(i, [] { return static_cast<int>(engine::FindObjectsOfType<run::PickUp>().size()); });
}

TEST_F(LevelFlow, EachPlayerTradesWithTheWanderingTraderAtTheirOwnDoublingPriceForADropTakenASecondLater) {
  // Registered on client 0 alone, because the one who trades gets the drop and client 1 does not
  // trade here.
  f.In(0, [] { RegisterScrollLook(); });
  const engine::Vector3 at = CreateBesideHero("WanderingGoldsmith");
  const auto vendor = [&](int i) { return FindMade<dungeon::RandomVendorController>(f, i, "WanderingGoldsmith"); };
  ASSERT_TRUE(f.RunUntil([&] { return vendor(0) && vendor(1); }));
  const auto gold = [&](int i) {
    return f.In(i, [] { return GameManager::Get().GetCurrentPlayer()->GetComponent<shop::GoldController>()->goldval(); });
  };
  const auto cost = [&](int i) { return f.In(i, [&] { return vendor(i)->GetCurCost(); }); };
  for (int i = 0; i < 2; ++i) {
    f.In(i, [] { GameManager::Get().GetCurrentPlayer()->GetComponent<shop::GoldController>()->set_goldval(1000); });
  }
  const int first = f.In(0, [&] { return vendor(0)->definition()->cost; });
  ASSERT_GT(first, 0);
  EXPECT_EQ(cost(1), first);
  // The level may already have pick-ups lying about, so the drop is judged by the difference from
  // these counts.
  const int before[2] = {Drops(f, 0), Drops(f, 1)};

  MoveHero(0, at);
  f.world.RunFor(0.2);
  Press(0);
  EXPECT_EQ(gold(0), 1000 - first);
  EXPECT_TRUE(f.In(0, [&] {
    const auto tips = engine::FindObjectsOfType<hud::DamageUI>();
    return std::any_of(tips.begin(), tips.end(), [&](const hud::DamageUI* tip) {
      return tip->isShowing() && tip->text() == "-" + std::to_string(first);
    });
  })) << "the payment shows over the hero as -N";
  EXPECT_EQ(cost(0), 2 * first);
  EXPECT_EQ(gold(1), 1000) << "the other player pays nothing";
  EXPECT_EQ(cost(1), first) << "and keeps the first price";
  EXPECT_EQ(Drops(f, 0), before[0] + 1);
  EXPECT_EQ(Drops(f, 1), before[1]) << "the drop is the trader's own";
  // The tap took at most 0.2 s after the trade, so this look comes less than 0.7 s after the drop
  // fell and must still find it. With 0.6 s more the drop is over a second old, and the hero
  // standing on it has taken it.
  f.world.RunFor(0.5);
  EXPECT_EQ(Drops(f, 0), before[0] + 1) << "the hero stands on it, yet it is held for a second";
  f.world.RunFor(0.6);
  EXPECT_EQ(Drops(f, 0), before[0]) << "then the hero takes it";

  // The zone stays open: the next press trades at the doubled price.
  const int held = gold(0);
  Press(0);
  EXPECT_EQ(held - gold(0), 2 * first);
  EXPECT_EQ(cost(0), 4 * first);
}

// A wandering trader of the test's own stock, away from client 0's hero so its drops stay where they fall.
class RandomVendorTrades : public LevelFlow {
 protected:
  // Built by hand in client 0's scene instead of over the network, so OnPhotonInstantiate is
  // called here as the network would. The stock is set before that call. The 10 units of distance
  // keep the hero from collecting the drops that the test counts.
  dungeon::RandomVendorController& MakeVendor() {
    return *f.In(0, [&] {
      RegisterScrollLook();
      engine::GameObject& go = engine::GameObject::Create("TestVendor");
      go.transform().set_position(GameManager::Get().GetCurrentPlayer()->transform().position() + engine::Vector3(0, 0, 10.0f));
      auto& vendor = go.AddComponent<dungeon::RandomVendorController>();
      vendor.Setup({}, &stock);
      vendor.OnPhotonInstantiate(realtime::MessageInfo{});
      return &vendor;
    });
  }
  engine::GameObject& Hero() { return *f.In(0, [] { return GameManager::Get().GetCurrentPlayer(); }); }

  core::RandomVendorDefinition stock;
};

TEST_F(RandomVendorTrades, GoldOrHealthPaysTheDoublingPriceOrTradesNothingAndTheWeightsPickTheDrop) {
  using Type = core::RandomTraderType;
  struct Case {
    const char* name;
    Type type;
    int cost;
    float scrolls;        // weight of a scroll
    float productWeight;  // of the one product, a shield rune
    int wallet;           // gold or health before
    int trades;
    int walletAfter;
    int costAfter;
    int products;
    int scrollsDropped;
  };
  // Three trades from 1000 gold cost 50 + 100 + 200 = 350, which leaves 650 and a price of 400.
  // One gold or one health point short trades nothing and leaves the price alone. Health equal to
  // the price is accepted and goes down to 0.
  const Case cases[] = {
      {"three gold trades at 50, 100, 200", Type::gold, 50, 0.0f, 3.0f, 1000, 3, 650, 400, 3, 0},
      {"gold short of the price", Type::gold, 50, 0.0f, 3.0f, 49, 1, 49, 50, 0, 0},
      {"health short of the price", Type::health, 30, 0.0f, 3.0f, 29, 1, 29, 30, 0, 0},
      {"only the scroll weight drops a scroll", Type::gold, 10, 1.0f, 0.0f, 100, 1, 90, 20, 0, 1},
      // Last: the hero falls.
      {"health equal to the price is taken to 0", Type::health, 30, 0.0f, 3.0f, 30, 1, 0, 60, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stock = {};
    stock.traderType = c.type;
    stock.cost = c.cost;
    stock.totalScrollsChance = c.scrolls;
    // A product with no weight is left out of the list altogether, so in the scroll case the
    // scroll is the only thing that can come.
    if (c.productWeight > 0) stock.productList.push_back({"ShieldRunePickup", c.productWeight});
    f.In(0, [&] {
      Hero().GetComponent<player::PlayerParams>()->maxHp.AddAdditiveValue(100.0f);
      Hero().GetComponent<player::PlayerHealth>()->SetHealth(c.type == Type::health ? c.wallet : 100);
      Hero().GetComponent<shop::GoldController>()->set_goldval(c.type == Type::gold ? c.wallet : 0);
    });
    // Drops of earlier cases are still lying there, so both kinds are counted before and after and
    // the difference is compared.
    const int products = f.In(0, [] { return mobs::LootPickup::CountActive("ShieldRunePickup"); });
    const auto scrolls = [&] { return f.In(0, [] { return static_cast<int>(engine::FindObjectsOfType<run::ScrollItem>().size()); }); };
    const int scrollsBefore = scrolls();
    dungeon::RandomVendorController& vendor = MakeVendor();
    f.world.RunFor(0.1);  // it takes the hero's purse when it starts
    for (int n = 0; n < c.trades; ++n) f.In(0, [&] { vendor.Trade(); });
    const int wallet = f.In(0, [&] {
      return c.type == Type::gold ? Hero().GetComponent<shop::GoldController>()->goldval()
                                  : Hero().GetComponent<player::PlayerHealth>()->health();
    });
    EXPECT_EQ(wallet, c.walletAfter);
    EXPECT_EQ(f.In(0, [&] { return vendor.GetCurCost(); }), c.costAfter);
    EXPECT_EQ(f.In(0, [] { return mobs::LootPickup::CountActive("ShieldRunePickup"); }) - products, c.products);
    EXPECT_EQ(scrolls() - scrollsBefore, c.scrollsDropped);
    f.In(0, [&] { engine::Destroy(vendor.gameObject()); });
  }
}


// The run draws two level-1 scrolls: over 24 scroll drops both come (a miss has a chance of 2^-23).
TEST_F(RandomVendorTrades, EachLevelOneScrollOfTheRunsDrawMayDrop) {
  stock.traderType = core::RandomTraderType::gold;
  stock.cost = 1;
  stock.totalScrollsChance = 1.0f;
  const int drawn = f.In(0, [] { return static_cast<int>(player::ScrollsController::Get()->GetGeneratedScrolls().size()) / 2; });
  ASSERT_EQ(drawn, 2);
  // The price doubles from 1, so 24 trades cost 1 + 2 + 4 and so on, 2^24 - 1 = 16777215 in all.
  // 2^25 = 33554432 is enough for all of them, so no trade fails for want of gold.
  f.In(0, [&] { Hero().GetComponent<shop::GoldController>()->set_goldval(1 << 25); });
  dungeon::RandomVendorController& vendor = MakeVendor();
  f.world.RunFor(0.1);
  // One scroll of the two would be missing only if all 24 draws gave the other; that is 2^-24 for
  // each of them, together 2^-23.
  for (int n = 0; n < 24; ++n) f.In(0, [&] { vendor.Trade(); });
  const std::set<int> dropped = f.In(0, [] {
    std::set<int> indices;
    for (const run::ScrollItem* scroll : engine::FindObjectsOfType<run::ScrollItem>()) indices.insert(scroll->index());
    return indices;
  });
  EXPECT_EQ(dropped, (std::set<int>{0, 1}));
}


// The level's music with the shipped sound catalogue, on both clients.
class LevelFlowMusic : public LevelFlow {
 protected:
  void SetUp() override {
    // The catalogue is filled before the base SetUp, because the level starts its ambience as it
    // is created and must find the tracks by then.
    for (int i = 0; i < 2; ++i) f.In(i, [] { settings::UiSounds::AddToCatalogue(); });
    LevelFlow::SetUp();
  }
  // A track that plays on at full, neither fading out nor faded.
  static bool On(const engine::PlayingSound* track) { return track && !track->isFadingOut() && !track->hasFadedOut(); }
  // True only when the battle track is on and the ambience is not, so a client with both or
  // neither playing counts as being in no state. Ambience is the mirror image. Both give false
  // while there is no controller.
  bool Battle(int i) {
    return f.In(i, [] {
      const settings::LevelMusicController* music = settings::LevelMusicController::Get();
      return music && On(music->battleMusic()) && !On(music->ambianceMusic());
    });
  }
  bool Ambience(int i) {
    return f.In(i, [] {
      const settings::LevelMusicController* music = settings::LevelMusicController::Get();
      return music && On(music->ambianceMusic()) && !On(music->battleMusic());
    });
  }
  bool BothOn(bool battle) { return battle ? Battle(0) && Battle(1) : Ambience(0) && Ambience(1); }
  // Publishes one room event on the master alone. Client 1 has to learn of the change over the
  // network, which is what the music tests are about. The arguments last only for the call.
  template <class E, class Args>
  void PublishOnMaster(engine::grid::Cell room) {
    f.In(0, [&] {
      Args args{room};
      core::GlobalEventManager::Get().GetEvent<E>().Publish(&args);
    });
  }
  void Fight(engine::grid::Cell room, bool starts) {
    if (starts) {
      PublishOnMaster<dungeon::FightStartEvent, dungeon::FightStatusEventArgs>(room);
    } else {
      PublishOnMaster<dungeon::FightEndEvent, dungeon::FightStatusEventArgs>(room);
    }
    f.world.RunFor(0.1);
  }
  // The master's first room of that type outside the end room.
  engine::grid::Cell Room(RoomPlacer::RoomType type) {
    // A room's cell, not its object, because the fight events carry cells. An id of -1 stands for
    // "no such room", and the callers check it before use.
    return f.In(0, [&] {
      for (const auto& [id, room] : engine::Singleton<dungeon::RoomsController>::Get()->rooms()) {
        if (room && room->CurRoomType() == type && !room->isEndRoom()) return *engine::Singleton<dungeon::RoomsController>::Get()->FindCellById(id);
      }
      return engine::grid::Cell{.id = -1};
    });
  }
};

TEST_F(LevelFlowMusic, TheMastersFightsSwitchBothClientsBetweenTheLevelsAmbienceAndBattleTracks) {
  constexpr float kSwitchBack = 4.0f;  // the level scene's calm before the ambience returns
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(f.In(i, [] { return settings::LevelMusicController::Get()->ambianceMusic()->itemName(); }),
              f.In(i, [&] { return Director(i)->GetCurrentLevelDefinition()->ambianceMusicName; }))
        << "the dungeon's creation starts its level's ambience on client " << i;
    EXPECT_TRUE(f.In(i, [] {
      return settings::LevelMusicController::Get()->ambianceMusic()->transform().parent() ==
             &engine::FindObjectOfType<hud::CameraController>()->transform();
    })) << "under the scene's camera";
  }
  EXPECT_TRUE(BothOn(false));
  const engine::grid::Cell fight = Room(RoomPlacer::RoomType::fight);
  ASSERT_NE(fight.id, -1);
  // In time: after the first fight's end the battle track holds for 3.1 s, then a new fight
  // starts, and 2 s later, 5.2 s after that first end, it still plays, so the switch was
  // cancelled. After the second end it holds at 3.6 s and has given way to the ambience at 4.6 s,
  // either side of the 4 s.
  Fight(fight, true);
  EXPECT_TRUE(BothOn(true));
  EXPECT_EQ(f.In(1, [] { return settings::LevelMusicController::Get()->battleMusic()->itemName(); }),
            f.In(1, [&] { return Director(1)->GetCurrentLevelDefinition()->fightMusicName; }));
  // A second fight before the switch back keeps the battle track and cancels the switch.
  Fight(fight, false);
  f.world.RunFor(kSwitchBack - 1.0f);
  EXPECT_TRUE(BothOn(true));
  Fight(fight, true);
  f.world.RunFor(2.0);
  EXPECT_TRUE(BothOn(true));
  Fight(fight, false);
  f.world.RunFor(kSwitchBack - 0.5f);
  EXPECT_TRUE(BothOn(true));
  f.world.RunFor(1.0);
  EXPECT_TRUE(BothOn(false)) << "the ambience returns switchMusicTime after the fight";
  // Only a client that is not master tries to switch: nobody follows.
  f.In(1, [] { settings::LevelMusicController::Get()->ChangeToBattleMusic(); });
  f.world.RunFor(0.3);
  EXPECT_TRUE(Ambience(0));
  EXPECT_GE(f.client(0).refusedCalls().from(f.client(1).localActorNumber()), 1);
}

TEST_F(LevelFlowMusic, AChestRoomSwitchesToTheAmbienceAtOnceAndTheEndRoomFightFadesBothTracks) {
  const engine::grid::Cell fight = Room(RoomPlacer::RoomType::fight);
  const engine::grid::Cell chest = Room(RoomPlacer::RoomType::chest);
  ASSERT_NE(fight.id, -1);
  ASSERT_NE(chest.id, -1);
  Fight(fight, true);
  Fight(fight, false);
  ASSERT_TRUE(BothOn(true));
  // The fight has just ended, so a switch back is pending for about 4 s. Entering a fight room
  // leaves it pending; the chest room's event has to bring the ambience within 0.1 s, long before
  // that time is up.
  PublishOnMaster<dungeon::RoomEnterdEvent, dungeon::RoomEnterdEventArgs>(fight);
  f.world.RunFor(0.1);
  EXPECT_TRUE(BothOn(true)) << "a fight room's entry changes nothing";
  PublishOnMaster<dungeon::ChestRoomReenteredEvent, dungeon::RoomEnterdEventArgs>(chest);
  f.world.RunFor(0.1);
  EXPECT_TRUE(BothOn(false));
  f.world.RunFor(2.5);  // faded back in to full
  // The end room: both main tracks fade over 2 s and nothing else starts; its end brings the ambience.
  const engine::grid::Cell end = f.In(0, [] { return *engine::Singleton<dungeon::RoomsController>::Get()->endRoom(); });
  Fight(end, true);
  // The ambience must be on its way down and the battle track not on. With Fight's own 0.1 s the
  // first look comes 1.6 s into the fade and the second at 2.2 s, either side of its 2 s.
  const auto fading = [&](int i) {
    return f.In(i, [] {
      const settings::LevelMusicController* music = settings::LevelMusicController::Get();
      return music->ambianceMusic()->isFadingOut() && !On(music->battleMusic());
    });
  };
  const auto silent = [&](int i) {
    return f.In(i, [] {
      const settings::LevelMusicController* music = settings::LevelMusicController::Get();
      return music->ambianceMusic()->hasFadedOut() && music->battleMusic()->hasFadedOut();
    });
  };
  f.world.RunFor(1.5);
  EXPECT_TRUE(fading(0) && fading(1)) << "still fading 1.6 s in";
  f.world.RunFor(0.6);
  EXPECT_TRUE(silent(0) && silent(1));
  Fight(end, false);
  EXPECT_TRUE(BothOn(false));
}

// A level chest is each player's own: the opener's panel, the opener's spared hero, the opener's take.
TEST_F(LevelFlow, ALevelChestsPanelShowsAndIsTakenOnlyByThePlayerWhoOpenedIt) {
  std::vector<int> collected[2];
  // Each client has its own collector that notes the points it hears of. The lists, the collectors
  // and the subscriptions are arrays by client, so a take announced on the wrong client would show
  // in the other list.
  struct Collector {
    std::vector<int>* into;
    void On(const int& point) { into->push_back(point); }
  } collectors[2] = {{&collected[0]}, {&collected[1]}};
  core::Subscriptions subs[2];
  for (int i = 0; i < 2; ++i) f.In(i, [&, i] { subs[i].Add<shop::OnLevelChestCollectEvent>(&collectors[i], &Collector::On); });
  f.In(0, [] { engine::GameObject::Create("Items").AddComponent<items::ItemsController>(); });
  auto panel = [&](int i) { return f.In(i, [] { return engine::FindObjectOfType<shop::LevelChestPanel>(); }); };
  auto spared = [&](int i) {
    return f.In(i, [] { return GameManager::Get().GetCurrentPlayer()->GetComponent<player::PlayerHealth>()->isImmortal(); });
  };
  ASSERT_TRUE(panel(0) && panel(1));
  // Without this wait the hero could still be immortal from the level's start, and finding it
  // spared with the panel open would prove nothing.
  ASSERT_TRUE(f.RunUntil([&] { return !spared(0) && !spared(1); }, 10.0));  // past the level's start immunity
  // The number published here is the one that must come back in the collect event, and only in
  // client 0's list, after the button in the panel is pressed.
  f.In(0, [] { core::GlobalEventManager::Get().GetEvent<shop::OnLevelChestInteractEvent>().Publish(4); });
  f.world.RunFor(1.0);
  EXPECT_TRUE(f.In(0, [&] { return panel(0)->isOpen(); }));
  EXPECT_FALSE(f.In(1, [&] { return panel(1)->isOpen(); }));
  EXPECT_TRUE(spared(0));
  EXPECT_FALSE(spared(1));
  f.In(0, [&] {
    engine::Layouts::Find(&panel(0)->gameObject(), "animation/content/slot/getButton")
        ->gameObject().GetComponent<engine::Button>()->Press();
  });
  f.world.RunFor(testing_support::kButtonPress + shop::LevelChestPanel::kHideDelay + 1.0);
  EXPECT_EQ(collected[0], std::vector<int>{4});
  EXPECT_TRUE(collected[1].empty());
  EXPECT_FALSE(f.In(0, [&] { return panel(0)->isOpen(); }));
  // Like every dialog's, the chest's hold ends with 3 s of immortality.
  EXPECT_TRUE(spared(0));
  EXPECT_TRUE(f.RunUntil([&] { return !spared(0); }, 3.5));
}

// The fog is each client's own: it clears round that client's hero only, never round another
// player's, and each keeps its file in its own data folder.
TEST_F(LevelFlow, EachClientsFogClearsRoundItsOwnHeroOnly) {
  auto fogOf = [&](int i) {
    return f.In(i, [] {
      const hud::Map* map = hud::Map::Get();
      return map ? map->fog() : static_cast<effects::FogOfWar*>(nullptr);
    });
  };
  for (int i = 0; i < 2; ++i) {
    ASSERT_NE(fogOf(i), nullptr) << "client " << i << "'s map has its fog";
    ASSERT_TRUE(f.In(i, [&] { return fogOf(i)->prepared(); })) << "client " << i;
  }
  // Client 0's hero walks back along z half as far again as the circle's radius on the fog: a fog pixel
  // spans 1 / |scale| map units, a world unit the world's map scale.
  const float pixelsPerUnit = f.In(0, [&] {
    const core::WorldsData::MapData& data =
        core::WorldsData::Get().worlds[static_cast<std::size_t>(core::WorldsData::GetCurrentWorldNumber())].mapData;
    return std::fabs(fogOf(0)->scale()) * data.scale;
  });
  ASSERT_GT(pixelsPerUnit, 0.0f);
  const float walk = 1.5f * static_cast<float>(f.In(0, [&] { return fogOf(0)->radius(); })) / pixelsPerUnit;
  const engine::Vector3 start = f.In(0, [] { return GameManager::Get().GetCurrentPlayer()->transform().position(); });
  MoveHero(0, start - engine::Vector3(0.0f, 0.0f, walk));
  f.world.RunFor(0.2);
  const std::pair<int, int> walked = f.In(0, [&] { return *fogOf(0)->MarkPoint(); });
  const std::pair<int, int> stayed = f.In(1, [&] { return *fogOf(1)->MarkPoint(); });
  // Makes sure that the two heroes really mark different places, more than 50 pixels apart over
  // both axes, as the comparison of the two fogs would otherwise say nothing.
  ASSERT_GT(std::abs(walked.first - stayed.first) + std::abs(walked.second - stayed.second), 50);
  EXPECT_EQ(f.In(0, [&] { return fogOf(0)->AlphaAt(walked.first, walked.second); }), 0.0f);
  EXPECT_EQ(f.In(1, [&] { return fogOf(1)->AlphaAt(stayed.first, stayed.second); }), 0.0f);
  // The place client 0's hero walked to is clear in its own fog, with alpha 0, and fully covered
  // in client 1's, with alpha 1, although client 1 has a copy of that hero standing there.
  EXPECT_EQ(f.In(1, [&] { return fogOf(1)->AlphaAt(walked.first, walked.second); }), 1.0f)
      << "the other player's hero clears nothing here";
  // Each path is asked for on its own client, because it depends on that client's data folder.
  // Equal paths would make the two clients write over each other's fog.
  const std::filesystem::path files[2] = {f.In(0, [&] { return effects::FogOfWar::GetPath(fogOf(0)->source()); }),
                                          f.In(1, [&] { return effects::FogOfWar::GetPath(fogOf(1)->source()); })};
  EXPECT_NE(files[0], files[1]);
}

}  // namespace
