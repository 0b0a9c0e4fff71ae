#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Template.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TreeAsset.h"
#include "engine/physics/BoxCollider.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobai/MobTasks.h"
#include "src/mobs/MobController.h"
#include "src/mobs/MobSkillValues.h"
#include "src/mobskills/BossArena.h"
#include "src/mobskills/BossSpawner.h"
#include "src/mobskills/MobHandHit.h"
#include "src/mobskills/MobSkills.h"
#include "src/mobskills/PointVolley.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "tests/mobskills/BossRoomFixture.h"

namespace mobskills_tests {
namespace {

using engine::Vector3;
using mobskills::MobHandHit;

// Where the master was asked to fire a volley from.
class VolleyProbe final : public engine::Component, public mobskills::PointVolley {
 public:
  void CastProjectiles(Vector3 at) override { points.push_back(at); }
  std::vector<Vector3> points;
};

const Vector3 kRing(mobskills::BossArena::kSummonOffset, 0, 0);
const Vector3 kSpots[2] = {kRing + Vector3(-4, 0, 3), kRing + Vector3(4, 0, 3)};
constexpr int kHandDamage = 25;

// A tree that strikes once with the left hand.
const engine::bt::TreeAsset& StrikeTree() {
  static const engine::bt::TreeAsset asset =
      engine::DataReader(engine::Json::parse(R"({"restartWhenComplete": false, "root": {"task": "Sequence", "children": [
          {"task": "IsMaster"}, {"task": "IceGolemHandsUp"},
          {"task": "IceGolemBossHandAttack", "handNumber": 1, "castprojectiles": true}]}})"),
                         "strike.json")
          .As<engine::bt::TreeAsset>();
  return asset;
}

// The two clients' heroes in a boss fight, and a boss with two hands beside them.
class HandStrikes : public BossRoomFixture {
 protected:
  HandStrikes() {
    for (int i = 0; i < 2; ++i) {
      In(i, [] {
        mobai::MobTasks::Register();
        const auto boss = [](engine::GameObject& go) {
          go.AddComponent<player::PlayerParams>().maxHp.baseValue = 100;
          go.AddComponent<player::PlayerPerks>();
          go.AddComponent<mobs::MobController>().SetIsNavMeshEnable(false);
          go.AddComponent<player::MobHealth>();
          mobs::MobSkillValues hands;
          hands.skill = "HandHit";
          hands.damage = kHandDamage;
          hands.hitTime = 0.5f;
          hands.radius = 2;
          hands.castPoint = Vector3(0, 1, 0);
          mobskills::MobSkills::AddTo(go, {hands});
          go.AddComponent<VolleyProbe>();
        };
        auto& templates = engine::TemplateRegistry::Get();
        templates.Register("HandBoss", boss);
        templates.Register("TreeHandBoss", [boss](engine::GameObject& go) {
          boss(go);
          go.AddComponent<engine::bt::BehaviourTree>().SetAsset(StrikeTree());
        });
      });
    }
  }

  // Both heroes fight the arena's boss, standing apart; the hand boss stands behind them.
  void Fight() {
    ASSERT_TRUE(Arena(0, 1, List(2, 2)));
    ASSERT_TRUE(room.RunUntil([&] { return RoomKey(1, mobskills::BossSpawner::levelBossNumberKey + std::string("1")); }));
    ASSERT_TRUE(Arena(1, 1, List(2, 2)));
    heroes[0] = SpawnHero(0, Vector3(-10, 0, 0));
    heroes[1] = SpawnHero(1, Vector3(-10, 0, 0));
    MoveHero(0, heroes[0], kRing);
    MoveHero(1, heroes[1], kRing);
    ASSERT_TRUE(room.RunUntil([&] { return BossesOf(1, 1).size() == 1; }, 5.0));
    MoveHero(0, heroes[0], kSpots[0]);
    MoveHero(1, heroes[1], kSpots[1]);
    ASSERT_EQ(In(0, [] { return mobskills::BossSpawner::GetBossSpawner(1)->GetAllNotDeadHeroes().size(); }), 2u);
    boss = In(0, [&] {
      return room.client(0)
          .InstantiateSceneObject("HandBoss", kRing + Vector3(0, 0, -6), engine::Quaternion(1, 0, 0, 0))
          ->GetComponent<realtime::NetworkView>()
          ->viewID();
    });
    ASSERT_TRUE(room.RunUntil([&] { return room.client(1).FindView(boss) != nullptr; }));
  }
  template <class T>
  T* On(int client, std::int32_t id) {
    return In(client, [&] {
      realtime::NetworkView* view = room.client(client).FindView(id);
      return view ? view->GetComponent<T>() : nullptr;
    });
  }
  int HeroHealth(int owner) { return On<player::PlayerHealth>(owner, heroes[owner])->health(); }
  // The master strikes; the hero struck, by its view id.
  std::int32_t Strike(std::uint8_t hand) {
    return In(0, [&] {
      MobHandHit* hands = On<MobHandHit>(0, boss);
      EXPECT_FLOAT_EQ(hands->HandHit(hand, true), 0.5f);
      return hands->target()->GetComponent<realtime::NetworkView>()->viewID();
    });
  }
  Vector3 HandAt(int client, std::uint8_t hand) {
    return In(client, [&] { return On<MobHandHit>(client, boss)->hand(hand)->transform().position(); });
  }
  int Owner(std::int32_t hero) const { return hero == heroes[0] ? 0 : 1; }

  std::int32_t heroes[2] = {0, 0};
  std::int32_t boss = 0;
};

// Strikes alternate between the two heroes; each lands on the struck hero's spot on both clients,
// hurts that hero once on its own client, and asks the master alone for a volley from the hand.
TEST_F(HandStrikes, StrikesAlternateLandOnTheHeroAndHurtItOnce) {
  Fight();
  std::int32_t struck[3] = {0, 0, 0};
  for (int s = 0; s < 3; ++s) {
    SCOPED_TRACE(s);
    const std::uint8_t hand = static_cast<std::uint8_t>(s % 2);
    const int before[2] = {HeroHealth(0), HeroHealth(1)};
    struck[s] = Strike(hand);
    const int owner = Owner(struck[s]);
    ASSERT_TRUE(room.RunUntil([&] { return HeroHealth(owner) < before[owner]; }, 2.0));
    Wait(0.5);
    // One hit (the hero's own scaling of what it takes aside): never two.
    const int loss = before[owner] - HeroHealth(owner);
    EXPECT_GE(loss, kHandDamage);
    EXPECT_LT(loss, 2 * kHandDamage);
    EXPECT_EQ(HeroHealth(1 - owner), before[1 - owner]);
    for (int i = 0; i < 2; ++i) {
      const Vector3 at = HandAt(i, hand);
      EXPECT_NEAR(at.x, kSpots[owner].x, 0.05f) << i;
      EXPECT_NEAR(at.z, kSpots[owner].z, 0.05f) << i;
    }
    EXPECT_TRUE(In(owner, [&] { return On<MobHandHit>(owner, boss)->isPlayerUnderHand(); }));
    EXPECT_EQ(On<VolleyProbe>(0, boss)->points.size(), static_cast<std::size_t>(s + 1));
    EXPECT_TRUE(On<VolleyProbe>(1, boss)->points.empty());
  }
  EXPECT_NE(struck[1], struck[0]);
  EXPECT_EQ(struck[2], struck[0]);
}

// A hero that fell since it was struck is not struck again: the strike goes to the one alive.
TEST_F(HandStrikes, AStrikeAfterTheLastTargetFellGoesToTheLivingHero) {
  Fight();
  const std::int32_t first = Strike(0);
  Wait(1.0);
  const std::int32_t second = Strike(1);
  ASSERT_NE(second, first);
  Wait(1.0);
  const int fallen = Owner(second);
  In(fallen, [&] { On<player::PlayerHealth>(fallen, second)->Damage(100000, -1, nullptr, Vector3(0), false, false, nullptr); });
  ASSERT_TRUE(room.RunUntil([&] { return In(0, [] { return mobskills::BossSpawner::GetBossSpawner(1)->GetAllNotDeadHeroes().size(); }) == 1u; }));
  EXPECT_EQ(Strike(0), first);
}

// The raised hands climb 15 above where they stood on both clients; a hero walking into a landed
// hand is held at its edge, while one it landed on walks out freely.
TEST_F(HandStrikes, HandsRiseAndALandedHandBlocksTheHeroThatWalksIn) {
  Fight();
  const Vector3 rest = HandAt(1, 0);
  In(0, [&] { On<MobHandHit>(0, boss)->HandsUp(); });
  Wait(1.2);
  for (int i = 0; i < 2; ++i) EXPECT_NEAR(HandAt(i, 0).y - rest.y, MobHandHit::kRaiseHeight, 0.5f) << i;
  const std::int32_t struck = Strike(0);
  Wait(1.0);
  const int other = 1 - Owner(struck);
  const Vector3 landed = HandAt(other, 0);
  const Vector3 outside = landed + Vector3(0, 0, -3);
  In(other, [&] { room.client(other).FindView(heroes[other])->transform().set_position(outside); });
  Wait(0.1);
  In(other, [&] { room.client(other).FindView(heroes[other])->transform().set_position(landed); });
  Wait(0.1);
  const Vector3 held = In(other, [&] { return room.client(other).FindView(heroes[other])->transform().position(); });
  EXPECT_NEAR(glm::distance(held, outside), 0.0f, 1e-3f);
  // The struck hero stands in the footprint and may move inside it.
  const int owner = Owner(struck);
  const Vector3 step = landed + Vector3(0.3f, 0, 0.3f);
  In(owner, [&] { room.client(owner).FindView(struck)->transform().set_position(step); });
  Wait(0.1);
  EXPECT_NEAR(glm::distance(In(owner, [&] { return room.client(owner).FindView(struck)->transform().position(); }), step), 0.0f,
              1e-3f);
}

// The boss's tree raises the hands and strikes on the master; without a hero in a boss room the
// strike takes no time and nothing is sent.
TEST_F(HandStrikes, TheTreeStrikesOnTheMasterAndNoHeroMeansNoStrike) {
  const std::int32_t lone = In(0, [&] {
    return room.client(0)
        .InstantiateSceneObject("TreeHandBoss", Vector3(50, 0, 50), engine::Quaternion(1, 0, 0, 0))
        ->GetComponent<realtime::NetworkView>()
        ->viewID();
  });
  ASSERT_TRUE(room.RunUntil([&] { return room.client(1).FindView(lone) != nullptr; }));
  EXPECT_FLOAT_EQ(In(0, [&] { return On<MobHandHit>(0, lone)->HandHit(0, false); }), 0.0f);
  In(0, [&] { On<engine::bt::BehaviourTree>(0, lone)->EnableTree(); });
  Wait(0.2);
  EXPECT_EQ(In(0, [&] { return On<engine::bt::BehaviourTree>(0, lone)->lastStatus(); }), engine::bt::TaskStatus::Success);
  EXPECT_EQ(In(0, [&] { return On<MobHandHit>(0, lone)->target(); }), nullptr);
}

// The hands' calls come from the master only.
TEST_F(HandStrikes, HandCallsFromAnotherClientAreRefused) {
  Fight();
  const Vector3 rest = HandAt(0, 1);
  const std::int32_t sender = In(1, [&] { return room.client(1).localPlayer()->actorNumber; });
  const std::int64_t refused = room.client(0).refusedCalls().from(sender);
  In(1, [&] {
    realtime::NetworkView* view = room.client(1).FindView(boss);
    view->RPC<&MobHandHit::HandsUpRPC>(realtime::RpcTarget::Others);
    view->RPC<&MobHandHit::HandHitRPC>(realtime::RpcTarget::Others, std::int32_t{100}, std::int32_t{100}, std::uint8_t{1}, true);
  });
  Wait(1.0);
  EXPECT_EQ(room.client(0).refusedCalls().from(sender), refused + 2);
  EXPECT_NEAR(glm::distance(HandAt(0, 1), rest), 0.0f, 1e-4f);
  EXPECT_TRUE(On<VolleyProbe>(0, boss)->points.empty());
}

}  // namespace
}  // namespace mobskills_tests
