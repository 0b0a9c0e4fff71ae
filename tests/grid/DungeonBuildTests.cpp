/*
 * Builds whole dungeons from seeds and checks the layout, the platform volumes, the theme objects,
 * the listener calls, the colliders and the navigation mesh that result. Most tests make a world,
 * enter a client's context, configure a rig, build, and then query the model or the physics and
 * navigation built from it. Configuration, volumes, hooks and components have to be in place
 * before the build that should use them. Determinism tests repeat a build on a second client and
 * compare the results exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/World.h"
#include "engine/grid/DungeonEventListener.h"
#include "engine/grid/DungeonGeometry.h"
#include "engine/grid/FreeSpaceDecorator.h"
#include "engine/grid/GridMath.h"
#include "engine/grid/ThemeOverrideVolume.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "tests/grid/DungeonRig.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using namespace engine::grid;
using grid_testing::DungeonRig;

namespace {

// Moves a volume to a free corner next to the laid-out cells, drawing the corner from the seeded
// random the way the game's placer does.
void PlaceBesideCells(const GridDungeonModel& model, DungeonRandom& random, PlatformVolume& volume) {
  // The candidates are collected in cell order and one is then picked by a seeded draw, so clients
  // with equal models and equal random state pick the same corner.
  std::vector<IntVector> free;
  for (const Cell& cell : model.cells()) {
    for (const IntVector& offset : {IntVector(8, 0, 8), IntVector(8, 0, -8), IntVector(-8, 0, 8)}) {
      const IntVector p = cell.bounds.Center() + offset;
      // A default volume covers 4 by 4 tiles, so the four points two tiles diagonally from p are
      // its corners. Only these are probed, not the tiles between them.
      const bool clear = !model.GetCellAt(p + IntVector(-2, 0, 2)) && !model.GetCellAt(p + IntVector(2, 0, 2)) &&
                         !model.GetCellAt(p + IntVector(2, 0, -2)) && !model.GetCellAt(p + IntVector(-2, 0, -2));
      if (clear) free.push_back(p);
    }
  }
  // Leaving here takes no number from the random and keeps the volume where it was.
  if (free.empty()) return;
  // Scaling by size - 1 keeps the rounded index in range: with five candidates, a draw of 0.6
  // gives 2.4 and picks index 2.
  const float index = random.NextFloat() * static_cast<float>(free.size() - 1);
  volume.transform().set_position(GridMath::GridToWorld(free[static_cast<std::size_t>(Mathf::RoundToInt(index))]));
}

// A comparable copy of one build. The vectors hold values, not pointers into the model, so they
// can be compared across clients after the build's context scope has closed.
struct BuiltLevel {
  std::vector<Cell> cells;
  std::vector<CellDoor> doors;
  std::vector<Vector3> volumePositions;
  std::vector<std::int32_t> markerCells;
};

// A level as the game sets one up: two volumes with markers, moved by a main-layout hook.
BuiltLevel BuildLevel(Context& context, std::uint32_t seed) {
  ContextScope scope(context);
  DungeonRig rig = DungeonRig::Make(seed, 14);
  PlatformVolume& start = rig.AddVolume("start", Vector3(0));
  PlatformVolume& chest = rig.AddVolume("chest", Vector3(0));
  // The hook captures the volumes by reference and runs inside Build, while both are still alive.
  // Start is placed before chest, and since both draw from the same random, swapping them would
  // change the result for a given seed.
  rig.builder->mainLayoutHooks().Subscribe([&](const GridDungeonModel& model, DungeonRandom& random) {
    PlaceBesideCells(model, random, start);
    PlaceBesideCells(model, random, chest);
  });
  rig.dungeon->Build();
  BuiltLevel level{rig.model().cells(), rig.model().doors(), {}, {}};
  for (const PlatformVolume* volume : {&start, &chest}) {
    level.volumePositions.push_back(volume->transform().position());
    // The rig creates the marker as the volume's first child, so child 0 follows the volume to
    // wherever the hook moved it.
    const Vector3 marker = volume->transform().GetChild(0).position();
    const Cell* cell = rig.model().GetCellAt(GridMath::WorldToGrid(marker));
    // An id of -1 records that no cell lies under the marker; the lookup by id in the test then
    // fails.
    level.markerCells.push_back(cell ? cell->id : -1);
  }
  return level;
}

TEST(DungeonBuildTest, SameSeedGivesIdenticalDungeonsOnTwoClients) {
  testing_support::TestWorld world(2);
  const BuiltLevel first = BuildLevel(world.client(0), 12345);
  const BuiltLevel second = BuildLevel(world.client(1), 12345);
  ASSERT_FALSE(first.cells.empty());
  ASSERT_FALSE(first.doors.empty());
  EXPECT_EQ(first.cells, second.cells);
  EXPECT_EQ(first.doors, second.doors);
  EXPECT_EQ(first.volumePositions, second.volumePositions);
  EXPECT_EQ(first.markerCells, second.markerCells);
  // Each marker lies in the room cell its volume became.
  ContextScope scope(world.client(0));
  // Rebuilding a model from the copied cells and doors allows lookups by id without the original
  // dungeon.
  const GridDungeonModel model(first.cells, first.doors);
  for (std::size_t i = 0; i < first.markerCells.size(); ++i) {
    const Cell* cell = model.GetCell(first.markerCells[i]);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->cellType, CellType::Room);
    EXPECT_EQ(cell->bounds.Center(), GridMath::WorldToGrid(first.volumePositions[i]));
  }
  // A different seed has to change the layout; otherwise the equalities above would also hold for
  // a builder that ignores its seed.
  EXPECT_NE(BuildLevel(world.client(1), 54321).cells, first.cells);
}

TEST(DungeonBuildTest, LayoutsAreSoundOverManySeeds) {
  testing_support::TestWorld world(1);
  ContextScope scope(world.client(0));
  for (std::uint32_t seed = 1; seed <= 25; ++seed) {
    // Adds the seed to every failure message below, so a bad layout can be reproduced alone.
    SCOPED_TRACE(seed);
    DungeonRig rig = DungeonRig::Make(seed, 24);
    rig.config->MinCellSize = 2;  // small cells stay untyped, so corridors run through some
    rig.config->MaxCellSize = 8;
    rig.config->InitialRoomRadius = 15;
    rig.config->SpanningTreeLoopProbability = 0.5f;
    rig.dungeon->Build();
    const GridDungeonModel& model = rig.model();
    const auto& cells = model.cells();
    std::set<std::int32_t> ids;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      // The insert reports false for an id already in the set, which catches duplicates.
      EXPECT_TRUE(ids.insert(cells[i].id).second);
      for (std::size_t j = i + 1; j < cells.size(); ++j) EXPECT_FALSE(cells[i].bounds.Intersects(cells[j].bounds));
    }
    for (const CellDoor& door : model.doors()) {
      const IntVector step = door.adjacentTiles[1] - door.adjacentTiles[0];
      // The two tiles of a door must share an edge: (4, 0, 7) and (5, 0, 7) sum to 1, while
      // diagonal neighbours give 2 and a tile paired with itself gives 0.
      EXPECT_EQ(std::abs(step.x) + std::abs(step.z), 1);
      const Cell* a = model.GetCellAt(door.adjacentTiles[0]);
      const Cell* b = model.GetCellAt(door.adjacentTiles[1]);
      ASSERT_TRUE(a && b);
      // Tiles and cells are parallel pairs, so entry 0 of one belongs to entry 0 of the other.
      EXPECT_EQ(a->id, door.adjacentCells[0]);
      EXPECT_EQ(b->id, door.adjacentCells[1]);
      // Doors join two rooms or a room and a corridor, never two corridors and never a cell that
      // was left untyped.
      EXPECT_TRUE(a->cellType == CellType::Room || b->cellType == CellType::Room);
      EXPECT_NE(a->cellType, CellType::Unknown);
      EXPECT_NE(b->cellType, CellType::Unknown);
    }
    // Every room reaches every other through the room connections.
    std::vector<std::int32_t> rooms;
    for (const Cell& cell : cells) {
      if (cell.cellType == CellType::Room) rooms.push_back(cell.id);
    }
    // At least two rooms make the reachability check meaningful, and front() below needs one.
    ASSERT_GE(rooms.size(), 2u);
    std::set<std::int32_t> reached{rooms.front()};
    std::vector<std::int32_t> queue{rooms.front()};
    // Breadth-first walk in which the vector serves as the queue. It is indexed because push_back
    // can reallocate it during the loop, and the reached set stops cycles from queueing a room
    // twice.
    for (std::size_t q = 0; q < queue.size(); ++q) {
      for (const std::int32_t next : model.GetCell(queue[q])->fixedRoomConnections) {
        if (reached.insert(next).second) queue.push_back(next);
      }
    }
    EXPECT_EQ(reached.size(), rooms.size());
    // The old dungeon is destroyed and a frame stepped before the next seed, so that dungeons do
    // not pile up in the one world shared by all seeds.
    Destroy(*rig.object);
    world.Step();
  }
}

TEST(DungeonBuildTest, MainLayoutHookSeesOnlyTheSeparatedCells) {
  testing_support::TestWorld world(1);
  ContextScope scope(world.client(0));
  DungeonRig rig = DungeonRig::Make(7, 10);
  rig.AddVolume("far", Vector3(1000, 0, 1000));
  int calls = 0;
  // Expectations inside the hook would pass unnoticed if it never ran, so calls is counted and
  // checked after the build.
  rig.builder->mainLayoutHooks().Subscribe([&](const GridDungeonModel& model, DungeonRandom&) {
    ++calls;
    EXPECT_EQ(model.cells().size(), 10u);
    EXPECT_TRUE(model.doors().empty());
    for (const Cell& cell : model.cells()) {
      // Corridors are not assigned yet at this stage, so a hook cannot rely on finding them.
      EXPECT_TRUE(cell.cellType == CellType::Room || cell.cellType == CellType::Unknown);
    }
    // A tile is 4 world units wide, so the volume at 1000 sits on tile 250. Its cell is absent
    // here and appears only after the hooks, which is what lets a hook still move a volume.
    EXPECT_EQ(model.GetCellAt(IntVector(250, 0, 250)), nullptr);
  });
  rig.dungeon->Build();
  EXPECT_EQ(calls, 1);
  const Cell* volumeCell = rig.model().GetCellAt(IntVector(250, 0, 250));
  ASSERT_NE(volumeCell, nullptr);
  EXPECT_EQ(volumeCell->cellType, CellType::Room);
  // The 16 by 4 by 16 volume becomes 4 by 1 by 4 tiles; half of 4 taken from the centre tile 250
  // gives the corner 248.
  EXPECT_EQ(volumeCell->bounds, (Rectangle{IntVector(248, 0, 248), IntVector(4, 1, 4)}));
  EXPECT_EQ(volumeCell->id, 10);  // volume cells follow the laid-out ones
  // A volume far from the laid-out cells still has to be linked to other rooms.
  EXPECT_FALSE(volumeCell->fixedRoomConnections.empty());
}

TEST(DungeonBuildTest, PlatformVolumesReplaceCoveredCellsAndClashingOnesAreLeftOut) {
  testing_support::TestWorld world(1);
  ContextScope scope(world.client(0));
  DungeonRig rig = DungeonRig::Make(99, 6);
  rig.config->InitialRoomRadius = 0;  // every laid-out cell starts on the origin
  rig.dungeon->Build();
  // Copied by value, because the second build below replaces the model this list comes from.
  const std::vector<Cell> before = rig.model().cells();

  const Vector3 laidOut = GridMath::GridToWorld(before.front().bounds.Center());
  // Sits on the first cell's centre and covers 6 by 6 tiles, so the cell at that spot has to give
  // way to it.
  rig.AddVolume("over", laidOut, Vector3(24, 4, 24));
  // One tile off the same centre and 2 by 2 tiles in size, this one lies wholly inside "over".
  // Volumes replace laid-out cells but not each other, so the later one is dropped with a warning.
  rig.AddVolume("clash", laidOut + Vector3(4, 0, 4), Vector3(8, 4, 8));
  PlatformVolume& off = rig.AddVolume("off", Vector3(-400, 0, 0));
  off.gameObject().SetActive(false);
  std::vector<std::string> warnings;
  const auto listener = Log::AddListener([&](const LogMessage& m) {
    if (m.type == LogType::Warning) warnings.emplace_back(m.message);
  });
  rig.dungeon->Build();
  // Removed before the first assertion, since a failed ASSERT returns from the test and would
  // leave the listener holding a reference to a dead vector.
  Log::RemoveListener(listener);

  const Cell* over = rig.model().GetCellAt(before.front().bounds.Center());
  ASSERT_NE(over, nullptr);
  EXPECT_EQ(over->bounds, (Rectangle{before.front().bounds.Center() - IntVector(3, 0, 3), IntVector(6, 1, 6)}));
  for (const Cell& cell : before) {
    if (cell.bounds.Intersects(over->bounds)) {
      // The replaced cells' ids must vanish as well, so the volume's cell may not take over one of
      // them.
      EXPECT_EQ(rig.model().GetCell(cell.id), nullptr) << cell.id;
    }
  }
  // World -400 is tile -100. An inactive volume adds no cell, and the single warning expected
  // below shows that it is skipped silently.
  EXPECT_EQ(rig.model().GetCellAt(IntVector(-100, 0, 0)), nullptr);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("clash"), std::string::npos);
}

// Writes one line per callback, ending in 1 or 0 for whether the dungeon was in the expected state
// at that moment. The log is held by reference, so the vector has to be alive whenever a callback
// runs.
class RecordingListener : public DungeonEventListener {
 public:
  RecordingListener(std::string label, std::vector<std::string>& log) : label_(std::move(label)), log_(log) {}
  void OnPostDungeonBuild(Dungeon& dungeon, const GridDungeonModel& model) override {
    // The dungeon must already expose the new model when listeners run, not just pass it as an
    // argument.
    log_.push_back(label_ + " built " + std::to_string(model.cells().size() == dungeon.model()->cells().size()));
  }
  void OnDungeonDestroyed(Dungeon& dungeon) override {
    // By this callback the dungeon must have let go of both its model and its items root.
    log_.push_back(label_ + " destroyed " + std::to_string(dungeon.model() == nullptr && !dungeon.itemsRoot()));
  }

 private:
  std::string label_;
  std::vector<std::string>& log_;
};

TEST(DungeonBuildTest, EnabledListenersRunInComponentOrder) {
  testing_support::TestWorld world(1);
  ContextScope scope(world.client(0));
  DungeonRig rig = DungeonRig::Make(3);
  std::vector<std::string> log;
  // The labels are out of alphabetical order on purpose of the check: "b" before "a" in the log
  // can only come from the order of adding.
  rig.object->AddComponent<RecordingListener>("b", log);
  rig.object->AddComponent<RecordingListener>("off", log).set_enabled(false);
  rig.object->AddComponent<RecordingListener>("a", log);
  rig.dungeon->Build();
  GameObject* items = rig.dungeon->itemsRoot();
  ASSERT_NE(items, nullptr);
  // The Ref is taken while the root exists and is tested after a step, because the root's
  // destruction is only required to be complete by then.
  const Ref<GameObject> itemsRef(items);
  rig.dungeon->DestroyDungeon();
  EXPECT_EQ(log, (std::vector<std::string>{"b built 1", "a built 1", "b destroyed 1", "a destroyed 1"}));
  world.Step();
  EXPECT_FALSE(itemsRef);
}

TEST(DungeonBuildTest, RebuildFromTheSameSeedReplacesTheOldDungeonWithAnEqualOne) {
  testing_support::TestWorld world(1);
  ContextScope scope(world.client(0));
  DungeonRig rig = DungeonRig::Make(12345);
  rig.dungeon->Build();
  // Its cells are read after DestroyDungeon, so first has to keep the old model alive once the
  // dungeon drops it.
  const auto first = rig.dungeon->model();
  const Ref<GameObject> oldItems(rig.dungeon->itemsRoot());
  rig.dungeon->DestroyDungeon();
  // Equality requires each Build to restart its random from the seed; carrying on from the
  // previous state would give another layout.
  rig.dungeon->Build();
  EXPECT_EQ(first->cells(), rig.model().cells());
  EXPECT_EQ(first->doors(), rig.model().doors());
  world.Step();
  EXPECT_FALSE(oldItems);
  EXPECT_NE(rig.dungeon->itemsRoot(), nullptr);
}

// Counts objects in the current context's world, so a ContextScope must be open. Each comparison
// adds 0 or 1.
int CountNamed(const std::string& name) {
  int count = 0;
  Current().world().ForEachObject([&](GameObject& go) { count += go.name() == name; });
  return count;
}

TEST(DungeonBuildTest, ThemesFollowTheirChancesAndOverrideVolumes) {
  testing_support::TestWorld world(1);
  ContextScope scope(world.client(0));
  DungeonRig rig = DungeonRig::Make(5);
  // The templates build nothing, so an instance shows up only as one object named after its
  // template with "(Clone)" appended.
  const auto theme = [](const char* name) { return std::make_shared<Template>(name, [](GameObject&) {}); };
  rig.dungeon->themes() = {theme("never"), theme("usual")};
  // Chances pair with themes by index. Zero must never be picked, and a value above 1 is accepted.
  rig.dungeon->themeChances() = {0.0f, 2.0f};
  rig.AddVolume("boss", Vector3(1000, 0, 1000));
  // The override has the same centre and size as the boss volume, so it affects that one room and
  // no other.
  GameObject& overrideObject = GameObject::Create("boss override");
  overrideObject.transform().set_position(Vector3(1000, 0, 1000));
  auto& bossOverride = overrideObject.AddComponent<ThemeOverrideVolume>();
  bossOverride.set_size(Vector3(16, 4, 16));
  bossOverride.set_dungeon(rig.dungeon);
  bossOverride.set_overrideTheme(theme("boss"));
  rig.dungeon->Build();

  int floored = 0;
  for (const Cell& cell : rig.model().cells()) floored += cell.cellType != CellType::Unknown;
  EXPECT_EQ(CountNamed("never(Clone)"), 0);
  EXPECT_EQ(CountNamed("boss(Clone)"), 1);
  // Every typed cell gets one theme object and the boss room's comes from the override, so 15 such
  // cells would mean 14 usual ones.
  EXPECT_EQ(CountNamed("usual(Clone)"), floored - 1);
  GameObject* boss = nullptr;
  Current().world().ForEachObject([&](GameObject& go) {
    if (go.name() == "boss(Clone)") boss = &go;
  });
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->transform().position(), Vector3(1000, 0, 1000));
  // Being under the items root ties theme objects to the dungeon's lifetime.
  EXPECT_EQ(boss->transform().parent(), &rig.dungeon->itemsRoot()->transform());
}

TEST(DungeonBuildTest, FloorsAndWallsServePhysicsAndNavigation) {
  testing_support::TestWorld world(1);
  ContextScope scope(world.client(0));
  PhysicsLayers::Register();
  DungeonRig rig = DungeonRig::Make(12345, 16);
  // The decorator has to be on the dungeon object before Build to place its markers during it.
  auto& decorator = rig.object->AddComponent<FreeSpaceDecorator>();
  decorator.distanceFromEdge = 1;
  decorator.set_marker(std::make_shared<Template>("rock", [](GameObject&) {}));
  rig.dungeon->Build();
  world.Step();
  const GridDungeonModel& model = rig.model();
  const std::uint32_t floorMask = 1u << PhysicsLayers::Default;
  const std::uint32_t wallMask = 1u << PhysicsLayers::Walls;
  for (const Cell& cell : model.cells()) {
    if (cell.cellType != CellType::Room) continue;
    const Vector3 centre = model.WorldCenter(cell);
    // The ray starts 3 above the centre and is 5 long, so it can meet a floor down to 2 below the
    // centre.
    EXPECT_TRUE(Physics::Raycast(centre + Vector3(0, 3, 0), Vector3(0, -1, 0), 5.0f, floorMask)) << cell.id;
    // The dungeon is closed: every way out of a room meets a wall.
    for (const Vector3& direction : {Vector3(1, 0, 0), Vector3(-1, 0, 0), Vector3(0, 0, 1), Vector3(0, 0, -1)}) {
      EXPECT_TRUE(Physics::Raycast(centre + Vector3(0, 1, 0), direction, 10000.0f, wallMask)) << cell.id;
    }
  }
  // A control far outside the level: if this ray hit, the floor hits above would prove nothing.
  EXPECT_FALSE(Physics::Raycast(Vector3(-5000, 3, -5000), Vector3(0, -1, 0), 10.0f, floorMask));

  // Free-space markers stand on empty ground next to the floors.
  const std::vector<Vector3> free = decorator.FreePositions(model);
  ASSERT_FALSE(free.empty());
  // The positions are computed again here from the finished model and must match the markers
  // placed during the build one for one.
  EXPECT_EQ(CountNamed("rock(Clone)"), static_cast<int>(free.size()));
  for (const Vector3& p : free) {
    const Cell* under = model.GetCellAt(GridMath::WorldToGrid(p));
    EXPECT_TRUE(!under || under->cellType == CellType::Unknown);
  }

  auto& surface = GameObject::Create("navigation").AddComponent<NavMeshSurface>();
  surface.settings().cellSize = 0.5f;
  surface.settings().cellHeight = 0.25f;
  surface.SetGeometry(rig.dungeon->navMeshGeometry());
  ASSERT_TRUE(surface.BuildNavMesh());
  const auto furthest = model.FindFurthestRooms();
  ASSERT_TRUE(furthest[0] && furthest[1]);
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath(model.WorldCenter(*furthest[0]), model.WorldCenter(*furthest[1]), NavMesh::AllAreas, path));
  // A true return does not by itself mean the goal was reached, so the status is checked too.
  // Using the two furthest rooms makes the path cross much of the level.
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
}

}  // namespace

namespace {

// The level's fast flat build (aligned voxels, monotone regions, no ledge filter, no detail
// samples) must keep every room reachable and leave the walls' tops off the mesh.
TEST(DungeonBuildTest, TheFastFlatNavigationBuildKeepsTheLevelWalkable) {
  for (const std::uint32_t seed : {12345u, 1u, 777u, 2024u, 99991u}) {
    testing_support::TestWorld world(1);
    ContextScope scope(world.client(0));
    PhysicsLayers::Register();
    DungeonRig rig = DungeonRig::Make(seed, 30);
    rig.dungeon->Build();
    world.Step();
    const GridDungeonModel& model = rig.model();
    auto& surface = GameObject::Create("navigation").AddComponent<NavMeshSurface>();
    // the generated level's voxels
    surface.settings().cellSize = 2.0f / 3.0f;
    surface.settings().cellHeight = 0.2f;
    surface.settings().monotoneRegions = true;
    surface.settings().filterLedgeSpans = false;
    surface.settings().detailSampling = false;
    surface.SetGeometry(rig.dungeon->navMeshGeometry());
    ASSERT_TRUE(surface.BuildNavMesh()) << seed;

    // Reaching every room from one start also proves that any two rooms are connected, by way of
    // that start.
    const Vector3 start = model.WorldCenter(*model.FindFurthestRooms()[0]);
    for (const Cell& cell : model.cells()) {
      if (cell.cellType != CellType::Room) continue;
      NavMeshPath path;
      ASSERT_TRUE(NavMesh::CalculatePath(start, model.WorldCenter(cell), NavMesh::AllAreas, path)) << seed << " " << cell.id;
      EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete) << seed << " " << cell.id;
    }
    const DungeonGeometry geometry(model);
    ASSERT_FALSE(geometry.walls().empty());
    for (const DungeonGeometry::Box& wall : geometry.walls()) {
      NavMeshHit hit;
      // The centre plus half the height gives the top face: a box 4 high centred at 2 has its top
      // at 4.
      const Vector3 top = wall.center + Vector3(0, wall.size.y * 0.5f, 0);
      // Any mesh within 1 unit of the top counts as a failure, not just mesh lying on it.
      if (NavMesh::SamplePosition(top, hit, 1.0f, NavMesh::AllAreas)) {
        ADD_FAILURE() << seed << ": walkable wall top at " << top.x << ", " << top.z;
      }
    }
  }
}

}  // namespace

namespace {

// What one client's build of a level leaves for play: its layout, what rays meet in its collision
// world and the ways its navigation mesh gives, at the game's voxels.
struct PlayableLevel {
  std::vector<Cell> cells;
  // Four distances per room, in the order +x, -x, +z, -z, with -1 for a ray that met nothing.
  std::vector<float> wallHits;
  int polygons = 0;
  NavMeshData::Box navBounds{};
  // One entry per room in cell order; it is empty when no complete path from the start room
  // exists.
  std::vector<std::vector<Vector3>> paths;
};

PlayableLevel BuildPlayable(Context& context, std::uint32_t seed, int cells, int buildThreads) {
  ContextScope scope(context);
  PhysicsLayers::Register();
  DungeonRig rig = DungeonRig::Make(seed, cells);
  rig.dungeon->Build();
  // No frame is stepped here, so the new colliders' transforms are synchronised by hand before the
  // rays are cast.
  Physics::SyncTransforms();
  auto& surface = GameObject::Create("navigation").AddComponent<NavMeshSurface>();
  surface.settings().cellSize = 2.0f / 3.0f;
  surface.settings().cellHeight = 0.2f;
  surface.settings().monotoneRegions = true;
  surface.settings().filterLedgeSpans = false;
  surface.settings().detailSampling = false;
  surface.settings().buildThreads = buildThreads;
  surface.SetGeometry(rig.dungeon->navMeshGeometry());
  PlayableLevel level;
  // A failed build returns the empty level, whose zero polygons the test rejects.
  if (!surface.BuildNavMesh()) return level;
  level.cells = rig.model().cells();
  level.polygons = surface.data()->polygonCount();
  level.navBounds = surface.data()->bounds();
  const GridDungeonModel& model = rig.model();
  const Vector3 start = model.WorldCenter(*model.FindFurthestRooms()[0]);
  for (const Cell& cell : model.cells()) {
    if (cell.cellType != CellType::Room) continue;
    const Vector3 centre = model.WorldCenter(cell);
    for (const Vector3& direction : {Vector3(1, 0, 0), Vector3(-1, 0, 0), Vector3(0, 0, 1), Vector3(0, 0, -1)}) {
      RaycastHit hit;
      // No layer mask is given, so these distances cover whatever collider comes first, not walls
      // alone.
      level.wallHits.push_back(Physics::Raycast(centre + Vector3(0, 1, 0), direction, hit, 10000.0f) ? hit.distance : -1);
    }
    NavMeshPath path;
    NavMesh::CalculatePath(start, centre, NavMesh::AllAreas, path);
    level.paths.push_back(path.status == NavMeshPathStatus::PathComplete ? path.corners : std::vector<Vector3>{});
  }
  return level;
}

// Every client builds the same level from the seed: equal colliders and an equal mesh, to the bit,
// however many tiles it spans and however many threads build them.
TEST(DungeonBuildTest, EveryClientBuildsTheSameCollidersAndNavigationFromASeed) {
  // The first client always builds on one thread, so the pairs compare 1 with 3, 1 with 4 and 1
  // with 1 threads. The last isolates differences between clients from differences caused by
  // threading.
  for (const auto& [cells, threads] : {std::pair{10, 3}, std::pair{60, 4}, std::pair{60, 1}}) {
    testing_support::TestWorld world(2);
    const PlayableLevel first = BuildPlayable(world.client(0), 4242, cells, 1);
    const PlayableLevel second = BuildPlayable(world.client(1), 4242, cells, threads);
    SCOPED_TRACE(testing::Message() << cells << " cells, " << threads << " threads");
    ASSERT_GT(first.polygons, 0);
    EXPECT_EQ(first.cells, second.cells);
    // Floats are compared exactly, without tolerance, since even a last-bit difference would mean
    // the clients disagree.
    EXPECT_EQ(first.wallHits, second.wallHits);
    // Two builds that miss the same wall would still be equal, so misses are ruled out separately;
    // the loop over paths does the same for unreachable rooms.
    EXPECT_EQ(std::count(first.wallHits.begin(), first.wallHits.end(), -1.0f), 0);
    EXPECT_EQ(first.polygons, second.polygons);
    EXPECT_EQ(first.navBounds, second.navBounds);
    EXPECT_EQ(first.paths, second.paths);
    for (const auto& path : first.paths) EXPECT_FALSE(path.empty());
  }
}

}  // namespace
