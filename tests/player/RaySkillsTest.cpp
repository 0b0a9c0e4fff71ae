/*
 * Casts the ray skills on a hero seen by two networked clients and checks that what the caster
 * starts appears on both, has its effect and is cleaned up. The fixture's helpers fill a slot by
 * RPC, cast from client 0 and read state inside the client whose copy is wanted; the tests then
 * let the room run until a condition holds or a fixed time has passed. The power ray is followed
 * through the stored resource, the busy ultimate and the hero's speed, the other two through a
 * point given to CastToPoint. The ray's end point is also checked as plain geometry, without a
 * room.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/effects/LineRenderer.h"
#include "engine/physics/CapsuleCollider.h"
#include "src/core/data/SkillDescription.h"
#include "src/core/data/SkillDescriptions.h"
#include "src/skills/core/SkillClasses.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/skills/attackobjects/MultiRayController.h"
#include "src/skills/core/Skill.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/core/SkillResource.h"
#include "src/skills/core/UISpellInfo.h"
#include "src/skills/rays/ChainCastSkill.h"
#include "src/skills/rays/PowerRaySkill.h"
#include "src/skills/rays/RayController.h"
#include "src/skills/rays/StunRayController.h"
#include "src/skills/rays/StunRaySkill.h"
#include "tests/player/SkillFixture.h"

namespace player_tests {
namespace {

using skills::SkillController;

// The ray skills on the game's hero, cast by its owner (client 0); mobs are the master's (client 0).
class RaySkills : public SkillFixture {
 protected:
  SkillController& Skills(int client) { return On<SkillController>(client); }
  // Puts the book's spell of that name into the slot on both clients; the slot's skill on the caster.
  skills::Skill* Slot(const std::string& skill, std::int32_t index) {
    // Stays -1 when no spell has the name. The loop does not stop at a match, so of several spells
    // with one name the last would count.
    std::int32_t id = -1;
    for (const skills::UISpellInfo& info : Skills(0).SpellDataBase()) {
      if (info.skillDescription && info.skillDescription->name == skill) id = info.ID;
    }
    EXPECT_NE(id, -1) << skill;
    In(0, [&] { Hero(0).GetComponent<realtime::NetworkView>()->RPC<&SkillController::ApplySkillRPC>(realtime::RpcTarget::All, index, id); });
    // The other client fills its slot only as the room runs. Until then a slot can be empty or
    // hold another skill, hence the null checks before the name is compared.
    EXPECT_TRUE(room.RunUntil([&] {
      for (int client = 0; client < 2; ++client) {
        const skills::Skill* held = In(client, [&] { return Skills(client).slot(index); });
        if (!held || !held->description() || held->description()->name != skill) return false;
      }
      return true;
    }));
    // The pointer belongs to client 0's copy of the hero, so it should be used inside that
    // client's context.
    return In(0, [&] { return Skills(0).slot(index); });
  }
  std::vector<skills::RayController*> Rays(int client) {
    // The search runs in the given client's context, so it finds that client's rays and not the
    // other's copies.
    return In(client, [] { return engine::FindObjectsOfType<skills::RayController>(); });
  }
  skills::SkillResource& Resource() { return On<skills::SkillResource>(0); }
  float Speed() { return In(0, [&] { return On<player::PlayerParams>(0).speed.GetValue(); }); }
  bool UltBusy() { return In(0, [&] { return Resource().UltIsActive(); }); }
  bool CanUseSkills() { return In(0, [&] { return Skills(0).canUseSkills(); }); }
  // Casts the power ray with that much stored; true when a ray is up on both clients.
  bool CastPowerRay(skills::Skill& ray, float stored) {
    In(0, [&] {
      // Stored in the same step as the cast, so no room time passes in which the value could
      // change.
      Resource().set_curValue(stored);
      ray.Cast();
    });
    // A refused cast shows as the limit of 1.0 running out, so a false result costs that whole
    // time.
    return room.RunUntil([&] { return Rays(0).size() == 1 && Rays(1).size() == 1; }, 1.0);
  }
};

// Half a point short, 99.5 of 100, the cast must leave the stored value, the ultimate and the
// speed as they were. At 100 the cost is taken whole and the hero is slowed and kept from other
// skills until the ray ends. Six ticks over three seconds make one each half second.
TEST_F(RaySkills, APowerRayShortOfItsCostDoesNothingAndAFullOneBurnsSixTicksThenGivesEverythingBack) {
  skills::Skill* ray = Slot("PowerRay", SkillController::ultSlotId);
  ASSERT_NE(ray, nullptr);
  // The resource has to be able to hold the 100 that the second cast needs.
  ASSERT_GE(In(0, [&] { return Resource().maxValue(); }), 100.0f);
  // Read before any cast, so that both the slow-down and its removal are measured against the
  // hero's normal speed.
  const float speed = Speed();
  EXPECT_FALSE(CastPowerRay(*ray, 99.5f));
  EXPECT_FLOAT_EQ(In(0, [&] { return Resource().curValue(); }), 99.5f);
  EXPECT_FALSE(UltBusy());
  EXPECT_FLOAT_EQ(Speed(), speed);

  ASSERT_TRUE(CastPowerRay(*ray, 100.0f));
  EXPECT_FLOAT_EQ(In(0, [&] { return Resource().curValue(); }), 0.0f);
  EXPECT_TRUE(UltBusy());
  EXPECT_FALSE(CanUseSkills());
  EXPECT_LT(Speed(), speed);
  // -1 means the ray has not finished, as no tick count is negative. It is declared outside the
  // lambda because the subscriber writes to it long after that lambda has returned.
  int ticksAtEnd = -1;
  In(0, [&] {
    skills::RayController* burning = Rays(0)[0];
    EXPECT_EQ(burning->castDuration(), 3.0f);
    EXPECT_EQ(burning->tickDamage(), 0.5f);
    burning->onRayFinish().Subscribe([&](skills::RayController* finished) { ticksAtEnd = finished->ticks(); });
    // A second cast while it burns does nothing, even with the cost stored again.
    Resource().set_curValue(100.0f);
    ray->Cast();
  });
  Wait(0.5);
  // One ray and an untouched 100 show that the second cast neither started another ray nor took
  // the cost again.
  EXPECT_EQ(Rays(0).size(), 1u);
  EXPECT_FLOAT_EQ(In(0, [&] { return Resource().curValue(); }), 100.0f);
  // With the half second before, 2.5 of the ray's 3 seconds have been waited out, so the finish
  // must not have been reported yet.
  Wait(2.0);
  EXPECT_EQ(ticksAtEnd, -1) << "still burning before its three seconds";
  ASSERT_TRUE(room.RunUntil([&] { return Rays(0).empty() && Rays(1).empty(); }, 2.0));
  EXPECT_EQ(ticksAtEnd, 6);
  EXPECT_FALSE(UltBusy());
  EXPECT_TRUE(CanUseSkills());
  EXPECT_FLOAT_EQ(Speed(), speed);
}

// However the ray ends early, the ultimate and the slow-down are given back.
TEST_F(RaySkills, ARayEndedByItsCastersDeathOrTakenDownEarlyFreesTheUltimateAndTheSlow) {
  skills::Skill* ray = Slot("PowerRay", SkillController::ultSlotId);
  ASSERT_NE(ray, nullptr);
  const float speed = Speed();
  // Both passes use the same hero, so the death comes last: the cast that opens a pass needs a
  // living caster.
  for (const bool byDeath : {false, true}) {
    SCOPED_TRACE(byDeath ? "the caster dies" : "the ray is taken down");
    ASSERT_TRUE(CastPowerRay(*ray, 100.0f));
    Wait(1.0);
    // Makes sure that the ray is still holding the ultimate, otherwise the checks after its end
    // would prove nothing.
    ASSERT_TRUE(UltBusy());
    In(0, [&] {
      if (byDeath) {
        On<player::PlayerHealth>(0).Damage(1000000, -1, nullptr, engine::Vector3(0), false, false, nullptr);
      } else {
        realtime::RealtimeClient::Get().Destroy(*Rays(0)[0]->GetComponent<realtime::NetworkView>());
      }
    });
    // At its next tick at the latest.
    ASSERT_TRUE(room.RunUntil([&] { return Rays(0).empty() && Rays(1).empty(); }, 1.0));
    EXPECT_FALSE(UltBusy());
    EXPECT_TRUE(CanUseSkills());
    EXPECT_FLOAT_EQ(Speed(), speed);
  }
}

TEST_F(RaySkills, TheRaysDamageCallSkipsViewsThatNoLongerResolve) {
  skills::Skill* ray = Slot("PowerRay", SkillController::ultSlotId);
  ASSERT_NE(ray, nullptr);
  const std::int32_t mob = SpawnMob({0, 0, 4}, true);
  ASSERT_TRUE(CastPowerRay(*ray, 100.0f));
  const int before = MobHp(0, mob);
  // 987654 stands for a view that does not exist. It comes first in the list, so stopping at the
  // first id that fails to resolve would leave the mob unhurt.
  In(0, [&] { Rays(0)[0]->Damage({987654, mob}, 40, engine::Vector3(1, 1, 1)); });
  // Waits on client 1's copy, so the loss of 40 must have travelled there and not only been
  // applied on the master.
  ASSERT_TRUE(room.RunUntil([&] { return MobHp(1, mob) == before - 40; }, 1.0));
  EXPECT_EQ(MobHp(0, mob), before - 40);
  // Only the master applies it.
  In(1, [&] { Rays(1)[0]->Damage({mob}, 40, engine::Vector3(1, 1, 1)); });
  // Something that must not happen gives no condition to wait for, so a fixed time passes first.
  // Had the call counted, the mob would be at before - 80.
  Wait(0.5);
  EXPECT_EQ(MobHp(0, mob), before - 40);
}

// The direction runs from the hero to the aim, but the ray starts at the chest and always has the
// full reach of 5. For the aim (3, 0, 4) the distance is 5 and the direction (0.6, 0, 0.8), so the
// end is (3, 1.4, 4); an aim 10 away still ends at 5.
TEST(ChainCastSkill, TheRayEndsItsReachFromTheChestTowardsTheAimHeightIncluded) {
  struct Case {
    engine::Vector3 hero;
    engine::Vector3 aim;
    engine::Vector3 end;
  };
  const engine::Vector3 chest(0, 1.4f, 0);
  // The last two aims lie on the hero or a millionth away and give no usable direction, so the end
  // stays at the chest instead of becoming a division by nearly zero.
  for (const Case& c : {Case{{0, 0, 0}, {0, 0, 10}, {0, 1.4f, 5}}, Case{{0, 0, 0}, {3, 0, 4}, {3, 1.4f, 4}},
                        Case{{0, 0, 0}, {0, 5, 0}, {0, 6.4f, 0}}, Case{{0, 0, 0}, {0, 0, 0}, {0, 1.4f, 0}},
                        Case{{2, 0, 2}, {2, 0, 2.000001f}, {0, 1.4f, 0}}}) {
    SCOPED_TRACE(testing::Message() << c.aim.x << "," << c.aim.y << "," << c.aim.z);
    const engine::Vector3 end = skills::ChainCastSkill::RayEnd(chest, c.hero, c.aim, 5);
    EXPECT_NEAR(end.x, c.end.x, 1e-4f);
    EXPECT_NEAR(end.y, c.end.y, 1e-4f);
    EXPECT_NEAR(end.z, c.end.z, 1e-4f);
  }
}

TEST_F(RaySkills, AChainRayRunsToItsPointOnBothClientsAndIsTakenDown) {
  skills::Skill* skill = Slot("ChainCast", SkillController::advanceSlotId);
  auto* chain = dynamic_cast<skills::ChainCastSkill*>(skill);
  // Null covers both an empty slot and a skill of another class.
  ASSERT_NE(chain, nullptr);
  const engine::Vector3 point(0, 1.4f, 5);
  In(0, [&] { chain->CastToPoint(point); });
  const auto rays = [&](int client) { return In(client, [] { return engine::FindObjectsOfType<skills::MultiRayController>(); }); };
  ASSERT_TRUE(room.RunUntil([&] { return rays(0).size() == 1 && rays(1).size() == 1; }, 1.0));
  for (int client = 0; client < 2; ++client) {
    SCOPED_TRACE(client);
    In(client, [&] {
      const skills::MultiRayController* ray = rays(client)[0];
      EXPECT_TRUE(ray->isRun());
      EXPECT_EQ(ray->endPoint(), point);
      // Each client must link the ray to its own copy of the hero, not merely to some hero.
      EXPECT_EQ(ray->owner(), &Hero(client));
      EXPECT_NE(ray->hitEffect(), nullptr);
    });
  }
  // The run time plus a second of slack for the removal to reach both clients.
  EXPECT_TRUE(room.RunUntil([&] { return rays(0).empty() && rays(1).empty(); }, skills::MultiRayController::kRunTime + 1.0));
}

// The stun ray has no spell of the book: its skill is put on the hero of both clients by hand.
TEST_F(RaySkills, AStunRayRingsItsPointThenTheMasterHurtsEachMobInsideOnceAndItGoes) {
  // One skill object per client, as each is created on that client's own hero.
  std::vector<skills::StunRaySkill*> skill(2);
  for (int client = 0; client < 2; ++client) {
    In(client, [&] {
      const skills::SkillDescription* description = skills::SkillDescriptions::Get().Find("StunRay");
      ASSERT_NE(description, nullptr);
      skill[static_cast<std::size_t>(client)] = dynamic_cast<skills::StunRaySkill*>(skills::CreateSkill(*description, Hero(client)));
    });
    // An assertion inside the lambda leaves only the lambda. This one, outside it, ends the test,
    // and it also catches a missing description, which leaves the pointer null.
    ASSERT_NE(skill[static_cast<std::size_t>(client)], nullptr);
  }
  // The strike lands at z = 5 with a radius of 3, so the mob at 6 is 1 away and inside, the one at
  // 12 is 7 away and outside.
  const std::int32_t inside = SpawnMob({0, 0, 6}, true);
  const std::int32_t outside = SpawnMob({0, 0, 12}, true);
  // A second, switched-off body on the mob inside: still one entry for it.
  for (int client = 0; client < 2; ++client) {
    In(client, [&] { OnView<player::MobHealth>(client, inside)->gameObject().AddComponent<engine::CapsuleCollider>().set_enabled(false); });
  }
  const auto strikes = [&](int client) { return In(client, [] { return engine::FindObjectsOfType<skills::StunRayController>(); }); };
  // Its slot's cast picks no point and does nothing.
  In(0, [&] { skill[0]->Cast(); });
  Wait(0.5);
  EXPECT_TRUE(strikes(0).empty());

  // Also the reference for the mob outside, which is spawned in the same way and must end with the
  // same hit points.
  const int full = MobHp(0, inside);
  In(0, [&] { skill[0]->CastToPoint(engine::Vector3(0, 0, 5)); });
  ASSERT_TRUE(room.RunUntil([&] { return strikes(0).size() == 1 && strikes(1).size() == 1; }, 1.0));
  for (int client = 0; client < 2; ++client) {
    In(client, [&] {
      const skills::StunRayController* strike = strikes(client)[0];
      EXPECT_EQ(strike->rayStuningRadius(), 3.0f);
      const auto* ring = strike->GetComponent<engine::LineRenderer>();
      ASSERT_EQ(ring->positionCount(), 63);
      // The ring's first point lies one radius along x from the strike, whose own x is 0.
      EXPECT_NEAR(ring->GetPosition(0).x, 3.0f, 1e-5f);
    });
  }
  // Compared as a whole list, so a repeated id or the mob outside would fail it.
  EXPECT_EQ(In(0, [&] { return strikes(0)[0]->Targets(); }), std::vector<std::int32_t>{inside});
  EXPECT_EQ(MobHp(0, inside), full) << "nothing before the delay";
  ASSERT_TRUE(room.RunUntil([&] { return MobHp(1, inside) < full; }, 2.0));
  // Leaves time for a wrong second strike to land before the loss is measured.
  Wait(0.5);
  const int hit = full - MobHp(0, inside);
  EXPECT_GE(hit, 30);
  EXPECT_EQ(MobHp(1, inside), MobHp(0, inside));
  EXPECT_EQ(MobHp(0, outside), full);
  EXPECT_TRUE(room.RunUntil([&] { return strikes(0).empty() && strikes(1).empty(); }, skills::StunRayController::kDestroyAfter + 1.0));
  // Measured again once the strike is gone, so its whole life has cost the mob no more than the
  // first hit.
  EXPECT_EQ(full - MobHp(0, inside), hit) << "one strike";
}

}  // namespace
}  // namespace player_tests
