/*
 * Checks dungeon parts by running them in a small offline engine world and looking at the objects
 * they leave behind. A test registers the templates its components look up by name, creates
 * objects and sets them up, then calls a method or publishes a global event and steps frames by
 * hand. Results are read from component getters, object names and active flags. Templates, events
 * and the network client are reached through shared Get() accessors, so registering must come
 * before instantiating and subscribing before publishing. Time advances only when a test calls
 * Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/Quat.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/Json.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TreeAsset.h"
#include "engine/grid/Cell.h"
#include "engine/grid/Dungeon.h"
#include "engine/grid/GridDungeonBuilder.h"
#include "engine/grid/GridDungeonConfig.h"
#include "engine/grid/GridDungeonModel.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/LevelDefinition.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/build/FindStartEndRooms.h"
#include "src/dungeon/build/FireFloorTemplate.h"
#include "src/dungeon/objects/FireFloor.h"
#include "src/dungeon/hostages/HostageTeleport.h"
#include "src/dungeon/hostages/HostagesController.h"
#include "src/dungeon/rooms/DoorsParticles.h"
#include "src/dungeon/rooms/RoomDoor.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/mobai/MobTasks.h"

namespace {

using dungeon::DoorParticleSet;

// One offline master client, stepped by hand.
class DungeonPieces : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::PhysicsLayers::Register();
    auto& client = realtime::RealtimeClient::Get();
    // Offline mode comes before CreateRoom so that the room is made locally, without a server.
    // Scene objects such as the door in SpawnDoor are instantiated into this room.
    client.set_offlineMode(true);
    client.CreateRoom("pieces");
    Step();
  }
  // Runs whole frames of 1/60 s until the requested time is reached. The default argument gives
  // exactly one frame, because t equals the limit after the first pass. Longer spans can differ by
  // a frame through float rounding, so timing tests should keep a margin around their thresholds.
  void Step(float seconds = 1.0f / 60.0f) {
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) context.Step(1.0f / 60.0f);
  }
  // Active objects whose name starts with prefix (pools may rename their copies).
  static int Count(const std::string& prefix) {
    int n = 0;
    // The bool adds 0 or 1. Testing activeInHierarchy leaves out pooled copies that are switched
    // off, and also objects hidden by an inactive parent.
    engine::Current().world().ForEachObject(
        [&](engine::GameObject& go) { n += go.name().starts_with(prefix) && go.activeInHierarchy(); });
    return n;
  }

  // The scope refers to the context, so the context must be declared first: members are built in
  // this order and destroyed in reverse, which ends the scope while its context still exists.
  engine::Context context;
  engine::ContextScope scope{context};
};

class DoorParticles : public DungeonPieces {
 protected:
  void SetUp() override {
    DungeonPieces::SetUp();
    auto& templates = engine::TemplateRegistry::Get();
    // The effects need no content. Their names are enough, since the tests tell them apart by the
    // name of the shown copy, for example "open(Clone)".
    for (const char* effect : {"open", "canOpen", "closed"}) templates.Register(effect, [](engine::GameObject&) {});
    templates.Register("TestDoor", [](engine::GameObject& go) {
      go.AddComponent<dungeon::RoomDoor>();
      auto& particles = go.AddComponent<dungeon::DoorsParticles>();
      particles.SetParticles("open", "canOpen", "closed");
    });
  }
  // A fresh networked door, as the master's build creates it.
  void SpawnDoor() {
    engine::GameObject* go = realtime::RealtimeClient::Get().InstantiateSceneObject(
        "TestDoor", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0));
    // Both pointers are borrowed from the spawned object and are overwritten by the next spawn.
    // They must not be used once the door has been destroyed.
    door = go->GetComponent<dungeon::RoomDoor>();
    particles = go->GetComponent<dungeon::DoorsParticles>();
  }
  // Gives "none" both when no effect is current and when the current one is switched off, so a
  // hidden effect can't pass as a shown one.
  std::string Shown() const {
    engine::GameObject* shown = particles->curParticle();
    return shown && shown->activeSelf() ? shown->name() : "none";
  }

  dungeon::RoomDoor* door = nullptr;
  dungeon::DoorsParticles* particles = nullptr;
};

// A new door shows closed, yet a first "previous" leads to canOpen. On a locked door, previous,
// close, previous therefore goes canOpen, closed, canOpen. On an unlocked door, open, battleClose,
// previous goes open, closed, open.
TEST_F(DoorParticles, EachStateShowsOneEffectAndPreviousReturnsToTheLastOne) {
  struct Case {
    const char* name;
    bool unlock;  // the door's key is spent before the states arrive
    std::vector<DoorParticleSet> states;
    const char* shown;
  };
  const std::vector<Case> cases = {
      {"created", false, {}, "closed(Clone)"},
      {"start room unblocked", false, {DoorParticleSet::previous}, "canOpen(Clone)"},
      {"key spent on a locked door", false, {DoorParticleSet::previous, DoorParticleSet::close}, "closed(Clone)"},
      {"and the room cleared", false, {DoorParticleSet::previous, DoorParticleSet::close, DoorParticleSet::previous},
       "canOpen(Clone)"},
      {"a locked door ignores open", false, {DoorParticleSet::open}, "closed(Clone)"},
      {"an unlocked door opens", true, {DoorParticleSet::open}, "open(Clone)"},
      {"close on an unlocked door acts as open", true, {DoorParticleSet::close}, "open(Clone)"},
      {"a fight closes it", true, {DoorParticleSet::open, DoorParticleSet::battleClose}, "closed(Clone)"},
      {"clearing returns to open", true,
       {DoorParticleSet::open, DoorParticleSet::battleClose, DoorParticleSet::previous}, "open(Clone)"},
  };
  for (const Case& c : cases) {
    SpawnDoor();
    if (c.unlock) door->set_isLocked(false);
    for (const DoorParticleSet state : c.states) {
      dungeon::DoorsParticlesChangeEventArgs args{state};
      // The event is global and names no door, so any listening door would receive it. No frame is
      // stepped before the check, so the door has to react within Publish.
      core::GlobalEventManager::Get().GetEvent<dungeon::DoorsParticlesChangeEvent>().Publish(&args);
    }
    EXPECT_EQ(Shown(), c.shown) << c.name;
    // Shown looks at the current effect alone. Counting all three copies also catches an earlier
    // effect that was left on after a change.
    int active = 0;
    for (auto* copy : {particles->curOpenParticle(), particles->curCanOpenParticle(), particles->curClosedParticle()}) {
      active += copy->activeSelf();
    }
    EXPECT_EQ(active, 1) << c.name;
    engine::Destroy(door->gameObject());
    // Gives the destruction a frame to finish before the next case spawns a door that listens to
    // the same event.
    Step();
  }
}

TEST_F(DungeonPieces, FindStartEndRoomsTakesTheFurthestRoomsAndTheMasterPlacesTheEndPoint) {
  engine::TemplateRegistry::Get().Register("EndPoint", [](engine::GameObject&) {});
  engine::GameObject& go = engine::GameObject::Create("Dungeon");
  go.AddComponent<engine::grid::GridDungeonBuilder>();
  auto& config = go.AddComponent<engine::grid::GridDungeonConfig>();
  // A fixed seed keeps the layout repeatable. The expected rooms are still asked of the model
  // rather than written down as ids.
  config.Seed = 12345;
  config.NumCells = 20;
  auto& dungeon = go.AddComponent<engine::grid::Dungeon>();
  auto& listener = go.AddComponent<dungeon::FindStartEndRooms>();
  listener.set_levelEndPointPrefaub("EndPoint");
  engine::GameObject& levelStart = engine::GameObject::Create("LevelStart");
  listener.set_levelStartPoint(&levelStart);
  // Stays empty until the start room event arrives, so a missing event is told apart from a room
  // with a default id. The handler copies the room and so keeps no pointer to the arguments.
  std::optional<engine::grid::Cell> published;
  core::GlobalEventManager::Get().GetEvent<dungeon::StartRoomChangedEvent>().Subscribe(
      core::EventHandler<dungeon::RoomChangedEventArgs*>::Bind(
          &published, [&published](dungeon::RoomChangedEventArgs* const& args) { published = args->room; }));
  // Lets the new components run a frame before Build; the subscription above is already in place
  // by then.
  Step();
  dungeon.Build();
  Step();

  const auto& model = *dungeon.model();
  const auto furthest = model.FindFurthestRooms();
  // Stops the test here if either room is missing, because the lines below dereference both. Index
  // 0 is the start room and index 1 the end room.
  ASSERT_TRUE(furthest[0] && furthest[1]);
  ASSERT_TRUE(listener.startCell() && listener.endCell());
  EXPECT_EQ(listener.startCell()->id, furthest[0]->id);
  EXPECT_EQ(listener.endCell()->id, furthest[1]->id);
  ASSERT_TRUE(published);
  EXPECT_EQ(published->id, furthest[0]->id);
  EXPECT_EQ(levelStart.transform().position(), model.WorldCenter(*furthest[0]));
  ASSERT_TRUE(listener.levelEndPoint());
  EXPECT_EQ(listener.levelEndPoint()->transform().position(), model.WorldCenter(*furthest[1]));

  dungeon.DestroyDungeon();
  Step();
  EXPECT_FALSE(listener.levelEndPoint());
}

// A level gets its frozen chest once at most: after it is drawn the later chest rooms draw others.
TEST_F(DungeonPieces, ALevelDrawsItsFrozenChestForOneChestRoomAtMost) {
  core::LevelDefinition level;
  level.chests = {{"Frozen", 1.0f}, {"Wooden", 0.01f}};  // any draw above 0.01 is the frozen chest
  int frozen = 0;
  // All four rooms are initialised from the same level and differ only in cell id. Expecting
  // exactly 1 is stricter than "at most once": a level that never drew the frozen chest would fail
  // too.
  for (int i = 0; i < 4; ++i) {
    auto& room = engine::GameObject::Create("ChestRoom").AddComponent<dungeon::RoomPlacer>();
    engine::grid::Cell cell;
    cell.id = i;
    room.Init(level, cell, dungeon::RoomPlacer::RoomType::chest);
    frozen += room.chest() == "Frozen";
  }
  EXPECT_EQ(frozen, 1);
}

// A fire-floor level lays its floor in the end room only: at the cell's centre, just above the
// tiles, turned a quarter to the left.
TEST_F(DungeonPieces, AFireFloorLevelsEndRoomLaysItsFloorAtTheCellCentreTurned) {
  engine::TemplateRegistry::Get().Register("TestFireFloor", dungeon::BuildFireFloor);
  core::LevelDefinition level;
  level.fireFloor = "TestFireFloor";
  engine::grid::Cell cell;
  cell.id = 3;
  cell.bounds.location = engine::grid::IntVector(10, 0, 20);
  cell.bounds.size = engine::grid::IntVector(6, 1, 8);
  auto& fight = engine::GameObject::Create("FightRoom").AddComponent<dungeon::RoomPlacer>();
  // Uses the same level and cell as the end room below, so the missing floor can only come from
  // the kind of room.
  fight.Init(level, cell, dungeon::RoomPlacer::RoomType::fight);
  EXPECT_EQ(fight.fireFloor(), nullptr);
  auto& end = engine::GameObject::Create("EndRoom").AddComponent<dungeon::RoomPlacer>();
  end.SetIsEndRoom(true);
  end.Init(level, cell, dungeon::RoomPlacer::RoomType::end);
  Step();
  ASSERT_NE(end.fireFloor(), nullptr);
  const engine::Transform& floor = end.fireFloor()->transform();
  // The centre in grid units is 10 + 6/2 = 13 and 20 + 8/2 = 24. At 4 world units per grid unit
  // that gives x = 52 and z = 96, while 0.3 is the height above the tiles.
  EXPECT_EQ(floor.position(), engine::Vector3(52.0f, 0.3f, 96.0f));
  // Turning the forward axis (0, 0, 1) a quarter to the left gives (-1, 0, 0). The tolerance
  // absorbs rounding in the quaternion product.
  const engine::Vector3 ahead = floor.rotation() * engine::Vector3(0, 0, 1);
  EXPECT_NEAR(ahead.x, -1.0f, 1e-4f);
  EXPECT_NEAR(ahead.z, 0.0f, 1e-4f);
  EXPECT_EQ(Count("TestFireFloor"), 1);

  // A boss without a voice still lights the floor its tree finds through the end room.
  dungeon::RoomChangedEventArgs changed{cell};
  auto& rooms = engine::GameObject::Create("Rooms").AddComponent<dungeon::RoomsController>();
  // The controller exists before the event is published, so it can learn that cell 3 is the end
  // room. AddRoom then ties that same id to the room holding the floor.
  core::GlobalEventManager::Get().GetEvent<dungeon::EndRoomChangedEvent>().Publish(&changed);
  rooms.AddRoom(cell.id, &end);
  // The tree below refers to its task by the name UseFireFloor, so the tasks are registered before
  // it is read and run.
  mobai::MobTasks::Register();
  const engine::Json document = engine::Json::parse(R"({"restartWhenComplete": false, "root": {"task": "UseFireFloor"}})");
  const engine::bt::TreeAsset tree = engine::DataReader(document, "test.json").As<engine::bt::TreeAsset>();
  auto& boss = engine::GameObject::Create("Boss").AddComponent<engine::bt::BehaviourTree>();
  boss.SetAsset(tree);
  boss.EnableTree();
  Step();
  Step();
  EXPECT_TRUE(end.fireFloor()->IsFloorActive());
}

TEST_F(DungeonPieces, AHostageTeleportsAwayAfterItsDelay) {
  engine::TemplateRegistry::Get().Register("TeleportFx", [](engine::GameObject&) {});
  engine::GameObject& hostage = engine::GameObject::Create("Hostage");
  auto& teleport = hostage.AddComponent<dungeon::HostageTeleport>();
  teleport.set_teleportEffect("TeleportFx");
  teleport.set_teleportDelay(2.0f);
  Step();
  teleport.StartTeleport();
  // The checks sit on both sides of the 2 s delay: no effect at about 1.9 s, one at about 2.1 s.
  // The hostage is still active then and is gone by about 3.1 s, so it disappears after the effect
  // starts, not with it.
  Step(1.9f);
  EXPECT_EQ(Count("TeleportFx"), 0);
  Step(0.2f);
  EXPECT_EQ(Count("TeleportFx"), 1);
  EXPECT_TRUE(hostage.activeSelf());
  Step(1.0f);
  EXPECT_FALSE(hostage.activeSelf());
  Step(3.0f);
  EXPECT_EQ(Count("TeleportFx"), 0);  // the effect went back to its pool
}

}  // namespace

namespace {

// Additional vendors: one a hostage stands for comes once that hostage is released; any other, such
// as the dark trader, comes freely.
TEST_F(DungeonPieces, AnAdditionalVendorComesFreelyUnlessAHostageStandsForIt) {
  auto& hostages = engine::GameObject::Create("Hostages").AddComponent<dungeon::HostagesController>();
  const std::vector<std::string> names = hostages.GetNames();
  ASSERT_FALSE(names.empty());
  const std::string caged = names.front();
  // Names and states are parallel lists matched by index. Here 0 means still held and 1 released,
  // so at first no hostage is free.
  hostages.UpdateHostagesStates(names, std::vector<std::int32_t>(names.size(), 0), true, 1);
  EXPECT_TRUE(hostages.CanSpawnVendor("DarkTrader"));
  EXPECT_FALSE(hostages.CanSpawnVendor(caged));
  // A vendor room needs at least one vendor who can come: the caged one alone is refused, adding
  // DarkTrader is enough, and an empty list is refused.
  EXPECT_FALSE(hostages.CanSpawnVendorRoom({caged}));
  EXPECT_TRUE(hostages.CanSpawnVendorRoom({caged, "DarkTrader"}));
  EXPECT_FALSE(hostages.CanSpawnVendorRoom({}));
  std::vector<std::int32_t> released(names.size(), 0);
  // Only the first state changes, which belongs to the caged name, so the different answer below
  // comes from that release.
  released.front() = 1;
  hostages.UpdateHostagesStates(names, released, true, 1);
  EXPECT_TRUE(hostages.CanSpawnVendorRoom({caged}));
}

}  // namespace
