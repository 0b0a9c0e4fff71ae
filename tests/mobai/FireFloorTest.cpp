/*
 * Checks how a fire floor made by the master plays its patterns on two clients and whom it hurts.
 * A pattern travels as an index by RPC, and a client looks it up in its own map, so the tests that
 * need exact times first give both clients the same one-cell map. They then let the world run for
 * set times and read the floor, its cells and the hero's health on either side.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/physics/CharacterController.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/FireFloorAnimationsMap.h"
#include "src/dungeon/build/FireFloorTemplate.h"
#include "src/dungeon/objects/FireFloor.h"
#include "src/dungeon/objects/FireFloorCell.h"
#include "src/player/health/PlayerHealth.h"
#include "tests/mobai/MobFightNet.h"

namespace {

// The column and the row differ, so mixing them up would light another cell. With 7.5 as the
// middle of indices 0 to 15, the cell lies at x (2 - 7.5) * 1.25 = -6.875 and z (3 - 7.5) * 1.25 =
// -5.625.
constexpr int kColumn = 2;
constexpr int kRow = 3;
// Where cell [kColumn, kRow] of a floor at the origin, unturned, lies.
const engine::Vector3 kCellAt((kColumn - 7.5f) * 1.25f, 0.0f, (kRow - 7.5f) * 1.25f);

// One frame lighting that one cell: warned 0.25 s, burning 1 s.
core::FireFloorAnimationsMap OneCellMap() {
  core::FireFloorFrame frame;
  frame.frameMatrix[kColumn][kRow] = true;
  core::FireFloorAnimationsMap map;
  // One animation of one frame, so 0 is the only valid index into this map.
  map.animations = {core::FireFloorAnimation{{frame}}};
  return map;
}

// Two clients with the shipped fire floor that the master creates.
class FireFloorNet : public mobai_tests::MobFightNet {
 protected:
  void SetUp() override {
    Gather([](engine::TemplateRegistry& templates) { templates.Register("TestFireFloor", dungeon::BuildFireFloor); });
    floor = f.In(0, [] {
      engine::GameObject* go = realtime::RealtimeClient::Get().InstantiateSceneObject("TestFireFloor", engine::Vector3(0),
                                                                                     engine::Quaternion(1, 0, 0, 0));
      return go ? go->GetComponent<realtime::NetworkView>()->viewID() : 0;
    });
    ASSERT_TRUE(f.RunUntil([&] { return Floor(1) != nullptr; }));
  }
  // Null until client i has its copy, which is what SetUp waits for.
  dungeon::FireFloor* Floor(int i) {
    return f.In(i, [&] {
      realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(floor);
      return view ? view->GetComponent<dungeon::FireFloor>() : nullptr;
    });
  }
  bool Active(int i) { return f.In(i, [&] { return Floor(i)->IsFloorActive(); }); }
  // Counts the cells that warn or burn. The || is worked out before the +=, so a cell adds at most
  // 1 even if both were true.
  int LitCells(int i) {
    return f.In(i, [&] {
      int lit = 0;
      for (int c = 0; c < dungeon::FireFloor::kSize; ++c) {
        for (int r = 0; r < dungeon::FireFloor::kSize; ++r) lit += Floor(i)->Cell(c, r)->isWarning() || Floor(i)->Cell(c, r)->isBurning();
      }
      return lit;
    });
  }
  // Sends from client i's copy of the floor. Others leaves the sender out, so from client 1 it
  // reaches the master; All includes the sender.
  void Send(int i, std::int32_t index, realtime::RpcTarget target) {
    f.In(i, [&] { Floor(i)->GetComponent<realtime::NetworkView>()->RPC<&dungeon::FireFloor::PlayAnimationRPC>(target, index); });
  }
  // Both clients need the map because the RPC carries just an index. The floors are given its
  // address, so the map is a member of the fixture and not a local of the helper.
  void UseOneCellMap() {
    for (int i = 0; i < 2; ++i) f.In(i, [&] { Floor(i)->set_animationsMap(&oneCell); });
  }

  core::FireFloorAnimationsMap oneCell = OneCellMap();
  std::int32_t floor = 0;
};

TEST_F(FireFloorNet, TheMastersPatternLightsCellsOnEveryClientWhileOthersAndBadIndicesLightNothing) {
  Send(1, 0, realtime::RpcTarget::Others);
  f.world.RunFor(0.1);
  EXPECT_FALSE(Active(0)) << "a client that is not master lights nothing";
  std::vector<std::string> errors;
  const std::uint64_t listener = engine::Log::AddListener([&](const engine::LogMessage& m) {
    if (m.type == engine::LogType::Error) errors.emplace_back(m.message);
  });
  // The count is one past the last valid index, so together with -1 it tries both ends of the
  // range.
  const std::int32_t count = f.In(0, [] { return static_cast<std::int32_t>(core::FireFloorAnimationsMap::Get().Count()); });
  Send(0, count, realtime::RpcTarget::All);
  Send(0, -1, realtime::RpcTarget::All);
  f.world.RunFor(0.1);
  // The listener writes to the local list by reference, so it has to go before that list does.
  engine::Log::RemoveListener(listener);
  EXPECT_FALSE(Active(0));
  EXPECT_FALSE(Active(1));
  EXPECT_EQ(LitCells(1), 0);
  // Sent to All, the two bad indices may be reported by more than one client, so two errors are
  // the least to expect.
  EXPECT_GE(errors.size(), 2u);

  f.In(0, [&] { Floor(0)->ActivateFireFloor(); });
  f.world.RunFor(0.1);
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(Active(i)) << i;
    EXPECT_GT(LitCells(i), 0) << i;
  }
  // The shipped patterns differ from the one-cell map and their length is not fixed here, hence
  // the wide limit.
  ASSERT_TRUE(f.RunUntil([&] { return !Active(0) && !Active(1); }, 60.0));
}

// The floor is busy for the frame's delay and its burning time; the cell warns, then burns on.
TEST_F(FireFloorNet, AOneFramePatternKeepsTheFloorActiveForItsDelayAndItsBurn) {
  UseOneCellMap();
  Send(0, 0, realtime::RpcTarget::All);
  const auto cell = [&] { return Floor(0)->Cell(kColumn, kRow); };
  // The cell warns until 0.25 s and burns until 1.25 s, while the floor is busy until 0.1 + 1 =
  // 1.1 s. The checks at 0.2, 0.3, 1.05, 1.15 and 1.3 s fall on both sides of these limits.
  f.world.RunFor(0.2);
  EXPECT_TRUE(Active(0));
  EXPECT_TRUE(f.In(0, [&] { return cell()->isWarning(); }));
  EXPECT_EQ(LitCells(0), 1);
  f.world.RunFor(0.1);  // 0.3 s
  EXPECT_TRUE(f.In(0, [&] { return cell()->isBurning(); }));
  f.world.RunFor(0.75);  // 1.05 s
  EXPECT_TRUE(Active(0));
  f.world.RunFor(0.1);  // 1.15 s: 0.1 + 1 has passed
  EXPECT_FALSE(Active(0));
  EXPECT_TRUE(f.In(0, [&] { return cell()->isBurning(); })) << "the cell burns its own second out";
  f.world.RunFor(0.15);  // 1.3 s
  EXPECT_EQ(LitCells(0), 0);
}

// Every client plays the burn; only the hero's owner reports it, once per entry.
TEST_F(FireFloorNet, ARemoteHeroInABurningCellIsHurtByItsOwnerOnlyOncePerEntry) {
  const std::int32_t hero = SpawnHero(kCellAt);
  // A new hero takes no hits until it has come in.
  ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [&] { return !Hero(1, hero)->GetComponent<player::PlayerHealth>()->isDead(); }); }));
  // A hero moves by itself, as a walking one does.
  for (int i = 0; i < 2; ++i) f.In(i, [&] { Hero(i, hero)->AddComponent<engine::CharacterController>(); });
  UseOneCellMap();
  // Entries are counted per client, to show which of the two reports the hero.
  int entries[2] = {0, 0};
  std::vector<int> hits;
  for (int i = 0; i < 2; ++i) {
    f.In(i, [&] { Floor(i)->Cell(kColumn, kRow)->onTargetEnterCell.Subscribe([&entries, i](engine::GameObject&) { ++entries[i]; }); });
  }
  f.In(1, [&] {
    Hero(1, hero)->GetComponent<player::PlayerHealth>()->onGetDamaged.Subscribe(
        [&hits](int damage, engine::GameObject*, const std::any*) { hits.push_back(damage); });
  });
  // Moves the hero on its owner and gives the floor 0.1 s to notice. The 20 units used below bring
  // x from -6.875 to 13.125, past the floor's edge at 8 * 1.25 = 10.
  const auto step = [&](engine::Vector3 at) {
    f.In(1, [&] { Hero(1, hero)->transform().set_position(at); });
    f.world.RunFor(0.1);
  };
  Send(0, 0, realtime::RpcTarget::All);
  // The hero has not moved: the cell catches fire under it at 0.25 s, which counts as its first
  // entry and hurts it once.
  f.world.RunFor(0.5);  // lit under the hero
  EXPECT_EQ(hits, std::vector<int>{100});
  // Out until 0.6 s and back in by 0.7 s, still before the burn ends at 1.25 s, so the return is a
  // second entry.
  step(kCellAt + engine::Vector3(20, 0, 0));
  step(kCellAt);
  EXPECT_EQ(hits, (std::vector<int>{100, 100})) << "two entries in one burn hurt twice";
  EXPECT_EQ(entries[0], 0) << "the master does not report a hero it does not own";
  EXPECT_EQ(entries[1], 2);
  // Runs to about 2.2 s, long after the fire is out. The hero stands in the cell meanwhile, so the
  // final count also shows that staying brings no further hits.
  f.world.RunFor(1.5);
  step(kCellAt + engine::Vector3(20, 0, 0));
  step(kCellAt);
  EXPECT_EQ(hits.size(), 2u) << "a cold cell hurts no one";
}

}  // namespace
