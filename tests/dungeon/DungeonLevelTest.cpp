/*
 * Plays whole levels on two networked clients and checks that both see one dungeon while the
 * master runs its rooms. The DungeonLevel fixture registers templates, gathers the clients in a
 * run and loads the level scene; tests then wait for Built and StartRoomOpen, move the heroes into
 * rooms and clear them. Code for client i runs through f.In(i, ...), so singletons and object
 * searches are that client's own, and results that cross the network are awaited with RunUntil.
 * DungeonBossLevel swaps the level map and SecondWorldLevel the world, and both reuse the same
 * helpers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <set>
#include <map>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/grid/Dungeon.h"
#include "engine/grid/DungeonGeometry.h"
#include "engine/grid/GridDungeonModel.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "src/player/PlayerInteractController.h"
#include "engine/input/InputState.h"
#include "engine/input/InputActions.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshShape.h"
#include "engine/render/StaticMesh.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "services/AnalyticsSdk.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/InventoryItem.h"
#include "src/core/data/LevelMap.h"
#include "src/core/data/SpawnMobPackEffect.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/build/DungeonScene.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/dungeon/build/VolumesPlacer.h"
#include "src/dungeon/hostages/HostagesController.h"
#include "src/dungeon/rooms/RoomDoor.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/hud/MobHealthBar.h"
#include "src/items/InventoryController.h"
#include "src/mobs/MobController.h"
#include "src/mobs/MobSpawnerArea.h"
#include "src/mobs/MobSpawner.h"
#include "src/mobs/MobSpawnerPlace.h"
#include "src/progression/WorldsData.h"
#include "src/mobs/MobsSpawner.h"
#include "src/mobs/LootPickup.h"
#include "src/backend/services/PickUpEvent.h"
#include "src/core/data/GameEffect.h"
#include "src/mobs/MobTemplates.h"
#include "src/mobskills/BossEvents.h"
#include "src/mobs/MobLooks.h"
#include "src/core/data/stored/MobsSpawnLists.h"
#include "engine/DeviceSettings.h"
#include "src/mobs/PoolBridge.h"
#include "src/core/pools/PoolsManager.h"
#include "src/player/stats/PlayerParams.h"
#include "realtime/NetworkView.h"
#include "src/player/KeysController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "tests/dungeon/DungeonTestHero.h"
#include "tests/support/NetFixture.h"
#include "tests/support/RawLink.h"

namespace {

using dungeon::LevelBuildDirector;
using dungeon::RoomDoor;
using dungeon::RoomPlacer;
using dungeon::RoomsController;

// Plain copies of a client's layout. They hold no pointers into the scene, so they can be compared
// between clients and still be used after a rebuild has torn the old dungeon down.
struct BuiltLevel {
  std::vector<engine::grid::Cell> cells;
  std::vector<engine::grid::CellDoor> doors;
  std::vector<engine::Vector3> volumes;
};

// The level map the directors build from, when a fixture sets one; the played world's otherwise.
const core::LevelMap* levelMapOverride = nullptr;
// The middle of a door's gap in the walls (tile t lies over [4t, 4t + 4)), at a hero's height, and
// the way across it from the first adjacent tile to the second.
struct Doorway {
  engine::Vector3 middle;
  engine::Vector3 across;
};
// Expects two neighbouring tiles, which makes across one unit long. Tiles (2, 5) and (3, 5) share
// the wall at x = 4 * 3 = 12 and the gap's middle lies at z = 4 * 5 + 2 = 22. The larger index is
// used because a tile's low edge is the shared one. Tiles with the same x take the second branch,
// with x and z swapped.
Doorway DoorwayOf(const engine::grid::CellDoor& door) {
  const engine::grid::IntVector a = door.adjacentTiles[0];
  const engine::grid::IntVector b = door.adjacentTiles[1];
  const engine::Vector3 across(static_cast<float>(b.x - a.x), 0.0f, static_cast<float>(b.z - a.z));
  if (a.x != b.x) return {engine::Vector3(4.0f * static_cast<float>(std::max(a.x, b.x)), 1.0f, 4.0f * static_cast<float>(a.z) + 2.0f), across};
  return {engine::Vector3(4.0f * static_cast<float>(a.x) + 2.0f, 1.0f, 4.0f * static_cast<float>(std::max(a.z, b.z))), across};
}

// The first wall or door leaf a ray meets going across the doorway from one tile's middle to the other's.
const engine::Collider* BlockerIn(const Doorway& way) {
  engine::RaycastHit hit;
  // Starts two units before the gap and runs four, from tile middle to tile middle. Triggers are
  // ignored, so the answer is a solid collider on the walls layer or null. The ray sees physics
  // poses, so a caller that has moved things syncs the transforms first.
  const bool met = engine::Physics::Raycast(way.middle - 2.0f * way.across, way.across, hit, 4.0f,
                                            1u << engine::PhysicsLayers::Walls, engine::QueryTriggerInteraction::Ignore);
  return met ? hit.collider : nullptr;
}

const RoomDoor* DoorStandingIn(const Doorway& way) {
  for (const RoomDoor* door : engine::FindObjectsOfType<RoomDoor>()) {
    const engine::Vector3 at = door->transform().position();
    // Compares x and z alone, since the doorway's middle is set at a hero's height and the door's
    // own height may differ.
    if (std::abs(at.x - way.middle.x) < 0.01f && std::abs(at.z - way.middle.z) < 0.01f) return door;
  }
  return nullptr;
}

// Two clients in one run room, each with the level scene: the director that spawns the heroes and
// the dungeon with its hooks.
class DungeonLevel : public ::testing::Test {
 protected:
  // The world whose levels are played, counted from 0.
  virtual int World() const { return 0; }

  // Each client has its own registries and settings, so the setup runs once per client. It comes
  // before GatherInRun and LoadScene, because the templates and the scene have to be known by the
  // time the level asks for them.
  void SetUp() override {
    const int world = World();
    for (int i = 0; i < 2; ++i) {
      f.In(i, [world] {
        engine::PhysicsLayers::Register();
        backend::NetworkPrefs::SetInt("TutorialPassed", 1);
        if (world > 0) core::WorldsData::SetWorldNumber(world);
        dungeon_tests::RegisterTestHero();
        dungeon::DungeonScene::RegisterTemplates();
        // the master's first seed is the one every client builds from
        engine::TemplateRegistry::Get().Register(dungeon::DungeonScene::kLevelNetworkTemplate, [world](engine::GameObject& go) {
          auto& director = go.AddComponent<LevelBuildDirector>();
          // Runs when the level object is created and not when the template is registered, so
          // levelMapOverride has to be set, and its map alive, at that time. Without an override
          // the file follows the world number: world 2 reads levels/LevelMap2.json.
          director.set_levelMap(levelMapOverride ? *levelMapOverride
                                                 : engine::DataAssets::Load<core::LevelMap>(
                                                       "levels/LevelMap" + std::to_string(world) + ".json"));
          // A fixed seed gives the same layout in each run, and the first test can check that the
          // other client got this number.
          director.set_levelSeed(12345);
          go.AddComponent<RoomsController>();
          go.AddComponent<dungeon::HostagesController>();
        });
        engine::SceneManager::Get().AddToBuild("Generated", [](engine::Scene&) {
          // GameManager and PoolBridge are created before the dungeon's own objects.
          engine::GameObject::Create("GameManager").AddComponent<run::GameManager>();
          engine::GameObject::Create("PoolBridge").AddComponent<mobs::PoolBridge>();
          dungeon::DungeonScene::Build();
        });
      });
    }
    // Goes onto client 1's link before the clients gather, so it is in place for the whole run.
    raw = testing_support::RawLink::Install(f.client(1), f.network);
    f.GatherInRun(2);
    for (int i = 0; i < 2; ++i) f.In(i, [] { engine::SceneManager::Get().LoadScene("Generated"); });
    // The level scene brings the director on each client at its own time. Waiting here lets the
    // tests call Director(i) without a null check.
    ASSERT_TRUE(f.RunUntil([&] { return Director(0) && Director(1); }, 10.0));
  }

  LevelBuildDirector* Director(int i) {
    return f.In(i, [] { return engine::Singleton<LevelBuildDirector>::Get(); });
  }
  // The count tells a rebuild from the first build: after a second CreateNewLevel, Built(i, 2)
  // stays false while just the first has run. Both heroes must be present too, since the tests
  // move and look up both.
  bool Built(int i, int builds = 1) {
    return f.In(i, [builds] {
      const auto* director = engine::Singleton<LevelBuildDirector>::Get();
      const auto* dungeon = engine::FindObjectOfType<engine::grid::Dungeon>();
      return director && director->builds() >= builds && dungeon && dungeon->model() &&
             run::GameManager::Get().GetAllPlayersCloneList().size() == 2;
    });
  }
  // Call it after Built(i): it reads the model straight away and doesn't wait for one.
  BuiltLevel Level(int i) {
    return f.In(i, [] {
      const auto& model = *engine::FindObjectOfType<engine::grid::Dungeon>()->model();
      BuiltLevel level{model.cells(), model.doors(), {}};
      for (engine::GameObject* volume : engine::FindObjectOfType<dungeon::VolumesPlacer>()->AllVolumes()) {
        level.volumes.push_back(volume->transform().position());
      }
      return level;
    });
  }
  // Read on the master, which runs the rooms: players have reported as loaded and exactly one door
  // key is counted. Tests wait for this before they move heroes about.
  bool StartRoomOpen() {
    return f.In(0, [] {
      const LevelBuildDirector* director = engine::Singleton<LevelBuildDirector>::Get();
      return director->LoadedPlayers() && !director->LoadedPlayers()->empty() && RoomDoor::doorKeysCount() == 1;
    });
  }
  // The master's first fight room that is neither the start nor the end room.
  // "TestMobsSpawner" on both clients: a pack of two of the fight room's first mob, whose name it
  // gives back.
  std::string RegisterTwoMobSpawner(RoomPlacer& fight) {
    // Takes the kind from the room's first pack, so the room needs at least one pack with a group
    // in it.
    const std::string mob = fight.mobPacks()->front().pack.front().prefab;
    // Registered on both clients, since a networked spawner made by the master has to be built
    // from the same template name on the other.
    for (int i = 0; i < 2; ++i) {
      f.In(i, [&] {
        mobs::MobsSpawner::RegisterTemplate("TestMobsSpawner", [mob](mobs::MobsSpawner& spawner) {
          mobs::MobPack pack;
          pack.groups = {mobs::MobGroup{1.0f, mob, std::nullopt, 2, 0}};
          spawner.set_mobPack(pack);
        });
      });
    }
    return mob;
  }

  RoomPlacer* FightRoom() {
    return f.In(0, [] {
      for (RoomPlacer* room : engine::FindObjectsOfType<RoomPlacer>()) {
        // Asks for pack lists that are present, though they may be empty, which the watchdog test
        // relies on. The result is null if no room fits, so the tests assert it before use.
        if (room->CurRoomType() == RoomPlacer::RoomType::fight && !room->isEndRoom() && room->mobPacks()) return room;
      }
      // The cast gives both returns of the lambda the same type; a bare nullptr would not compile
      // beside a RoomPlacer pointer.
      return static_cast<RoomPlacer*>(nullptr);
    });
  }
  // The master's end room.
  RoomPlacer* EndRoom() {
    return f.In(0, [] {
      for (RoomPlacer* room : engine::FindObjectsOfType<RoomPlacer>()) {
        if (room->isEndRoom()) return room;
      }
      return static_cast<RoomPlacer*>(nullptr);
    });
  }
  // Each client walks its own hero into the room.
  void WalkHeroesInto(RoomPlacer& room) {
    // The centre comes from the master's copy of the room. Each client then moves its copies of
    // both heroes there, so the move doesn't have to cross the network before a room notices it.
    const engine::Vector3 center = f.In(0, [&] { return room.transform().position(); });
    for (int i = 0; i < 2; ++i) {
      f.In(i, [&] {
        for (engine::GameObject* hero : run::GameManager::Get().GetAllPlayersCloneList()) {
          hero->transform().set_position(center);
        }
      });
    }
  }

  // The master kills every living mob of the room until the room finishes; the kills made.
  int KillMobsUntilFinished(RoomPlacer& room, const std::vector<engine::Ref<engine::GameObject>>& extra = {}) {
    int killed = 0;
    // The killing is repeated on each check because a room may bring its mobs in over time. The
    // isDead test keeps a fallen mob that is still listed from being counted twice.
    const bool finished = f.RunUntil([&] {
      f.In(0, [&] {
        std::vector<engine::GameObject*> targets = room.GetAllMobs();
        // Extra mobs are ones the room's own list may lack. They are held as Ref, so one destroyed
        // in the meantime tests as false and is skipped.
        for (const engine::Ref<engine::GameObject>& mob : extra) {
          if (mob) targets.push_back(mob.get());
        }
        for (engine::GameObject* mob : targets) {
          auto* health = mob->GetComponent<player::MobHealth>();
          if (health && !health->isDead()) {
            health->KillMob(engine::Vector3(0));
            ++killed;
          }
        }
      });
      return room.IsFinish();
    }, 60.0);
    // An EXPECT, because ASSERT returns without a value and can't be used in a function that
    // returns int.
    EXPECT_TRUE(finished);
    return killed;
  }
  std::vector<services::AnalyticsSdk::Call> Reported(const std::string& name) {
    // Reads the events that client 0 recorded; the tests count them to see that each was sent
    // once.
    return f.In(0, [&] { return services::AnalyticsSdk::Get(services::AnalyticsSdkId::GameAnalytics).Find("event", name); });
  }
  // Client i's own hero's view id.
  std::int32_t OwnHero(int i) {
    return f.In(i, [] {
      for (engine::GameObject* hero : run::GameManager::Get().GetAllPlayersCloneList()) {
        auto* view = hero->GetComponent<realtime::NetworkView>();
        // isMine is true for the hero this client controls, so the same code gives another id on
        // each client. 0 means that no such hero exists yet.
        if (view && view->isMine()) return view->viewID();
      }
      return 0;
    });
  }

  testing_support::NetFixture f;
  std::shared_ptr<testing_support::RawLink> raw;  // client 1's requests as a modified client writes them
};

TEST_F(DungeonLevel, BothClientsBuildOneDungeonTheMasterFillsItAndOpensTheStartRoom) {
  ASSERT_TRUE(f.RunUntil([&] { return Built(0) && Built(1); }, 20.0));
  EXPECT_EQ(Director(1)->levelSeed(), 12345);
  const BuiltLevel master = Level(0);
  const BuiltLevel other = Level(1);
  // Makes sure there is something to compare: two empty door lists would also be equal.
  ASSERT_FALSE(master.doors.empty());
  EXPECT_EQ(master.cells, other.cells);
  EXPECT_EQ(master.doors, other.doors);
  EXPECT_EQ(master.volumes, other.volumes);

  ASSERT_TRUE(f.RunUntil([&] { return StartRoomOpen(); }, 10.0));
  f.In(0, [&] {
    int roomCells = 0;
    // Just cells of type Room are counted, because corridors and other cells get no RoomPlacer.
    for (const engine::grid::Cell& cell : master.cells) roomCells += cell.cellType == engine::grid::CellType::Room;
    EXPECT_EQ(engine::Singleton<RoomsController>::Get()->rooms().size(), static_cast<std::size_t>(roomCells));
    EXPECT_EQ(engine::FindObjectsOfType<RoomPlacer>().size(), static_cast<std::size_t>(roomCells));
    // One door object for each door of the grid model.
    EXPECT_EQ(engine::FindObjectsOfType<RoomDoor>().size(), master.doors.size());
    EXPECT_TRUE(engine::Singleton<RoomsController>::Get()->GetStartRoomPlacer());
    // The first world authors no ambushes and no scripted waves.
    EXPECT_TRUE(engine::FindObjectsOfType<mobs::MobSpawnerPlace>().empty());
    EXPECT_TRUE(engine::FindObjectsOfType<mobs::MobSpawner>().empty());
  });
  // Every client draws the floors, one box per wall, and the leaves of the closed doors.
  for (int i = 0; i < 2; ++i) {
    f.In(i, [&] {
      const auto& dungeon = *engine::FindObjectOfType<engine::grid::Dungeon>();
      const auto* walls = dungeon.itemsRoot()->transform().Find("Walls")->gameObject().GetComponent<engine::StaticMesh>();
      const auto* floors = dungeon.itemsRoot()->transform().Find("Floor")->gameObject().GetComponent<engine::StaticMesh>();
      ASSERT_TRUE(walls && floors);
      // The walls are worked out again from the model, so the check doesn't depend on how the
      // drawn mesh was filled: one box for each wall.
      EXPECT_EQ(walls->boxes().size(), engine::grid::DungeonGeometry(*dungeon.model()).walls().size());
      EXPECT_FALSE(floors->chunks().empty());
      for (const RoomDoor* door : engine::FindObjectsOfType<RoomDoor>()) {
        const auto* leaf = door->gameObject().GetComponentInChildren<engine::MeshShape>(true);
        ASSERT_NE(leaf, nullptr);
        // The leaf is drawn exactly while the door is shut.
        EXPECT_EQ(leaf->enabled(), !door->IsDoorOpen());
      }
    });
  }
  // the other client got the master's networked rooms and doors, but keeps empty maps
  const std::int32_t startId = f.In(0, [] { return engine::Singleton<RoomsController>::Get()->startRoom()->id; });
  f.In(1, [&] {
    EXPECT_EQ(engine::FindObjectsOfType<RoomDoor>().size(), master.doors.size());
    EXPECT_TRUE(engine::Singleton<RoomsController>::Get()->rooms().empty());
    EXPECT_EQ(engine::Singleton<RoomsController>::Get()->startRoom()->id, startId);
  });
  // Lets both clients finish reporting their loaded state, so the rebuild below doesn't start in
  // the middle of it.
  ASSERT_TRUE(f.RunUntil([&] { return !Director(0)->isReportingLoadedState() && !Director(1)->isReportingLoadedState(); }));

  // a rebuild from the same seed tears the old dungeon down and makes the same one
  for (int i = 0; i < 2; ++i) f.In(i, [] { engine::Singleton<LevelBuildDirector>::Get()->CreateNewLevel(); });
  // Asks for the second build. Plain Built would already be true for the dungeon that is about to
  // go.
  ASSERT_TRUE(f.RunUntil([&] { return Built(0, 2) && Built(1, 2); }, 20.0));
  // Time for leftovers to go: a room or door of the old dungeon still standing would spoil the
  // counts below.
  f.world.RunFor(0.5);
  EXPECT_EQ(Level(0).cells, master.cells);
  EXPECT_EQ(Level(1).doors, master.doors);
  f.In(0, [&] {
    EXPECT_EQ(engine::FindObjectsOfType<RoomPlacer>().size(), engine::Singleton<RoomsController>::Get()->rooms().size());
    EXPECT_EQ(engine::FindObjectsOfType<RoomDoor>().size(), master.doors.size());
  });
}

TEST_F(DungeonLevel, AFightLocksTheDoorsSpawnsItsPacksAndClearingItUnblocksThem) {
  ASSERT_TRUE(f.RunUntil([&] { return Built(0) && Built(1) && StartRoomOpen(); }, 20.0));
  int unblocks = 0;
  f.In(0, [&] {
    // Counts on the master's event bus. The expected total is exactly one, so unblocking the doors
    // a second time would fail the test.
    core::GlobalEventManager::Get().GetEvent<dungeon::DoorsUnblockEvent>().Subscribe(
        core::EventHandler<dungeon::DoorsUnblockEventArgs*>::Bind(&unblocks, [r = &unblocks] { ++*r; }));
  });
  RoomPlacer* room = FightRoom();
  ASSERT_TRUE(room);
  WalkHeroesInto(*room);
  // The room starts on its own once it notices the heroes. Doors are checked right after that,
  // before any mob has been asked for.
  ASSERT_TRUE(f.RunUntil([&] { return room->isSpawned(); }, 5.0));
  EXPECT_TRUE(f.In(0, [] { return RoomDoor::isDoorsBlocked(); }));
  ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [&] { return !room->GetAllMobs().empty(); }); }, 10.0));
  // Runs just past the time for which a fresh mob's model stays hidden; before that the figure
  // checks below would be too early.
  f.world.RunFor(mobs::MobController::kModelHideSeconds + 0.1);
  // Each mob stands drawn, once out of its spawn dust, with its full bar and level over it.
  f.In(0, [&] {
    for (engine::GameObject* mob : room->GetAllMobs()) {
      const auto* figure = mob->GetComponent<engine::MeshShape>();
      ASSERT_NE(figure, nullptr);
      EXPECT_TRUE(figure->isActiveAndEnabled());
      EXPECT_EQ(figure->shape(), engine::MeshShape::Shape::Capsule);
      const hud::MobHealthBar* bar = mob->GetComponent<player::MobHealth>()->GetHpBar();
      ASSERT_NE(bar, nullptr);
      // The bar must be bound to this very mob's health, not to that of another mob the bar
      // served.
      EXPECT_EQ(bar->mobHealth(), mob->GetComponent<player::MobHealth>());
      EXPECT_EQ(bar->healthBar()->fillAmount(), 1.0f);
      EXPECT_EQ(bar->canvasGroup()->alpha(), 1.0f);
      EXPECT_EQ(bar->level()->text(), "1");
    }
  });
  int killed = 0;
  ASSERT_TRUE(f.RunUntil([&] {
    f.In(0, [&] {
      for (engine::GameObject* mob : room->GetAllMobs()) {
        auto* health = mob->GetComponent<player::MobHealth>();
        // Dead mobs can still be in the room's list, and counting them again would break the
        // comparison with the packs.
        if (health && !health->isDead()) {
          health->KillMob(engine::Vector3(0));
          ++killed;
        }
      }
    });
    return room->IsFinish();
  }, 60.0));
  // Adds up the group counts of the room's packs. Equal numbers mean that no mob was left out and
  // none was added.
  int packed = 0;
  for (const mobs::MobPacks& pack : *room->mobPacks()) {
    for (const mobs::MobGroup& group : pack.pack) packed += group.count;
  }
  EXPECT_EQ(killed, packed);
  EXPECT_EQ(unblocks, 1);
  f.In(0, [] {
    EXPECT_FALSE(RoomDoor::isDoorsBlocked());
    // Locking and unlocking the fight leaves the key count at the value StartRoomOpen waited for.
    EXPECT_EQ(RoomDoor::doorKeysCount(), 1);
  });
}

TEST_F(DungeonLevel, EveryDoorStandsInItsDoorwayAndAHeroLeavesAFightRoomOnlyOnceItsFightIsOver) {
  ASSERT_TRUE(f.RunUntil([&] { return Built(0) && Built(1) && StartRoomOpen(); }, 20.0));
  // On every client each grid door has its door in the gap: shut, its leaf is what a ray across meets.
  for (int i = 0; i < 2; ++i) {
    f.In(i, [&] {
      // Raycasts read the physics scene, so transforms set since the last step have to be pushed
      // into it first.
      engine::Physics::SyncTransforms();
      int shut = 0;
      for (const engine::grid::CellDoor& cellDoor : engine::FindObjectOfType<engine::grid::Dungeon>()->model()->doors()) {
        const Doorway way = DoorwayOf(cellDoor);
        const RoomDoor* door = DoorStandingIn(way);
        ASSERT_NE(door, nullptr) << "no door in the doorway at " << way.middle.x << ", " << way.middle.z;
        const engine::Collider* blocker = BlockerIn(way);
        if (door->IsDoorOpen()) {
          EXPECT_EQ(blocker, nullptr) << "open doorway at " << way.middle.x << ", " << way.middle.z;
        } else {
          ++shut;
          ASSERT_NE(blocker, nullptr) << "shut doorway at " << way.middle.x << ", " << way.middle.z << " lets a ray through";
          // The collider hit must belong to a child of this door; a wall standing in the gap would
          // block the ray as well but fail here.
          EXPECT_EQ(blocker->transform().parent(), &door->transform());
        }
      }
      // Without at least one shut door the stricter branch above would not have been tried.
      EXPECT_GT(shut, 0);
    });
  }

  RoomPlacer* room = FightRoom();
  ASSERT_TRUE(room);
  WalkHeroesInto(*room);
  ASSERT_TRUE(f.RunUntil([&] { return room->isSpawned(); }, 5.0));
  const std::int32_t roomId = f.In(0, [&] { return room->cellId(); });
  // The first grid door with the fight room on either side. An empty CellDoor means that none was
  // found, which the assertion below catches.
  const engine::grid::CellDoor cellDoor = f.In(0, [&] {
    for (const engine::grid::CellDoor& door : engine::FindObjectOfType<engine::grid::Dungeon>()->model()->doors()) {
      if (door.adjacentCells[0] == roomId || door.adjacentCells[1] == roomId) return door;
    }
    return engine::grid::CellDoor{};
  });
  ASSERT_TRUE(cellDoor.adjacentCells[0] == roomId || cellDoor.adjacentCells[1] == roomId);
  Doorway way = DoorwayOf(cellDoor);
  // DoorwayOf points from the first cell's tile to the second's. With the room second, that leads
  // inward and has to be turned round.
  if (cellDoor.adjacentCells[1] == roomId) way.across = -way.across;  // out of the room
  const std::int32_t beyond = cellDoor.adjacentCells[0] == roomId ? cellDoor.adjacentCells[1] : cellDoor.adjacentCells[0];
  // The master's own hero walks to the doorway and on out, as its joystick would move it.
  const auto cellOfHero = [&] {
    return f.In(0, [&] {
      const engine::Vector3 p = run::GameManager::Get().GetCurrentPlayer()->transform().position();
      // The grid lookup counts in tiles of four units: x = 22 becomes 5.5, which lies in tile 5.
      // Outside the cells the answer is 0, which matches neither the room nor the cell beyond.
      const engine::grid::Cell* cell =
          engine::Singleton<RoomsController>::Get()->FindCellByPosition(engine::Vector3(p.x * 0.25f, 0.0f, p.z * 0.25f));
      return cell ? cell->id : 0;
    });
  };
  // Two units back from the gap is the middle of the room's tile at the door. The goal lies three
  // units past the gap, still within the next tile but beyond its middle.
  const engine::Vector3 inside = way.middle - 2.0f * way.across;
  const engine::Vector3 outside = way.middle + 3.0f * way.across;
  f.In(0, [&] { run::GameManager::Get().GetCurrentPlayer()->transform().set_position(engine::Vector3(inside.x, 1.0f, inside.z)); });
  const auto walkOut = [&] {
    f.In(0, [&] {
      engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
      const engine::Vector3 at = hero->transform().position();
      engine::Vector3 step(outside.x - at.x, 0.0f, outside.z - at.z);
      // Limits the walk to 0.15 units per check. Near the goal the remaining step is used as it
      // is, which prevents overshooting and also avoids normalising a vector of length zero.
      if (glm::length(step) > 0.15f) step = 0.15f * glm::normalize(step);
      // Moves through the character controller, so a shut door stops the hero. set_position, which
      // the other helpers use, would carry it straight through.
      hero->GetComponent<engine::CharacterController>()->Move(step);
    });
  };
  // The condition stays false on purpose: the hero pushes toward the door for the full four
  // seconds, and the result is read afterwards.
  f.world.RunUntil([&] {
    walkOut();
    return false;
  }, 4.0);
  EXPECT_TRUE(f.In(0, [] { return RoomDoor::isDoorsBlocked(); }));
  EXPECT_EQ(cellOfHero(), roomId) << "the hero left the fight room through a shut door";

  KillMobsUntilFinished(*room);
  // The same walk as before, now expected to get through; what has changed is that the fight is
  // over.
  EXPECT_TRUE(f.RunUntil([&] {
    walkOut();
    return cellOfHero() == beyond;
  }, 15.0)) << "the hero did not get out once the fight was over";
}

TEST_F(DungeonLevel, TheEndRoomsDoorOpensToTheInteractControlOfAHeroAtItNotToWalkingIn) {
  ASSERT_TRUE(f.RunUntil([&] { return Built(0) && Built(1) && StartRoomOpen(); }, 20.0));
  // The door is remembered by its position, since each client has its own object for it. If there
  // were no such door, this would be the origin and open would most likely report that it found
  // none.
  const engine::Vector3 at = f.In(0, [] {
    for (const RoomDoor* door : engine::FindObjectsOfType<RoomDoor>()) {
      if (door->isBossDoor()) return door->transform().position();
    }
    return engine::Vector3(0);
  });
  // Looks the door up again on client i by position, within a hundredth of a unit.
  const auto open = [&](int i) {
    return f.In(i, [&] {
      for (const RoomDoor* door : engine::FindObjectsOfType<RoomDoor>()) {
        if (door->isBossDoor() && glm::distance(door->transform().position(), at) < 0.01f) return door->IsDoorOpen();
      }
      ADD_FAILURE() << "no end room door on client " << i;
      return false;
    });
  };
  f.In(0, [&] {
    // The action is tied to the E key on client 0, which is the client that presses it below.
    engine::InputActions::Get().AddAction(player::PlayerInteractController::kInteractAction, engine::KeyCode::E);
    engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
    hero->AddComponent<player::PlayerInteractController>();
    hero->transform().set_position(engine::Vector3(at.x, 1.0f, at.z));
  });
  // Two seconds at the door without a key press: being there must not open it.
  f.world.RunFor(2.0);
  EXPECT_FALSE(open(0)) << "a hero walking into the end room's door opened it";
  f.In(0, [] { engine::InputState::Get().PressKey(engine::KeyCode::E); });
  // The key is held for a tenth of a second, so several frames can see it before it is released.
  f.world.RunFor(0.1);
  f.In(0, [] { engine::InputState::Get().ReleaseKey(engine::KeyCode::E); });
  // Pressed on client 0 alone, but the opening has to reach both.
  EXPECT_TRUE(f.RunUntil([&] { return open(0) && open(1); }, 5.0)) << "the interact control did not open the end room's door";
}

TEST_F(DungeonLevel, TheRoomsMobsWalkToTheHeroesStrikeThemAndTheRoomUnlocksOnceTheyAreKilled) {
  ASSERT_TRUE(f.RunUntil([&] { return Built(0) && Built(1) && StartRoomOpen(); }, 20.0));
  RoomPlacer* room = FightRoom();
  ASSERT_TRUE(room);
  // Each client counts the hits its own hero takes: the owner applies them.
  int hits[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    f.In(i, [&, i] {
      for (engine::GameObject* hero : run::GameManager::Get().GetAllPlayersCloneList()) {
        // The copy of the other player's hero is skipped, so a hit is not counted on two clients.
        if (!hero->GetComponent<realtime::NetworkView>()->isMine()) continue;
        hero->GetComponent<player::PlayerHealth>()->onGetDamaged.Subscribe(
            [&hits, i](int, engine::GameObject*, const std::any*) { ++hits[i]; });
      }
    });
  }
  WalkHeroesInto(*room);
  ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [&] { return !room->GetAllMobs().empty(); }); }, 15.0));
  // On the master the mobs walk up to a hero from their spawn places.
  const auto nearest = [&] {
    return f.In(0, [&] {
      float best = 1e9f;
      for (engine::GameObject* mob : room->GetAllMobs()) {
        for (engine::GameObject* hero : run::GameManager::Get().GetAllPlayersCloneList()) {
          best = std::min(best, glm::distance(mob->transform().position(), hero->transform().position()));
        }
      }
      return best;
    });
  };
  const float start = nearest();
  // The mobs must start farther away than the limit they have to cross below; otherwise reaching
  // it would not show that they walked.
  EXPECT_GT(start, 2.2f);
  ASSERT_TRUE(f.RunUntil([&] { return nearest() < 2.2f; }, 20.0)) << "from " << start;
  // A hit on either client's own hero is enough, since the mobs choose whom to strike.
  ASSERT_TRUE(f.RunUntil([&] { return hits[0] + hits[1] > 0; }, 10.0));
  const auto healths = [&](int i) {
    return f.In(i, [] {
      std::vector<std::pair<std::int32_t, int>> seen;
      for (engine::GameObject* hero : run::GameManager::Get().GetAllPlayersCloneList()) {
        seen.emplace_back(hero->GetComponent<realtime::NetworkView>()->viewID(), hero->GetComponent<player::PlayerHealth>()->health());
      }
      // Sorted by view id, because the two clients may list the heroes in a different order.
      std::sort(seen.begin(), seen.end());
      return seen;
    });
  };
  // The owner of a hero applies its damage, so the other client learns the new health a little
  // later.
  EXPECT_TRUE(f.RunUntil([&] { return healths(0) == healths(1); }));
  KillMobsUntilFinished(*room);
  f.In(0, [] { EXPECT_FALSE(RoomDoor::isDoorsBlocked()); });
}

TEST_F(DungeonLevel, RoomMobsComeFromThePoolsAtTheirLevelsHealthOnBothClients) {
  ASSERT_TRUE(f.RunUntil([&] { return Built(0) && Built(1) && StartRoomOpen(); }, 20.0));
  RoomPlacer* room = FightRoom();
  ASSERT_TRUE(room);
  WalkHeroesInto(*room);
  ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [&] { return !room->GetAllMobs().empty(); }); }, 15.0));
  f.world.RunFor(0.5);
  const auto mobs = f.In(0, [&] {
    std::vector<std::pair<std::int32_t, float>> seen;
    for (engine::GameObject* mob : room->GetAllMobs()) {
      // Room mobs have to be pool objects; a mob created outside a pool would pass the health
      // checks but fail this one.
      EXPECT_TRUE(core::PoolsManager::Owns(*mob)) << mob->name();
      const int level = mob->GetComponent<mobs::MobController>()->currlevel();
      const auto& params = *mob->GetComponent<player::PlayerParams>();
      // the kind's template health and the increase per level above the first
      const float base = static_cast<float>(mobs::MobTemplates::Get().Find(mob->name()).health);
      // The level itself is multiplied, not the level minus one. With a base of 100 and an
      // increase of 10, level 1 gives 100 and level 3 gives 100 + 3 * 10 = 130.
      EXPECT_FLOAT_EQ(params.maxHp.GetValue(), level > 1 ? base + level * params.maxHpIncrease() : base);
      // Keeps the view id, which is the same on both clients, so client 1 can look up its own copy
      // of the mob.
      seen.emplace_back(mob->GetComponent<realtime::NetworkView>()->viewID(), params.maxHp.GetValue());
    }
    return seen;
  });
  f.In(1, [&] {
    for (const auto& [id, max] : mobs) {
      realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(id);
      ASSERT_NE(view, nullptr);
      EXPECT_TRUE(core::PoolsManager::Owns(view->gameObject()));
      EXPECT_FLOAT_EQ(view->GetComponent<player::PlayerParams>()->maxHp.GetValue(), max);
      // Health is a whole number while the maximum is a float, so the maximum is cut to int before
      // comparing. A new mob starts full on the other client too.
      EXPECT_EQ(view->GetComponent<player::MobHealth>()->health(), static_cast<int>(max));
    }
  });
}

TEST_F(DungeonLevel, TheWatchdogFinishesAFightRoomWithoutPacks) {
  // a level whose room definitions are all closed: fight rooms get empty pack lists
  static core::LevelMap closed = engine::DataAssets::Load<core::LevelMap>("levels/LevelMap0.json");
  // The map is a static, separate copy, so changing it here doesn't touch the file's data that
  // other tests load.
  for (core::LevelDefinition& level : closed.levelDefinitions) level.roomDefinitions.clear();
  f.In(0, [] {
    // First the map, then FindOpenRooms, so the open rooms are worked out from the emptied
    // definitions. Both come before the wait for the built level.
    engine::Singleton<LevelBuildDirector>::Get()->set_levelMap(closed);
    engine::Singleton<LevelBuildDirector>::Get()->FindOpenRooms();
  });
  ASSERT_TRUE(f.RunUntil([&] { return Built(0) && Built(1) && StartRoomOpen(); }, 20.0));
  RoomPlacer* room = FightRoom();
  ASSERT_TRUE(room);
  // The pack list is present but empty. In the first level's end room, which has no fight, it is
  // missing altogether.
  EXPECT_TRUE(room->mobPacks()->empty());
  WalkHeroesInto(*room);
  ASSERT_TRUE(f.RunUntil([&] { return room->isSpawned(); }, 5.0));
  // six empty checks half a second apart, then the two-second fight end
  EXPECT_FALSE(f.RunUntil([&] { return room->IsFinish(); }, 2.5));
  // Six checks at 0.5 seconds are 3 seconds, and the fight's end adds 2, so the room finishes
  // about 5 seconds after it spawned. It must not be done after 2.5 and must be done by 2.5 + 4 =
  // 6.5.
  EXPECT_TRUE(f.RunUntil([&] { return room->IsFinish(); }, 4.0));
}

TEST_F(DungeonLevel, TheEndRoomReportsTheRoomAndTheLevelFinished) {
  ASSERT_TRUE(f.RunUntil([&] { return Built(0) && Built(1) && StartRoomOpen(); }, 20.0));
  RoomPlacer* end = EndRoom();
  ASSERT_TRUE(end);
  EXPECT_FALSE(end->mobPacks());  // the first level has no boss: its end room finishes on entry
  WalkHeroesInto(*end);
  ASSERT_TRUE(f.RunUntil([&] { return end->IsFinish(); }, 5.0));
  // The end room sends both events, and each list must hold exactly one entry, so a repeated
  // report would fail.
  const auto cleared = Reported("RoomCleared");
  ASSERT_EQ(cleared.size(), 1u);
  EXPECT_EQ(cleared[0].params, (engine::Json{{"room", "Room1"}}));
  const auto finished = Reported("LevelFinished");
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0].params,
            (engine::Json{{"level", "Level1"}, {"bossName", end->bossName()}, {"stars", 0}, {"playerCount", 2}}));
}

// The first world's map with a boss in its first level's end room.
class DungeonBossLevel : public DungeonLevel {
 protected:
  // The override has to be in place before the base SetUp, which loads the scene and with it reads
  // the map. The map is static because a bare pointer to it is kept for the whole test.
  void SetUp() override {
    static const core::LevelMap map = [] {
      core::LevelMap m = engine::DataAssets::Load<core::LevelMap>("levels/LevelMap0.json");
      m.levelDefinitions[0].bosses = {"GrukBoss"};
      return m;
    }();
    levelMapOverride = &map;
    DungeonLevel::SetUp();
  }
  // The override is a global. Left set, it would give later DungeonLevel tests in this process the
  // boss map.
  void TearDown() override { levelMapOverride = nullptr; }
};

TEST_F(DungeonBossLevel, TheEndRoomsBossKillReportsTheLevelsBossNumberOnEveryClient) {
  std::vector<int> kills[2];
  for (int i = 0; i < 2; ++i) {
    f.In(i, [&, i] {
      std::vector<int>* seen = &kills[i];
      // The handler appends each number it hears, so both a missing and a repeated report would
      // show in the final comparison.
      core::GlobalEventManager::Get().GetEvent<mobskills::OnKillBossEvent>().Subscribe(
          core::EventHandler<int>::Bind(seen, [seen](const int& number) { seen->push_back(number); }));
    });
  }
  ASSERT_TRUE(f.RunUntil([&] { return Built(0) && Built(1) && StartRoomOpen(); }, 20.0));
  RoomPlacer* end = EndRoom();
  ASSERT_TRUE(end);
  EXPECT_EQ(end->bossName(), "GrukBoss");
  WalkHeroesInto(*end);
  ASSERT_TRUE(f.RunUntil([&] { return end->isSpawned(); }, 5.0));
  EXPECT_TRUE(kills[0].empty()) << "nothing is reported before the boss falls";
  // One kill finishes the room: the boss is the only mob in it.
  EXPECT_EQ(KillMobsUntilFinished(*end), 1);
  // The first level reports boss number 1, and although the kill happens on the master, both
  // clients hear it once.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(kills[i], std::vector<int>{1}) << i;
}

TEST_F(DungeonLevel, APackSpawnerFightsOutItsPackInTheRoomOfTheAskingHero) {
  ASSERT_TRUE(f.RunUntil([&] { return Built(0) && Built(1) && StartRoomOpen(); }, 20.0));
  RoomPlacer* fight = FightRoom();
  ASSERT_TRUE(fight);
  const std::string mob = RegisterTwoMobSpawner(*fight);
  // Fight starts and door unblocks are counted on the master to show that a summoned pack goes
  // through the usual fight of a room.
  int starts = 0;
  int unblocks = 0;
  f.In(0, [&] {
    auto& bus = core::GlobalEventManager::Get();
    bus.GetEvent<dungeon::FightStartEvent>().Subscribe(
        core::EventHandler<dungeon::FightStatusEventArgs*>::Bind(&starts, [r = &starts] { ++*r; }));
    bus.GetEvent<dungeon::DoorsUnblockEvent>().Subscribe(
        core::EventHandler<dungeon::DoorsUnblockEventArgs*>::Bind(&unblocks, [r = &unblocks] { ++*r; }));
  });
  RoomPlacer* start = f.In(0, [] { return engine::Singleton<RoomsController>::Get()->GetStartRoomPlacer(); });
  // The room's view id is needed because client 1 sends the request from its own copy of the room.
  const std::int32_t startView = f.In(0, [&] { return start->GetComponent<realtime::NetworkView>()->viewID(); });
  // Asks from client 1, then runs half a second so that the request can reach the master and the
  // spawner can be created.
  const auto ask = [&](const std::string& name, std::int32_t hero) {
    f.In(1, [&] {
      realtime::RealtimeClient::Get().FindView(startView)->GetComponent<RoomPlacer>()->SpawnMobsSpawner(name, hero);
    });
    f.world.RunFor(0.5);
  };
  const auto spawners = [&] { return f.In(0, [] { return engine::FindObjectsOfType<mobs::MobsSpawner>(); }); };

  // the master creates neither a template that is no spawner nor one for a hero the asker does not own
  ask(dungeon::DungeonScene::kRoomPointTemplate, OwnHero(1));
  ask("TestMobsSpawner", OwnHero(0));
  // Neither refused request may leave a trace: no spawner and no fight start.
  EXPECT_TRUE(spawners().empty());
  EXPECT_EQ(starts, 0);

  ask("TestMobsSpawner", OwnHero(1));
  ASSERT_EQ(spawners().size(), 1u);
  mobs::MobsSpawner* spawner = spawners().front();
  // The spawner belongs to the start room, where the asking hero stands, although the kind of its
  // mobs was borrowed from the fight room.
  EXPECT_EQ(spawner->roomPlacer(), start);
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(f.In(0, [] { return RoomDoor::isDoorsBlocked(); }));
  ASSERT_TRUE(f.RunUntil([&] { return spawner->GetMobsCount() == 2; }, 5.0));
  std::vector<engine::Ref<engine::GameObject>> spawned;
  // Finds the pack by its kind. The fight room has not been entered, so exactly two such mobs are
  // expected.
  f.In(0, [&] {
    for (mobs::MobController* controller : engine::FindObjectsOfType<mobs::MobController>()) {
      if (controller->MobPrefab() == mob) spawned.emplace_back(&controller->gameObject());
    }
  });
  ASSERT_EQ(spawned.size(), 2u);
  // The pack is passed as extra, so it is killed whether or not the start room lists these mobs as
  // its own.
  EXPECT_EQ(KillMobsUntilFinished(*start, spawned), 2);
  EXPECT_EQ(unblocks, 1);
  // The spawner removes itself once its pack has fallen, which leaves room for the next request.
  EXPECT_TRUE(spawners().empty());
  f.In(0, [] {
    EXPECT_FALSE(RoomDoor::isDoorsBlocked());
    EXPECT_EQ(RoomDoor::doorKeysCount(), 1);
  });
  // a forced fight finishes its room but ends no level
  EXPECT_EQ(Reported("RoomCleared").size(), 1u);
  EXPECT_TRUE(Reported("LevelFinished").empty());

  // the registry's request reaches the same master path, with the same sender check
  const auto askRegistry = [&](std::int32_t hero) {
    f.In(1, [&] { engine::Singleton<RoomsController>::Get()->SpawnMobsSpawner("TestMobsSpawner", hero); });
    f.world.RunFor(0.5);
  };
  // Client 0's hero again, asked for by client 1: refused here as in the room's own request.
  askRegistry(OwnHero(0));
  EXPECT_TRUE(spawners().empty());
  askRegistry(OwnHero(1));
  ASSERT_EQ(spawners().size(), 1u);
  EXPECT_EQ(spawners().front()->roomPlacer(), start);
  // The accepted request makes it two; the refused ones added nothing.
  EXPECT_EQ(starts, 2);
}

}  // namespace

namespace {

TEST_F(DungeonLevel, EachClientDropsItsOwnPlayersPickupsAtAKilledMobAndItsHeroTakesThem) {
  ASSERT_TRUE(f.RunUntil([&] { return Built(0) && Built(1) && StartRoomOpen(); }, 20.0));
  RoomPlacer* room = FightRoom();
  ASSERT_TRUE(room);
  WalkHeroesInto(*room);
  ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [&] { return !room->GetAllMobs().empty(); }); }, 15.0));
  // The mob is kept by view id, because each client hits its own copy of it.
  const std::int32_t mobId = f.In(0, [&] { return room->GetAllMobs().front()->GetComponent<realtime::NetworkView>()->viewID(); });
  const std::int32_t heroes[] = {OwnHero(0), OwnHero(1)};
  // The mob exists on the master first. Client 1 can't hit it before its copy has arrived.
  ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [&] { return realtime::RealtimeClient::Get().FindView(mobId) != nullptr; }); }));
  // Hits the mob from client i, naming that client's player and hero as the source, so the damage
  // counts as theirs.
  const auto hit = [&](int i, int damage) {
    f.In(i, [&] {
      engine::GameObject& hero = realtime::RealtimeClient::Get().FindView(heroes[i])->gameObject();
      realtime::RealtimeClient::Get().FindView(mobId)->GetComponent<player::MobHealth>()->Damage(
          damage, realtime::RealtimeClient::Get().localActorNumber(), &hero, engine::Vector3(0), false, true, nullptr);
    });
  };
  // Starts the kill counter from zero on both clients, so the 1 read later stands for this one
  // mob.
  for (int i = 0; i < 2; ++i) f.In(i, [] { engine::DeviceSettings::SetInt("MobsKilled", 0); });
  // The order matters: client 1 takes part with one point of damage while the mob still lives,
  // then client 0 kills it with far more than its health. Both must then get the kill and loot of
  // their own.
  hit(1, 1);
  hit(0, 1000000);
  const auto pickupsAt = [&](int i) {
    return f.In(i, [] { return mobs::LootPickup::CountActive("ExperienceObject"); });
  };
  // The heroes stand apart from where the loot falls until it lies.
  for (int i = 0; i < 2; ++i) {
    f.In(i, [&] { realtime::RealtimeClient::Get().FindView(heroes[i])->transform().set_position(engine::Vector3(-500, 0, -500)); });
  }
  // The first world's common table drops two experience objects for sure.
  ASSERT_TRUE(f.RunUntil([&] { return pickupsAt(0) == 2 && pickupsAt(1) == 2; }, 5.0));
  for (int i = 0; i < 2; ++i) {
    f.In(i, [] {
      EXPECT_EQ(engine::DeviceSettings::GetInt("MobsKilled"), 1);
      for (const mobs::LootPickup* pickup : engine::FindObjectsOfType<mobs::LootPickup>()) {
        // Drawn where it lies, and this client's alone.
        EXPECT_EQ(pickup->GetComponent<realtime::NetworkView>(), nullptr);
        EXPECT_NE(pickup->GetComponent<engine::MeshShape>(), nullptr);
      }
    });
  }
  // Client 0's hero walks over its own: it takes each, applying the experience effect to itself;
  // client 1's stay.
  std::vector<std::string> taken;
  // Kept in a variable because the same handler is needed again to unsubscribe.
  const auto heard = backend::PickUpEvent::Handler::Bind(&taken, [&](backend::PickUpEventArgs* args) {
    EXPECT_EQ(args->hero, &realtime::RealtimeClient::Get().FindView(heroes[0])->gameObject());
    taken.push_back(args->gameEffect->name);
  });
  f.In(0, [&] { core::GlobalEventManager::Get().GetEvent<backend::PickUpEvent>().Subscribe(heard); });
  // The positions are copied before the hero moves, since a pickup that is taken drops out of the
  // scene search.
  const std::vector<engine::Vector3> lying = f.In(0, [] {
    std::vector<engine::Vector3> at;
    for (const mobs::LootPickup* pickup : engine::FindObjectsOfType<mobs::LootPickup>()) at.push_back(pickup->transform().position());
    return at;
  });
  for (const engine::Vector3& at : lying) {
    f.In(0, [&] { realtime::RealtimeClient::Get().FindView(heroes[0])->transform().set_position(at); });
    // Long enough at each spot for the hero to take what lies there before it moves on.
    f.world.RunFor(0.2);
  }
  // The handler refers to local variables that end with the test body, while the fixture's clients
  // live on until afterwards.
  f.In(0, [&] { core::GlobalEventManager::Get().GetEvent<backend::PickUpEvent>().Unsubscribe(heard); });
  EXPECT_EQ(pickupsAt(0), 0);
  EXPECT_EQ(taken, (std::vector<std::string>{"PickUpExperience", "PickUpExperience"}));
  // Client 0's hero walked over the same places, yet the pickups of client 1 are untouched.
  EXPECT_EQ(pickupsAt(1), 2);
}

}  // namespace

namespace {

TEST_F(DungeonLevel, AMobPackItemSummonsItsPackWhereEveryPlayerStandsAndOnlyThenIsUsedUp) {
  ASSERT_TRUE(f.RunUntil([&] { return Built(0) && Built(1) && StartRoomOpen(); }, 20.0));
  RoomPlacer* fight = FightRoom();
  ASSERT_TRUE(fight);
  const std::string mob = RegisterTwoMobSpawner(*fight);
  // The items point to this effect without owning it, so it has to outlive their use.
  effects::SpawnMobPackEffect call;
  call.name = "PackCall";
  call.mobSpawnerPrefab = "TestMobsSpawner";
  auto* inventory = f.In(1, [] { return &engine::GameObject::Create("Inventory").AddComponent<items::InventoryController>(); });
  const std::int32_t heroes[] = {OwnHero(0), OwnHero(1)};
  // Each use makes a fresh item, puts it in client 1's inventory and applies the effect to that
  // client's own hero. Half a second lets the question about the players and the spawn request go
  // to the master and back.
  const auto use = [&] {
    auto item = std::make_shared<core::InventoryItem>();
    item->name = "PackCall";
    item->gameEffect = &call;
    // The item is not marked for destruction after use, so when it does vanish, the effect itself
    // has spent it.
    item->desctroyAfterUse = false;
    f.In(1, [&] {
      inventory->AddItem(item);
      call.Apply(realtime::RealtimeClient::Get().FindView(heroes[1])->gameObject(), nullptr, nullptr, std::any(item));
    });
    f.world.RunFor(0.5);
    return item;
  };
  // An item counts as held while it still has its effect and sits in a slot. Losing either one
  // counts as used up.
  const auto held = [&](const items::InventoryController::Item& item) {
    return f.In(1, [&] {
      return item->gameEffect && std::ranges::find(inventory->GetSlotItems(), item) != inventory->GetSlotItems().end();
    });
  };
  const auto spawners = [&] { return f.In(0, [] { return engine::FindObjectsOfType<mobs::MobsSpawner>(); }).size(); };
  // Client 0's hero goes to another room on both clients, then back.
  const auto placeHero0 = [&](engine::Vector3 at) {
    // Both clients move the hero, so they agree on where it stands without waiting for the
    // position to be sent.
    for (int i = 0; i < 2; ++i) {
      f.In(i, [&] { realtime::RealtimeClient::Get().FindView(heroes[0])->transform().set_position(at); });
    }
    f.world.RunFor(0.2);
  };
  // Taken before any moving: the place of client 1's hero in the start room, where both are to
  // stand for the second try.
  const engine::Vector3 together = f.In(0, [&] { return realtime::RealtimeClient::Get().FindView(heroes[1])->transform().position(); });

  placeHero0(f.In(0, [&] { return fight->transform().position(); }));
  const auto apart = use();
  EXPECT_EQ(spawners(), 0u) << "a player stands elsewhere";
  // The refused item must stay in the inventory; it is checked again after the successful use,
  // which spends another item.
  EXPECT_TRUE(held(apart)) << "a refusal keeps the item";

  placeHero0(together);
  const auto summons = use();
  EXPECT_EQ(spawners(), 1u);
  EXPECT_FALSE(held(summons)) << "used up once the spawn is asked for";
  EXPECT_TRUE(held(apart));

  // The using client decides from its own view of the fight, so the test waits until client 1
  // knows that it is in battle.
  ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [] { return run::GameManager::Get().IsInBattle(); }); }));
  const auto inFight = use();
  // Still the one spawner from the successful use.
  EXPECT_EQ(spawners(), 1u) << "none during a fight";
  EXPECT_TRUE(held(inFight));
}

// Each registry answer goes to the use that asked for it: two players blowing the horn in the same
// moment both summon a pack and both spend their item.
TEST_F(DungeonLevel, TwoPlayersUsingAMobPackItemAtOnceBothSummonAndBothSpendIt) {
  ASSERT_TRUE(f.RunUntil([&] { return Built(0) && Built(1) && StartRoomOpen(); }, 20.0));
  RoomPlacer* fight = FightRoom();
  ASSERT_TRUE(fight);
  RegisterTwoMobSpawner(*fight);
  // Both clients' items point to this one effect object, so nothing about a single use may be kept
  // in a way that the other use overwrites.
  effects::SpawnMobPackEffect call;
  call.name = "PackCall";
  call.mobSpawnerPrefab = "TestMobsSpawner";
  const std::int32_t heroes[] = {OwnHero(0), OwnHero(1)};
  // Both heroes stand together in the start room on both clients.
  const engine::Vector3 together = f.In(0, [&] { return realtime::RealtimeClient::Get().FindView(heroes[0])->transform().position(); });
  // Hero 1 is moved to hero 0 on both clients, as a use is refused while a player stands
  // elsewhere.
  for (int i = 0; i < 2; ++i) {
    f.In(i, [&] { realtime::RealtimeClient::Get().FindView(heroes[1])->transform().set_position(together); });
  }
  f.world.RunFor(0.2);
  items::InventoryController* inventories[2];
  items::InventoryController::Item items[2];
  for (int i = 0; i < 2; ++i) {
    inventories[i] = f.In(i, [] { return &engine::GameObject::Create("Inventory").AddComponent<items::InventoryController>(); });
    items[i] = std::make_shared<core::InventoryItem>();
    items[i]->name = "PackCall";
    items[i]->gameEffect = &call;
    items[i]->desctroyAfterUse = false;
    // Each client puts its item into its own inventory, before either effect is applied.
    f.In(i, [&] { inventories[i]->AddItem(items[i]); });
  }
  // The world doesn't run between the two uses, so both questions are open at the same time. A
  // step in between would let the first one finish and hide a mix-up of the answers.
  for (int i = 0; i < 2; ++i) {
    f.In(i, [&] { call.Apply(realtime::RealtimeClient::Get().FindView(heroes[i])->gameObject(), nullptr, nullptr, std::any(items[i])); });
  }
  // One run for both uses: question, answer and spawn request.
  f.world.RunFor(1.0);
  // Two packs, one for each use; the first must not make the second one be refused.
  EXPECT_EQ(f.In(0, [] { return engine::FindObjectsOfType<mobs::MobsSpawner>(); }).size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const bool held = f.In(i, [&] {
      const auto& slots = inventories[i]->GetSlotItems();
      // The item is looked up in the inventory of the client that used it, so a client whose
      // answer went to the other would still hold its item.
      return items[i]->gameEffect && std::ranges::find(slots, items[i]) != slots.end();
    });
    EXPECT_FALSE(held) << "client " << i << "'s use was lost";
  }
}

TEST_F(DungeonLevel, ARoomQuestionTakesItsAnswerFromTheMasterOnly) {
  ASSERT_TRUE(f.RunUntil([&] { return Built(0) && Built(1) && StartRoomOpen(); }, 20.0));
  const std::int32_t hero = OwnHero(1);
  // Far outside the dungeon, so the master's true answer is "in no room".
  for (int i = 0; i < 2; ++i) {
    f.In(i, [&] { realtime::RealtimeClient::Get().FindView(hero)->transform().set_position(engine::Vector3(-500, 0, -500)); });
  }
  f.world.RunFor(0.2);
  // Collects each answer the callback gets, so an extra one would show as well as a wrong one.
  std::vector<bool> answers;
  f.In(1, [&] {
    auto* rooms = engine::Singleton<RoomsController>::Get();
    // The question is asked first, so it is already waiting when the other answer arrives. Both go
    // out without a world step between them.
    rooms->IsPlayerInRoom(hero, [&](std::int32_t, bool inRoom) { answers.push_back(inRoom); });
    // Before the master's answer arrives, a non-master's says "in a room", through the room.
    const std::int32_t asker = realtime::RealtimeClient::Get().localActorNumber();
    ASSERT_TRUE(raw->Send(realtime::Op::Rpc, {rooms->GetComponent<realtime::NetworkView>()->viewID(),
                                              std::string("AnswerIsPlayerInRoom"), engine::ValueArray{hero, true},
                                              static_cast<std::int32_t>(realtime::RpcTarget::Player), asker}));
  });
  f.world.RunFor(0.5);
  // The sent answer says true and the master's says false. A single false means that the first was
  // ignored and did not use up the waiting question either.
  EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(DungeonLevel, AKeyDroppedByLootIsPickedUpByTheOwnHeroWalkingUpToIt) {
  ASSERT_TRUE(f.RunUntil([&] { return Built(0) && Built(1); }, 20.0));
  const std::int32_t hero = OwnHero(1);
  f.In(1, [&] {
    // Sets a known starting count, so the 1 at the end is the key picked up here.
    player::KeysController::SetAllKeys(0);
    const engine::Vector3 at = realtime::RealtimeClient::Get().FindView(hero)->transform().position();
    // Placed five units along x from the hero, unrotated: the quaternion's first value is w.
    core::PoolsManager::Inst("Key", at + engine::Vector3(5, 0, 0), engine::Quaternion(1, 0, 0, 0));
  });
  f.world.RunFor(0.2);
  EXPECT_EQ(f.In(1, [] { return player::KeysController::GetAllKeys(); }), 0) << "out of reach";
  f.In(1, [&] {
    auto& go = realtime::RealtimeClient::Get().FindView(hero)->transform();
    // The same offset as the key's, so the hero now stands right on it. The variable holds the
    // hero's transform.
    go.set_position(go.position() + engine::Vector3(5, 0, 0));
  });
  f.world.RunFor(0.2);
  EXPECT_EQ(f.In(1, [] { return player::KeysController::GetAllKeys(); }), 1);
  // The key goes out of use when taken, so it can't be picked up a second time.
  EXPECT_EQ(f.In(1, [] { return mobs::LootPickup::CountActive("Key"); }), 0) << "back to its pool";
}

// The first fight rooms cleared fill again from spawn areas. A new master goes on where the last
// one stopped: the next cleared room takes the next area number, none is numbered twice.
TEST_F(DungeonLevel, ANewMasterGoesOnPlacingSpawnAreasWhereTheLastOneStopped) {
  ASSERT_TRUE(f.RunUntil([&] { return Built(0) && Built(1) && StartRoomOpen(); }, 20.0));
  // Room ids, not pointers: the second room is cleared through client 1, which has objects of its
  // own. Rooms with empty packs are left out, as they would have no mobs to kill.
  const std::vector<std::int32_t> fights = f.In(0, [] {
    std::vector<std::int32_t> ids;
    for (RoomPlacer* room : engine::FindObjectsOfType<RoomPlacer>()) {
      if (room->CurRoomType() == RoomPlacer::RoomType::fight && !room->isEndRoom() && room->mobPacks() &&
          !room->mobPacks()->empty()) {
        ids.push_back(room->cellId());
      }
    }
    return ids;
  });
  // One room for each master.
  ASSERT_GE(fights.size(), 2u);
  const auto room = [&](int i, std::int32_t id) {
    return f.In(i, [&] { return engine::Singleton<RoomsController>::Get()->GetRoom(id); });
  };
  const auto areaNumbers = [&](int i) {
    return f.In(i, [] {
      std::vector<int> numbers;
      for (const mobs::MobSpawnerArea* area : mobs::MobSpawnerArea::GetConstSpawnAreas()) numbers.push_back(area->number());
      // Sorted, so the comparison doesn't depend on the order in which the areas were created on a
      // client.
      std::sort(numbers.begin(), numbers.end());
      return numbers;
    });
  };
  // Client i, as master, clears the room: every living mob in it is killed until it finishes.
  const auto clear = [&](int i, std::int32_t id) {
    // A failed ASSERT in here leaves just this lambda, and the test goes on after the call; the
    // waits for the area numbers then fail too.
    RoomPlacer* placer = room(i, id);
    ASSERT_TRUE(placer);
    WalkHeroesInto(*placer);
    ASSERT_TRUE(f.RunUntil([&] { return f.In(i, [&] { return placer->isSpawned(); }); }, 5.0));
    // Unlike KillMobsUntilFinished, which works on client 0, this kills on client i, since after
    // the change client 1 is the master.
    ASSERT_TRUE(f.RunUntil([&] {
      return f.In(i, [&] {
        for (engine::GameObject* mob : placer->GetAllMobs()) {
          auto* health = mob->GetComponent<player::MobHealth>();
          if (health && !health->isDead()) health->KillMob(engine::Vector3(0));
        }
        return placer->IsFinish();
      });
    }, 60.0));
  };

  clear(0, fights[0]);
  // The first cleared room gives area 1, and client 1 must know it before it takes over, because
  // it has to count on from there.
  ASSERT_TRUE(f.RunUntil([&] { return areaNumbers(0) == std::vector<int>{1} && areaNumbers(1) == std::vector<int>{1}; }, 5.0));

  f.In(0, [] { realtime::RealtimeClient::Get().SetMasterClient(realtime::RealtimeClient::Get().players()[1].actorNumber); });
  // Waits until both clients agree on the new master, so that neither of them runs the rooms at
  // the same time as the other.
  ASSERT_TRUE(f.RunUntil([&] { return f.client(1).isMasterClient() && !f.client(0).isMasterClient(); }, 5.0));
  clear(1, fights[1]);
  // Number 2 follows 1. Starting again would give 1 and 1, skipping would give 1 and 3.
  ASSERT_TRUE(f.RunUntil([&] { return areaNumbers(1) == std::vector<int>{1, 2}; }, 5.0)) << "the new master made no area";
  ASSERT_TRUE(f.RunUntil([&] { return areaNumbers(0) == std::vector<int>{1, 2}; }, 5.0));
  // One more second, so that an area placed late or twice would still be seen.
  f.world.RunFor(1.0);
  EXPECT_EQ(areaNumbers(1), (std::vector<int>{1, 2}));
}

// The second world's levels (the e2e roads play world 1), whose spawn list authors two ambushes
// and two scripted waves.
class SecondWorldLevel : public DungeonLevel {
 protected:
  // This one number selects the world setting, the map file levels/LevelMap2.json and, through
  // ForWorld(2) in OwnKinds, the spawn list; they have to stay in step.
  int World() const override { return 2; }

  // The kinds this world's spawn areas bring.
  static std::set<std::string> OwnKinds() {
    // A set, because the spawn list may name a kind more than once and the tests just ask whether
    // a kind belongs.
    std::set<std::string> kinds;
    for (const core::MobSpawnData& kind : core::MobsSpawnLists::Get().ForWorld(2)->mobs) kinds.insert(kind.mobPrefab);
    return kinds;
  }

  // Client i's living mobs that a spawn area created, by view id, with their names and most health.
  std::map<std::int32_t, std::pair<std::string, float>> AreaMobs(int i) {
    return f.In(i, [] {
      std::map<std::int32_t, std::pair<std::string, float>> found;
      for (mobs::MobController* mob : engine::FindObjectsOfType<mobs::MobController>()) {
        const auto* health = mob->GetComponent<player::MobHealth>();
        const auto* view = mob->GetComponent<realtime::NetworkView>();
        // An area view id of 0 marks a mob that no spawn area made. Dead mobs and those without a
        // network view are left out as well.
        if (!health || health->isDead() || !view || mob->GetMobAreaViewID() == 0) continue;
        // View ids are shared by the clients, so the maps of both can be compared directly.
        found[view->viewID()] = {mob->gameObject().name(), mob->GetComponent<player::PlayerParams>()->maxHp.GetValue()};
      }
      return found;
    });
  }

  // Client i's living mobs of the world's own kinds that no spawn area created (the ambush packs'
  // and the waves'), by view id, with their names. The rooms of these levels field other kinds.
  std::map<std::int32_t, std::string> ListMobs(int i) {
    return f.In(i, [] {
      std::map<std::int32_t, std::string> found;
      for (mobs::MobController* mob : engine::FindObjectsOfType<mobs::MobController>()) {
        const auto* health = mob->GetComponent<player::MobHealth>();
        const auto* view = mob->GetComponent<realtime::NetworkView>();
        const std::string& name = mob->gameObject().name();
        // The opposite of the filter in AreaMobs, narrowed to this world's kinds, which keeps the
        // mobs of the rooms' own packs out of the count.
        if (!health || health->isDead() || !view || mob->GetMobAreaViewID() != 0 || !OwnKinds().contains(name)) continue;
        found[view->viewID()] = mob->gameObject().name();
      }
      return found;
    });
  }
  // Client i's ambush places by cell id, with whether each has fired.
  std::map<std::int32_t, bool> PlaceCells(int i) {
    return f.In(i, [] {
      std::map<std::int32_t, bool> cells;
      for (const mobs::MobSpawnerPlace* place : engine::FindObjectsOfType<mobs::MobSpawnerPlace>()) {
        cells[place->cellId()] = place->isSpawned();
      }
      return cells;
    });
  }
  // Client i's heroes to the centre of that room cell.
  void WalkHeroesOf(int i, std::int32_t cellId) {
    // Moves heroes on client i alone and takes the room from that client. That way it also works
    // after the other client has left, which WalkHeroesInto, reading from client 0, would not.
    f.In(i, [&] {
      const RoomPlacer* room = engine::Singleton<RoomsController>::Get()->GetRoom(cellId);
      ASSERT_TRUE(room);
      for (engine::GameObject* hero : run::GameManager::Get().GetAllPlayersCloneList()) {
        hero->transform().set_position(room->transform().position());
      }
    });
  }
};

TEST_F(SecondWorldLevel, AnAmbushPlaceDropsItsPackOnceWhenAHeroWalksIntoItsRoomTheSameOnBothClients) {
  ASSERT_TRUE(f.RunUntil([&] { return Built(0) && Built(1) && StartRoomOpen(); }, 20.0));
  const std::vector<mobs::MobSpawnerPlace*> places = f.In(0, [] { return engine::FindObjectsOfType<mobs::MobSpawnerPlace>(); });
  ASSERT_EQ(places.size(), 2u);
  EXPECT_EQ(PlaceCells(1), PlaceCells(0));
  // Picks the place with the lower cell id, so the choice doesn't depend on the order in which the
  // objects are found.
  mobs::MobSpawnerPlace* ambush = places[0]->cellId() < places[1]->cellId() ? places[0] : places[1];
  mobs::MobSpawnerPlace* other = ambush == places[0] ? places[1] : places[0];
  RoomPlacer* room = f.In(0, [&] { return engine::Singleton<RoomsController>::Get()->GetRoom(ambush->cellId()); });
  RoomPlacer* start = f.In(0, [] { return engine::Singleton<RoomsController>::Get()->GetStartRoomPlacer(); });
  ASSERT_TRUE(room && start);
  EXPECT_EQ(room->CurRoomType(), RoomPlacer::RoomType::fight);
  EXPECT_FALSE(room->isEndRoom());
  // A second with nobody in the room: an ambush must wait for a hero and not fire by itself.
  f.world.RunFor(1.0);
  EXPECT_TRUE(ListMobs(0).empty());

  WalkHeroesInto(*room);
  ASSERT_TRUE(f.RunUntil([&] { return ListMobs(0).size() == 3; }, 5.0));
  const std::map<std::int32_t, std::string> dropped = ListMobs(0);
  // A multiset, so two mobs of one kind count as two.
  std::multiset<std::string> names;
  for (const auto& [id, name] : dropped) names.insert(name);
  EXPECT_EQ(names, (std::multiset<std::string>{"ScarabMob", "ScarabMob", "WaspMob"}));
  // Compares ids and names, so client 1 must show the very same mobs and not a pack of its own.
  ASSERT_TRUE(f.RunUntil([&] { return ListMobs(1) == dropped; }, 2.0));
  EXPECT_FALSE(f.In(0, [&] { return other->isSpawned(); }));
  // The other client's copy of the place knows it has fired.
  ASSERT_TRUE(f.RunUntil([&] { return PlaceCells(1).at(ambush->cellId()); }, 2.0));
  EXPECT_FALSE(PlaceCells(1).at(other->cellId()));

  // Out to the start room and back: the place has dropped its pack for good.
  WalkHeroesInto(*start);
  // Time for the room to notice that the heroes have left, so that the next walk is a new entry.
  f.world.RunFor(1.0);
  WalkHeroesInto(*room);
  f.world.RunFor(2.0);
  // The map must be unchanged: same ids, nothing added. A second drop would make it six.
  EXPECT_EQ(ListMobs(0), dropped);
  EXPECT_EQ(ListMobs(1), dropped);
}

TEST_F(SecondWorldLevel, ANewMasterFiresTheAmbushesTheLeavingMasterLeftOnceAndNotTheFiredOne) {
  ASSERT_TRUE(f.RunUntil([&] { return Built(0) && Built(1) && StartRoomOpen(); }, 20.0));
  const std::map<std::int32_t, bool> cells = PlaceCells(0);
  ASSERT_EQ(cells.size(), 2u);
  // The map is ordered by cell id, so first is the place with the lower id and second the other.
  const std::int32_t first = cells.begin()->first;
  const std::int32_t second = std::next(cells.begin())->first;
  // Just client 0 moves its heroes; the ambush is the master's to fire.
  WalkHeroesOf(0, first);
  // Client 1 must know both the mobs and the fired mark before the master goes, since it has to
  // carry on from that knowledge.
  ASSERT_TRUE(f.RunUntil([&] { return ListMobs(1).size() == 3 && PlaceCells(1).at(first); }, 5.0));

  // The master leaves before the second ambush room; the other walks into it.
  f.In(0, [] { realtime::RealtimeClient::Get().LeaveRoom(); });
  ASSERT_TRUE(f.RunUntil([&] { return f.client(1).isMasterClient(); }, 10.0));
  f.world.RunFor(1.0);
  const std::map<std::int32_t, std::string> before = ListMobs(1);
  // The dropped pack stays when the master who dropped it leaves.
  ASSERT_EQ(before.size(), 3u);
  WalkHeroesOf(1, second);
  // Three mobs of the first pack and three of the second make six.
  ASSERT_TRUE(f.RunUntil([&] { return ListMobs(1).size() == 6; }, 5.0)) << "the new master dropped no pack";
  f.world.RunFor(2.0);
  EXPECT_EQ(ListMobs(1).size(), 6u);
  EXPECT_TRUE(PlaceCells(1).at(second));
  // Back into the room whose pack the last master dropped: nothing more.
  WalkHeroesOf(1, first);
  f.world.RunFor(2.0);
  const std::map<std::int32_t, std::string> after = ListMobs(1);
  EXPECT_EQ(after.size(), 6u);
  // Equal counts could hide a pack that was replaced, so each mob of the first pack is looked up
  // by its id.
  for (const auto& [id, name] : before) EXPECT_TRUE(after.count(id)) << name << " " << id;
}

// The first fight room the ambushes leave fights the world's scripted waves: its doors shut while
// they run, the second wave follows the first once it is cleared, the same mobs on both clients,
// and the waves' end opens the doors and finishes the room.
TEST_F(SecondWorldLevel, TheWaveRoomFightsItsScriptedWavesBehindShutDoorsAndItsEndOpensThem) {
  ASSERT_TRUE(f.RunUntil([&] { return Built(0) && Built(1) && StartRoomOpen(); }, 20.0));
  const auto spawnerCell = [&](int i) {
    return f.In(i, [] {
      const std::vector<mobs::MobSpawner*> all = engine::FindObjectsOfType<mobs::MobSpawner>();
      // Gives -2 unless exactly one spawner exists, so the check for a cell of 0 or more covers a
      // missing one, several, and one without a cell.
      return all.size() == 1 ? all.front()->cellId() : std::int32_t{-2};
    });
  };
  const std::int32_t cell = spawnerCell(0);
  ASSERT_GE(cell, 0);
  // The other client hears the spawner's cell a little later than the master sets it.
  ASSERT_TRUE(f.RunUntil([&] { return spawnerCell(1) == cell; }, 2.0));
  EXPECT_FALSE(PlaceCells(0).count(cell)) << "the wave room holds an ambush too";
  RoomPlacer* room = f.In(0, [&] { return engine::Singleton<RoomsController>::Get()->GetRoom(cell); });
  ASSERT_TRUE(room);
  EXPECT_EQ(room->CurRoomType(), RoomPlacer::RoomType::fight);
  f.world.RunFor(1.0);
  EXPECT_TRUE(ListMobs(0).empty());

  const auto names = [](const std::map<std::int32_t, std::string>& mobs) {
    std::multiset<std::string> found;
    for (const auto& [id, name] : mobs) found.insert(name);
    return found;
  };
  // Kills on the master, and not just in this room: it goes through the whole scene.
  const auto killAll = [&] {
    f.In(0, [] {
      for (player::MobHealth* mob : engine::FindObjectsOfType<player::MobHealth>()) {
        if (!mob->isDead()) mob->KillMob(engine::Vector3(0));
      }
    });
  };
  WalkHeroesInto(*room);
  // Going in starts the fight in the usual way: the room counts as spawned and the doors lock,
  // though the mobs come from the waves.
  ASSERT_TRUE(f.RunUntil([&] { return room->isSpawned(); }, 5.0));
  EXPECT_TRUE(f.In(0, [] { return RoomDoor::isDoorsBlocked(); }));
  ASSERT_TRUE(f.RunUntil([&] { return ListMobs(0).size() == 3; }, 5.0));
  const std::map<std::int32_t, std::string> first = ListMobs(0);
  EXPECT_EQ(names(first), (std::multiset<std::string>{"ScarabMob", "ScarabMob", "WaspMob"}));
  ASSERT_TRUE(f.RunUntil([&] { return ListMobs(1) == first; }, 2.0));
  // The room fights the waves, not its own packs.
  EXPECT_TRUE(f.In(0, [&] { return room->GetAllMobs().empty(); }));
  // With the first wave alive, two more seconds must bring nothing: the next wave waits for the
  // kills, not for a clock.
  f.world.RunFor(2.0);
  EXPECT_EQ(ListMobs(0), first);

  killAll();
  // ListMobs leaves the dead out, so four means the second wave has come in full and none of the
  // first is counted.
  ASSERT_TRUE(f.RunUntil([&] { return ListMobs(0).size() == 4; }, 5.0));
  const std::map<std::int32_t, std::string> second = ListMobs(0);
  EXPECT_EQ(names(second), (std::multiset<std::string>{"ScarabMob", "ScarabMob", "WaspMob", "WaspMob"}));
  ASSERT_TRUE(f.RunUntil([&] { return ListMobs(1) == second; }, 2.0));
  // The doors stay shut and the room unfinished between and during the waves.
  EXPECT_TRUE(f.In(0, [] { return RoomDoor::isDoorsBlocked(); }));
  EXPECT_FALSE(room->IsFinish());

  killAll();
  // With no third wave to come, the second one's end is the end of the room.
  ASSERT_TRUE(f.RunUntil([&] { return room->IsFinish(); }, 10.0));
  EXPECT_FALSE(f.In(0, [] { return RoomDoor::isDoorsBlocked(); }));
  EXPECT_TRUE(ListMobs(0).empty());
}

// A master change in the middle of the first wave: the new master follows the wave's living mobs,
// runs the second wave once they are cleared and finishes the room at the end.
TEST_F(SecondWorldLevel, ANewMasterGoesOnWithTheWavesWhereTheLastOneStood) {
  ASSERT_TRUE(f.RunUntil([&] { return Built(0) && Built(1) && StartRoomOpen(); }, 20.0));
  const std::int32_t cell = f.In(0, [] { return engine::FindObjectOfType<mobs::MobSpawner>()->cellId(); });
  RoomPlacer* room = f.In(0, [&] { return engine::Singleton<RoomsController>::Get()->GetRoom(cell); });
  ASSERT_TRUE(room);
  WalkHeroesInto(*room);
  // Waits on client 1's view, since that client has to take the wave over.
  ASSERT_TRUE(f.RunUntil([&] { return ListMobs(1).size() == 3; }, 8.0));
  // The wave has finished spawning and the other client has heard so.
  f.world.RunFor(1.0);
  // The number of living wave mobs that client i's copy of the spawner follows.
  const auto countOn = [&](int i) {
    return f.In(i, [] { return engine::FindObjectOfType<mobs::MobSpawner>()->currentWaveMobsCount(); });
  };
  EXPECT_EQ(countOn(0), 3);

  f.In(0, [] { realtime::RealtimeClient::Get().SetMasterClient(realtime::RealtimeClient::Get().players()[1].actorNumber); });
  ASSERT_TRUE(f.RunUntil([&] { return f.client(1).isMasterClient() && !f.client(0).isMasterClient(); }, 5.0));
  // The new master has to pick up the three mobs it did not spawn. Following none, it could not
  // tell when the wave is cleared.
  ASSERT_TRUE(f.RunUntil([&] { return countOn(1) == 3; }, 2.0)) << "the new master follows no wave mobs";
  // The old master lets go of them, so just one client decides when the next wave starts.
  EXPECT_EQ(countOn(0), 0);
  // room belongs to client 0; the finish has to be read from the new master's own object.
  RoomPlacer* taken = f.In(1, [&] { return engine::Singleton<RoomsController>::Get()->GetRoom(cell); });
  ASSERT_TRUE(taken);
  // The kills have to be made on client 1, which is the master now.
  const auto killAllOn1 = [&] {
    f.In(1, [] {
      for (player::MobHealth* mob : engine::FindObjectsOfType<player::MobHealth>()) {
        if (!mob->isDead()) mob->KillMob(engine::Vector3(0));
      }
    });
  };
  killAllOn1();
  ASSERT_TRUE(f.RunUntil([&] { return ListMobs(1).size() == 4; }, 5.0)) << "the second wave did not come";
  ASSERT_TRUE(f.RunUntil([&] { return ListMobs(0) == ListMobs(1); }, 2.0));
  // An extra second, in which a second wave started by both clients would show as more than four
  // mobs.
  f.world.RunFor(1.0);
  EXPECT_EQ(ListMobs(1).size(), 4u);
  killAllOn1();
  ASSERT_TRUE(f.RunUntil([&] { return taken->IsFinish(); }, 10.0));
  EXPECT_FALSE(f.In(1, [] { return RoomDoor::isDoorsBlocked(); }));
  EXPECT_TRUE(ListMobs(1).empty());
}

// A cleared fight room's spawn area brings this world's own kinds, each in its own figure, the same
// mobs at the same health on both clients.
TEST_F(SecondWorldLevel, ItsSpawnAreasBringItsOwnKindsAlikeOnBothClients) {
  ASSERT_TRUE(f.RunUntil([&] { return Built(0) && Built(1) && StartRoomOpen(); }, 20.0));
  RoomPlacer* room = FightRoom();
  ASSERT_TRUE(room);
  WalkHeroesInto(*room);
  ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [&] { return room->isSpawned(); }); }, 5.0));
  // A spawn area comes once the room has been cleared, so the room's own fight is finished first.
  KillMobsUntilFinished(*room);
  // An area places its mobs out of the heroes' way: they go back to the start room.
  RoomPlacer* start = f.In(0, [] { return engine::Singleton<RoomsController>::Get()->GetStartRoomPlacer(); });
  ASSERT_TRUE(start);
  WalkHeroesInto(*start);
  // The area fills over time; two mobs are enough to check more than a single one.
  ASSERT_TRUE(f.RunUntil([&] { return AreaMobs(0).size() >= 2; }, 60.0)) << "the area brought no mobs";
  // A snapshot to go through below. The comparison between the clients reads both maps afresh,
  // since the area may still be adding mobs.
  const auto brought = AreaMobs(0);
  ASSERT_TRUE(f.RunUntil([&] { return AreaMobs(1) == AreaMobs(0); }, 2.0));
  const std::set<std::string> own = OwnKinds();
  f.In(1, [&] {
    for (const auto& [id, mob] : brought) {
      EXPECT_TRUE(own.contains(mob.first)) << mob.first << " is not this world's";
      // its configured health at least, not the defaults of a kind without a template
      EXPECT_GE(mob.second, static_cast<float>(mobs::MobTemplates::Get().Find(mob.first).health)) << mob.first;
      const realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(id);
      ASSERT_NE(view, nullptr) << mob.first;
      const engine::GameObject& go = view->gameObject();
      // The look is taken from the shared table and compared with the object that client 1 drew:
      // its colour, and its first part as a named child.
      const mobs::MobLook look = mobs::MobLooks::Get().Find(mob.first);
      EXPECT_EQ(go.GetComponent<engine::MeshShape>()->color(), look.color) << mob.first;
      ASSERT_FALSE(look.parts.empty()) << mob.first;
      EXPECT_NE(go.transform().Find(look.parts.front().name), nullptr) << mob.first;
    }
  });
}

}  // namespace
