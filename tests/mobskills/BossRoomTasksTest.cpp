/*
 * Runs a boss's target and position tasks as one sequence on the master and compares what they
 * wrote into the tree's shared variables with what the arena itself reports. A picker mob with
 * that tree is created once a fight is under way and the heroes stand where the case wants them.
 * The tree then runs once, and the test reads the variables back by name and type. Three cases
 * vary the nearer hero's distance and whether the second hero is down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Quat.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/SharedVariableOf.h"
#include "engine/bt/TaskStatus.h"
#include "engine/bt/TreeAsset.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobai/MobTasks.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/BossArena.h"
#include "src/mobskills/BossSpawner.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "tests/mobskills/BossRoomFixture.h"

namespace mobskills_tests {
namespace {

using engine::Vector3;

// The master's picker lists the arena's living heroes, draws one, looks for a spot at the centre
// (radius 0) clear of heroes, and takes the centre.
const engine::bt::TreeAsset& BossRoomPickerTree() {
  // Parsed once and used by every picker. A Sequence stops at the first child that fails, so the
  // Success checked later means that all five tasks ran, in this order. Listing comes before
  // drawing, and restartWhenComplete is false so that the variables stay as that single run left
  // them.
  static const engine::bt::TreeAsset asset =
      engine::DataReader(engine::Json::parse(R"({"restartWhenComplete": false,
          "variables": [{"name": "heroes", "type": "ObjectList"}, {"name": "count", "type": "Int"},
                        {"name": "target", "type": "Object"}, {"name": "spot", "type": "Vector3"},
                        {"name": "center", "type": "Vector3"}],
          "root": {"task": "Sequence", "children": [
          {"task": "IsMaster"},
          {"task": "GetAllBossTargets", "playersTargets": {"shared": "heroes"}, "playersCount": {"shared": "count"}},
          {"task": "GetBossesRandomTarget", "target": {"shared": "target"}},
          {"task": "GetRandomPointForBoss", "radius": 0, "point": {"shared": "spot"}},
          {"task": "GetCenterPoint", "point": {"shared": "center"}}]}})"),
                         "picker.json")
          .As<engine::bt::TreeAsset>();
  return asset;
}

// The ring is where heroes start the fight. The picker stands at x = -10, well away from the
// centre, so that its own position and the centre cannot be mistaken for each other in the result.
const Vector3 kPickerRing(mobskills::BossArena::kSummonOffset, 0, 0);
const Vector3 kPickerAt(-10, 0, 0);

// The first two fields after the name set the scene; centreFree is the expected result, not an
// input.
struct PickerCase {
  const char* name;
  float heroDistance;  // of the first hero from the centre
  bool secondDown;
  bool centreFree;
};

void PrintTo(const PickerCase& c, std::ostream* os) { *os << c.name; }

template <class T>
T PickerValue(const engine::bt::BehaviourTree& tree, const char* name) {
  // The cast gives null both for a name that does not exist and for a variable of another type.
  // Either is reported under the name and a default value is returned, so the remaining
  // comparisons still run.
  const auto* variable = dynamic_cast<const engine::bt::SharedVariableOf<T>*>(tree.GetVariable(name));
  EXPECT_NE(variable, nullptr) << name;
  return variable ? variable->value : T{};
}

class BossRoomPicker : public BossRoomFixture, public ::testing::WithParamInterface<PickerCase> {};

// Dead heroes are no targets; a hero nearer than 8 to the only candidate spot makes the fallback
// (the mob's x and z at height 0).
TEST_P(BossRoomPicker, ListsDrawsAndPlacesAmongTheLivingHeroesOfTheArena) {
  const PickerCase& c = GetParam();
  for (int i = 0; i < 2; ++i) {
    In(i, [] {
      mobai::MobTasks::Register();
      engine::TemplateRegistry::Get().Register("Picker", [](engine::GameObject& go) {
        go.AddComponent<player::PlayerParams>().maxHp.baseValue = 100;
        go.AddComponent<player::PlayerPerks>();
        // The fallback is checked against the picker's starting x and z, so it has to stay at the
        // spot where it was created.
        go.AddComponent<mobs::MobController>().SetIsNavMeshEnable(false);
        // Not flagged as a boss, unlike the fixture's templates, so the picker does not show up in
        // BossesOf.
        go.AddComponent<player::MobHealth>();
        go.AddComponent<engine::bt::BehaviourTree>().SetAsset(BossRoomPickerTree());
      });
    });
  }
  ASSERT_TRUE(Arena(0, 1, List(2, 2)));
  ASSERT_TRUE(room.RunUntil([&] { return RoomKey(1, mobskills::BossSpawner::levelBossNumberKey + std::string("1")); }));
  ASSERT_TRUE(Arena(1, 1, List(2, 2)));
  const std::int32_t heroes[2] = {SpawnHero(0, kPickerAt), SpawnHero(1, kPickerAt)};
  MoveHero(0, heroes[0], kPickerRing);
  MoveHero(1, heroes[1], kPickerRing);
  // The fight has to be running before the heroes spread out; from here on they no longer need to
  // stand in the ring.
  ASSERT_TRUE(room.RunUntil([&] { return BossesOf(1, 1).size() == 1; }, 5.0));
  MoveHero(0, heroes[0], Vector3(c.heroDistance, 0, 0));
  // Thirty from the centre is far outside the clearance of 8, so the first hero's distance alone
  // decides whether the centre is free. It is still near enough to count among the arena's heroes.
  MoveHero(1, heroes[1], Vector3(0, 0, -30));
  Wait(0.5);
  if (c.secondDown) {
    // Done on the master's copy of client 1's hero, because the tree and the arena's own list are
    // both read on that client.
    In(0, [&] { room.client(0).FindView(heroes[1])->GetComponent<player::PlayerHealth>()->SetPauseMarks(false, true); });
  }

  const std::int32_t picker = In(0, [&] {
    engine::GameObject* made = room.client(0).InstantiateSceneObject("Picker", kPickerAt, engine::Quaternion(1, 0, 0, 0), {});
    if (!made) return 0;
    // Started by hand once the scene is complete. The status and variables read after 0.1 s belong
    // to this one run.
    made->GetComponent<engine::bt::BehaviourTree>()->EnableTree();
    return made->GetComponent<realtime::NetworkView>()->viewID();
  });
  ASSERT_NE(picker, 0);
  Wait(0.1);
  In(0, [&] {
    const auto& tree = *room.client(0).FindView(picker)->GetComponent<engine::bt::BehaviourTree>();
    EXPECT_EQ(tree.lastStatus(), engine::bt::TaskStatus::Success);

    const mobskills::BossSpawner& arena = *mobskills::BossSpawner::GetBossSpawner(1);
    // The arena's list is the reference: two heroes, or one when the second is down. The tree's
    // list is compared with it element by element, so order counts too.
    const std::vector<engine::GameObject*> alive = arena.GetAllNotDeadHeroes();
    // Stops the lambda when the sizes differ, before the loop below indexes both lists with the
    // same k.
    ASSERT_EQ(alive.size(), c.secondDown ? 1u : 2u);
    const auto listed = PickerValue<engine::bt::ObjectList>(tree, "heroes");
    ASSERT_EQ(listed.size(), alive.size());
    for (std::size_t k = 0; k < alive.size(); ++k) EXPECT_EQ(listed[k].get(), alive[k]) << "in the arena's order";
    EXPECT_EQ(PickerValue<std::int32_t>(tree, "count"), static_cast<std::int32_t>(alive.size()));
    const engine::GameObject* drawn = PickerValue<engine::Ref<engine::GameObject>>(tree, "target").get();
    // The draw is random, so the check asks for membership and not for a particular hero. With one
    // hero down this leaves a single possible answer.
    EXPECT_NE(std::find(alive.begin(), alive.end(), drawn), alive.end());

    const Vector3 centre = arena.GetCenterPointPosition();
    EXPECT_EQ(PickerValue<Vector3>(tree, "center"), centre);
    const Vector3 spot = PickerValue<Vector3>(tree, "spot");
    // A free centre gives the centre's x and z at the picker's height; otherwise the picker's own
    // x and z at height 0. The picker's height is 0 here, so the two outcomes are told apart by x:
    // the centre's against -10.
    const Vector3 expected = c.centreFree ? Vector3(centre.x, kPickerAt.y, centre.z) : Vector3(kPickerAt.x, 0, kPickerAt.z);
    EXPECT_LT(glm::distance(spot, expected), 1e-4f);
  });
}

// The limit itself counts as clear: at 8.0 the centre is taken, at 7.99 the spot falls back to
// (-10, 0, 0). The third case keeps 8.0 so that being down is the one thing it changes from the
// first.
INSTANTIATE_TEST_SUITE_P(Heroes, BossRoomPicker,
                         ::testing::Values(PickerCase{"AtEightTheCentreIsFree", 8.0f, false, true},
                                           PickerCase{"At7_99TheFallbackIsUsed", 7.99f, false, false},
                                           PickerCase{"ADownedHeroIsNeitherListedNorDrawn", 8.0f, true, true}),
                         [](const testing::TestParamInfo<PickerCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mobskills_tests
