#include <gtest/gtest.h>

#include <cstdint>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "realtime/RoomOptions.h"
#include "src/mobskills/IceWallController.h"
#include "src/scenes/AreaEffectTemplates.h"
#include "tests/support/RoomFixture.h"

namespace {

// A wall whose owner leaves before its end: run rooms keep a leaver's objects, so the others melt it
// at 4 s of its 5 and the master removes it at 5, as its owner would have.
TEST(IceWallOwnerLeft, TheWallOfALeftOwnerStillMeltsAtFourSecondsAndGoesAtFive) {
  testing_support::RoomFixture room(3);
  for (int i = 0; i < 3; ++i) {
    engine::ContextScope scope(room.ctx(i));
    engine::PhysicsLayers::Register();
    scenes::RegisterAreaEffectTemplates();
  }
  realtime::RoomOptions options;
  options.cleanupCacheOnLeave = false;
  room.Gather("wall", options, 3);
  // Client 2 casts it; every client runs it as the skill's call makes them.
  const std::int32_t wallId = room.world.In(2, [&] {
    engine::GameObject* wall = room.client(2).Instantiate("IceWall", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0));
    return wall ? wall->GetComponent<realtime::NetworkView>()->viewID() : 0;
  });
  ASSERT_NE(wallId, 0);
  const auto wall = [&](int i) {
    return room.world.In(i, [&]() -> mobskills::IceWallController* {
      realtime::NetworkView* view = room.client(i).FindView(wallId);
      return view ? view->GetComponent<mobskills::IceWallController>() : nullptr;
    });
  };
  ASSERT_TRUE(room.RunUntil([&] { return wall(0) && wall(1); }));
  for (int i = 0; i < 3; ++i) {
    room.world.In(i, [&] {
      wall(i)->Set(5, nullptr);
      wall(i)->Run();
    });
  }
  room.world.RunFor(1.0);
  room.world.In(2, [&] { room.client(2).LeaveRoom(); });
  room.world.RunFor(2.8);
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(room.world.In(i, [&] { return wall(i)->isHidden(); })) << i;
  room.world.RunFor(0.4);
  for (int i = 0; i < 2; ++i) {
    ASSERT_NE(wall(i), nullptr) << i;
    EXPECT_TRUE(room.world.In(i, [&] { return wall(i)->isHidden(); })) << i;
  }
  room.world.RunFor(0.6);
  EXPECT_NE(wall(1), nullptr) << "it stands until its fifth second";
  room.world.RunFor(0.5);
  EXPECT_EQ(wall(0), nullptr);
  EXPECT_EQ(wall(1), nullptr);
}

}  // namespace
