/*
 * A hero's visibility grid is driven through a fight: the start event sizes it from the room's
 * bounds, physics steps then check its cells a few at a time, and the end event drops it. The
 * first two tests call FixedUpdate by hand to count steps exactly. The last one lets the room's
 * own physics run on both clients with real colliders in the way.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/player/hero/PlayerVisibilityGrid.h"
#include "tests/player/HeroFixture.h"
#include "tests/support/TestWorld.h"

namespace player_tests {
namespace {

using player::PlayerVisibilityGrid;

// A fight in the room of 10 x 8 grid units whose corner is at grid (2, 3), world (8, 12).
void Fight(bool starts) {
  dungeon::FightStatusEventArgs args;
  // One grid unit is 4 world units, which is how grid (2, 3) becomes world (8, 12).
  args.room.bounds.location = engine::grid::IntVector{2, 0, 3};
  args.room.bounds.size = engine::grid::IntVector{10, 1, 8};
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  if (starts) {
    // The arguments are a local passed by pointer, and the tests read the grid straight after this
    // call, so listeners have to do their work during Publish.
    bus.GetEvent<dungeon::FightStartEvent>().Publish(&args);
  } else {
    bus.GetEvent<dungeon::FightEndEvent>().Publish(&args);
  }
}

int Unchecked(const PlayerVisibilityGrid& grid) {
  int count = 0;
  for (int j = 0; j < grid.height(); ++j) {
    for (int i = 0; i < grid.width(); ++i) count += grid.At(i, j) == PlayerVisibilityGrid::kUnchecked ? 1 : 0;
  }
  return count;
}

TEST(VisibilityGrid, OneCellAPhysicsStepChecksTheRoomIn80StepsThenStartsAgain) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  auto& grid = engine::GameObject::Create("Hero").AddComponent<PlayerVisibilityGrid>();
  // The hero is created locally here, so the network's instantiate callback is called by hand.
  grid.OnPhotonInstantiate({});
  grid.FixedUpdate();
  EXPECT_FALSE(grid.hasGrid()) << "no fight, no grid";
  Fight(true);
  ASSERT_EQ(grid.width(), 10);
  ASSERT_EQ(grid.height(), 8);
  EXPECT_EQ(Unchecked(grid), 80);
  // With 10 x 8 = 80 cells and one cell a step, 79 steps leave exactly one unchecked.
  for (int step = 0; step < 79; ++step) grid.FixedUpdate();
  EXPECT_EQ(Unchecked(grid), 1);
  EXPECT_EQ(grid.At(9, 7), PlayerVisibilityGrid::kUnchecked) << "the last cell comes last";
  grid.FixedUpdate();
  EXPECT_EQ(Unchecked(grid), 0);
  // The cursor has wrapped from the last cell to 0; the next step goes on to 1 and begins a second
  // round.
  EXPECT_EQ(grid.cellToUpdate(), 0);
  grid.FixedUpdate();
  EXPECT_EQ(grid.cellToUpdate(), 1);
  grid.OnDespawned();
  grid.FixedUpdate();
  EXPECT_EQ(grid.cellToUpdate(), 1) << "back in its pool it stops";
}

TEST(VisibilityGrid, FinerResolutionsAndMoreCellsAStep) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  auto& grid = engine::GameObject::Create("Hero").AddComponent<PlayerVisibilityGrid>();
  // Two cells per grid unit along x, three along z and five cells a step: 10 * 2 = 20 wide, 8 * 3
  // = 24 high, and 480 - 5 = 475 left after one step. It is set before the fight starts, because
  // that is when the grid gets its size.
  grid.SetResolution(2, 3, 5);
  grid.OnPhotonInstantiate({});
  Fight(true);
  ASSERT_EQ(grid.width(), 20);
  ASSERT_EQ(grid.height(), 24);
  grid.FixedUpdate();
  EXPECT_EQ(grid.cellToUpdate(), 5);
  EXPECT_EQ(Unchecked(grid), 20 * 24 - 5);
}

class HeroVisibility : public HeroFixture {};

// A block on the default layer stands on cell (5, 4), whose centre is (30, 1, 30); cell (0, 0)
// at (10, 1, 14) has nothing between it and the hero. Walls of other layers are not looked at.
TEST_F(HeroVisibility, EveryClientMarksCellsBehindADefaultLayerBlockAndDropsTheGridAtTheFightsEnd) {
  for (int client : {0, 1}) {
    In(client, [&] {
      engine::GameObject& block = engine::GameObject::Create("Block");
      block.set_layer(engine::PhysicsLayers::Default);
      // The centre of cell (5, 4) is 8 + 5.5 * 4 = 30 along x and 12 + 4.5 * 4 = 30 along z. The
      // block, 3 units wide, covers that centre yet stays inside the 4-unit cell.
      block.transform().set_position(engine::Vector3(30, 1, 30));
      block.AddComponent<engine::BoxCollider>().set_size(engine::Vector3(3, 4, 3));
      engine::GameObject& wall = engine::GameObject::Create("Wall");
      wall.set_layer(engine::PhysicsLayers::Walls);
      // Right on the centre of cell (0, 0), which must still come out clear.
      wall.transform().set_position(engine::Vector3(10, 1, 14));
      wall.AddComponent<engine::BoxCollider>().set_size(engine::Vector3(1, 4, 1));
      // Published inside each client's context, so that each client's hero builds its own grid.
      Fight(true);
    });
  }
  // All 80 cells need a step each, so these 2 s suffice as long as a physics step is no longer
  // than 0.025 s.
  Wait(2.0);
  for (int client : {0, 1}) {
    SCOPED_TRACE(client);
    In(client, [&] {
      const PlayerVisibilityGrid& grid = On<PlayerVisibilityGrid>(client);
      EXPECT_EQ(Unchecked(grid), 0);
      EXPECT_EQ(grid.At(5, 4), PlayerVisibilityGrid::kBlocked);
      EXPECT_EQ(grid.At(0, 0), PlayerVisibilityGrid::kClear);
      Fight(false);
      EXPECT_FALSE(grid.hasGrid());
    });
  }
}

}  // namespace
}  // namespace player_tests
