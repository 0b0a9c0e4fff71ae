/*
 * Builds the first level once per case while a volume that the level has switched off is moved
 * onto a room, and checks that the volume has no effect on it. A hook on the main layout does the
 * move in the middle of the build, once the rooms are known. Afterwards the room under the volume
 * must still be a fight room, the counts of chest and well rooms must be unchanged, and no error
 * may have been logged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/grid/Dungeon.h"
#include "engine/grid/GridDungeonBuilder.h"
#include "engine/grid/GridDungeonModel.h"
#include "engine/grid/GridMath.h"
#include "src/dungeon/build/VolumesPlacer.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "tests/support/FirstLevelBuild.h"

namespace {

using dungeon::RoomPlacer;
using engine::grid::GridDungeonModel;

// The first level (one chest room, no well) built by an offline master, with one of its volumes
// that the level turns off moved, after the placer, onto a fight room's middle.
struct SwitchedOffVolumeCase {
  const char* volume;
  // A plain function pointer, so the lambdas in the table can't capture anything. The volume is
  // picked from the level of the current pass, as each pass builds its own.
  engine::GameObject* (*pick)(const dungeon::VolumesPlacer::Volumes&);
};

TEST(SwitchedOffVolume, MarksNoRoomWhereverItStandsAndIsNoFault) {
  const SwitchedOffVolumeCase cases[] = {
      {"well", [](const dungeon::VolumesPlacer::Volumes& v) { return v.wellRoomVolume.get(); }},
      {"second chest", [](const dungeon::VolumesPlacer::Volumes& v) { return v.chestRoom2Volume.get(); }},
  };
  for (const SwitchedOffVolumeCase& c : cases) {
    SCOPED_TRACE(c.volume);
    // A fresh context per case keeps the moved volume and the built rooms of one pass out of the
    // next.
    engine::Context context;
    engine::ContextScope scope(context);
    engine::grid::Dungeon* dungeon = &testing_support::PrepareFirstLevelBuild(context, "switched-off", 20).dungeon;

    engine::GameObject* volume = c.pick(engine::FindObjectOfType<dungeon::VolumesPlacer>()->volumes());
    ASSERT_NE(volume, nullptr);
    engine::Vector3 target;
    auto* builder = dungeon->GetComponent<engine::grid::GridDungeonBuilder>();
    // Subscribed after the level is prepared, so it runs behind the placer's own work and the
    // position set here stands. A failed assertion inside leaves only this lambda, and the build
    // goes on.
    const auto hook = builder->mainLayoutHooks().Subscribe([&](const GridDungeonModel& model, engine::grid::DungeonRandom&) {
      ASSERT_FALSE(volume->activeSelf());
      // The last room of the layout: far from the first, which the start volume takes.
      for (const engine::grid::Cell& cell : model.cells()) {
        // Each room overwrites the target, so the last one in the list wins.
        if (cell.cellType == engine::grid::CellType::Room) target = model.WorldCenter(cell);
      }
      volume->transform().set_position(target);
    });
    std::vector<std::string> errors;
    const auto listener = engine::Log::AddListener([&](const engine::LogMessage& m) {
      // Only errors logged for this case's context count.
      if (m.type == engine::LogType::Error && m.context == &context) errors.emplace_back(m.message);
    });
    dungeon->Build();
    // The listener and the hook refer to locals of this pass, so both are removed before those go
    // out of scope.
    engine::Log::RemoveListener(listener);
    builder->mainLayoutHooks().Unsubscribe(hook);

    // The world position is turned back into a grid cell, whose id then finds the matching placer
    // among the built rooms.
    const engine::grid::Cell* under = dungeon->model()->GetCellAt(engine::grid::GridMath::WorldToGrid(target));
    ASSERT_NE(under, nullptr);
    ASSERT_EQ(under->cellType, engine::grid::CellType::Room);
    int chests = 0;
    int wells = 0;
    const RoomPlacer* placed = nullptr;
    for (const RoomPlacer* room : engine::FindObjectsOfType<RoomPlacer>()) {
      // The comparison adds 1 when it holds and 0 otherwise.
      chests += room->CurRoomType() == RoomPlacer::RoomType::chest;
      wells += room->CurRoomType() == RoomPlacer::RoomType::well;
      if (room->cellId() == under->id) placed = room;
    }
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->CurRoomType(), RoomPlacer::RoomType::fight);
    EXPECT_EQ(chests, 1);
    EXPECT_EQ(wells, 0);
    EXPECT_EQ(errors, std::vector<std::string>{});
  }
}

}  // namespace
