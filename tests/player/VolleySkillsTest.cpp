/*
 * Skills that fire several projectiles are cast on client 0, and the resulting shots, damage and
 * resources are compared on both clients. A skill reaches the hero either through Slot, which uses
 * the controller's networked call, or through Add, which creates it on each client separately.
 * After a cast the room runs for a while, then Shots and NewYaws find the hero's projectiles on a
 * client and MobHp shows what they did. Two tests skip the cast and send the fan's network call
 * themselves, to check which calls are obeyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "realtime/NetworkView.h"
#include "src/core/data/SkillDescriptions.h"
#include "src/core/data/VolleySkillDescriptions.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/hero/SecondRes.h"
#include "src/player/stats/PlayerParams.h"
#include "src/skills/core/Skill.h"
#include "src/skills/core/SkillAmplifier.h"
#include "src/skills/core/SkillClasses.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/core/SkillResource.h"
#include "src/skills/projectiles/Projectile.h"
#include "src/skills/volley/ArcaneArrowsSkill.h"
#include "src/skills/volley/CastMultiProjectileSkill.h"
#include "src/skills/volley/MultiCastProjectileSkill.h"
#include "tests/player/SkillFixture.h"
#include "tests/support/BackendScene.h"

namespace player_tests {
namespace {

using skills::SkillController;

// The yaw of a rotation in degrees, from -180 to 180.
float SignedYaw(engine::Quaternion rotation) {
  // fmod keeps the sign, so one correction by a full turn is enough: 340 becomes -20, and -340
  // becomes 20.
  float yaw = std::fmod(engine::Quat::EulerAngles(rotation).y, 360.0f);
  if (yaw > 180.0f) yaw -= 360.0f;
  if (yaw < -180.0f) yaw += 360.0f;
  return yaw;
}

// The volley skills on the game's hero, cast by its owner (client 0) facing +z; mobs are the master's.
class VolleySkills : public SkillFixture {
 protected:
  VolleySkills() {
    for (int client = 0; client < 2; ++client) {
      // Without critical hits the damage sums below are exact.
      In(client, [&] { On<player::PlayerParams>(client).critChance.baseValue = 0; });
    }
  }

  SkillController& Skills(int client) { return On<SkillController>(client); }
  // Puts the book's spell of that name into the slot on both clients; the slot's skill on the caster.
  skills::Skill* Slot(const std::string& skill, std::int32_t index) {
    const skills::UISpellInfo* spell = nullptr;
    for (const skills::UISpellInfo& info : Skills(0).SpellDataBase()) {
      if (info.skillDescription && info.skillDescription->name == skill) spell = &info;
    }
    // An unknown name fails the test here and returns null, which is why callers assert on the
    // result before using it.
    EXPECT_NE(spell, nullptr) << skill;
    if (!spell) return nullptr;
    const std::int32_t id = spell->ID;
    // Only the spell's ID travels; each client looks up the skill for itself.
    In(0, [&] { Hero(0).GetComponent<realtime::NetworkView>()->RPC<&SkillController::ApplySkillRPC>(realtime::RpcTarget::All, index, id); });
    EXPECT_TRUE(room.RunUntil([&] {
      for (int client = 0; client < 2; ++client) {
        const skills::Skill* held = In(client, [&] { return Skills(client).slot(index); });
        // The description is compared because the slot may still hold an earlier skill while the
        // call is on its way.
        if (!held || held->description() != spell->skillDescription) return false;
      }
      return true;
    }));
    return In(0, [&] { return Skills(0).slot(index); });
  }
  // The same description's skill added to the hero on both clients, as the controller adds one.
  template <class S>
  S* Add(const skills::SkillDescription& description, int client) {
    // Null if the description makes a skill of another class than S.
    return In(client, [&] { return dynamic_cast<S*>(skills::CreateSkill(description, Hero(client))); });
  }
  // That client's network-created projectiles of the hero, by view id.
  std::vector<skills::Projectile*> Shots(int client) {
    return In(client, [&] {
      std::vector<skills::Projectile*> shots;
      for (skills::Projectile* p : engine::FindObjectsOfType<skills::Projectile>()) {
        // Shots without a network view are left out, since the sort below and the callers identify
        // shots by view id.
        if (p->mainView() && p->owner() && p->owner()->viewID() == heroId) shots.push_back(p);
      }
      // View ids are the same on every client, so both clients list the same shots in the same
      // order.
      std::sort(shots.begin(), shots.end(), [](auto* a, auto* b) { return a->mainView()->viewID() < b->mainView()->viewID(); });
      return shots;
    });
  }
  // The yaws of the running shots made since the ids seen, on that client; the ids grow by them.
  std::vector<float> NewYaws(int client, std::set<std::int32_t>& seen) {
    std::vector<float> yaws;
    for (skills::Projectile* p : Shots(client)) {
      const std::int32_t id = In(client, [&] { return p->mainView()->viewID(); });
      // The id is recorded before the running check, so a shot that was not running when first
      // seen is not reported by a later call either.
      if (!seen.insert(id).second || !In(client, [&] { return p->isRunning(); })) continue;
      // Rounded to whole degrees so that the yaws can be compared exactly.
      yaws.push_back(std::round(In(client, [&] { return SignedYaw(p->transform().rotation()); })));
    }
    return yaws;
  }
  std::int32_t Mob(engine::Vector3 at) {
    const std::int32_t id = SpawnMob(at, true);
    for (int client = 0; client < 2; ++client) {
      In(client, [&] { OnView<player::MobHealth>(client, id)->gameObject().set_tag("Mob"); });
    }
    return id;
  }
};

TEST_F(VolleySkills, TheFanFliesItsThreeShotsAtMinusTwentyNoughtAndTwentyOnBothClients) {
  skills::Skill* fan = Slot("ArcaneFan", SkillController::advanceSlotId);
  ASSERT_NE(fan, nullptr);
  In(0, [&] { fan->Cast(); });
  Wait(0.5);
  for (int client = 0; client < 2; ++client) {
    SCOPED_TRACE(client);
    std::set<std::int32_t> seen;
    std::vector<float> yaws = NewYaws(client, seen);
    // Shots come in order of view id, which need not be the order of their angles.
    std::sort(yaws.begin(), yaws.end());
    EXPECT_EQ(yaws, (std::vector<float>{-20, 0, 20}));
  }
}

// A description of one shot of 40 without skill power, of the template flying 10 for 2 s.
skills::CastMultiProjectileSkillDescription& OneShot(skills::SpellSlot slot = skills::SpellSlot::advance) {
  // Static, because amplifiers are registered by the description's address, which must outlive the
  // skill. There is one per slot kind, and each call writes the same values again.
  static skills::CastMultiProjectileSkillDescription descriptions[2];
  skills::CastMultiProjectileSkillDescription& d = descriptions[slot == skills::SpellSlot::main ? 0 : 1];
  d.name = slot == skills::SpellSlot::main ? "TestMainFan" : "TestFan";
  d.projectile = "ArcaneFanProjectile";
  d.projectileHitDamage = 40;
  d.damageCoef = 0;
  d.spellSlot = slot;
  // Free of cost, so a test can cast several times in a row.
  d.secondResCost = 0;
  return d;
}

TEST_F(VolleySkills, TheAmplifierCoefficientsChangeDamageSpeedAndLifetimeAndASlowerShotKeepsItsRange) {
  struct Case {
    bool slowAndPowerUp;
    float lifetime;
  };
  // The first lifetime is 2 * (1 + 0.1) = 2.2 s. In the second case the shot keeps its range of 10
  // * 2 = 20 at a speed of 10 + 2 = 12, which gives 20 / 12, about 1.67 s.
  for (const Case c : {Case{false, 2.2f}, Case{true, 10.0f * 2 / (2 + 10)}}) {
    SCOPED_TRACE(c.slowAndPowerUp);
    skills::CastMultiProjectileSkillDescription& description = OneShot();
    skills::CastMultiProjectileSkill* caster = Add<skills::CastMultiProjectileSkill>(description, 0);
    // Client 1 needs the skill too, as the hero's copy there has to answer the cast's network
    // call.
    Add<skills::CastMultiProjectileSkill>(description, 1);
    In(0, [&] {
      auto& amplifier = On<skills::SkillAmplifier>(0);
      // The second case adds the same amplifier again and still expects a speed offset of 2, so
      // whatever the first case added must be gone.
      amplifier.OnDespawned();
      // Coefficients (0.5, 0.2, 0.1): the damage one is a multiplier, 1 + c0.
      amplifier.AddSkillAmplifier(&description, skills::SkillAmplifiers::addProjectileLifeTime, "", "", {-0.5f, 0.2f, 0.1f});
      if (c.slowAndPowerUp) amplifier.AddSkillAmplifier(&description, skills::SkillAmplifiers::slowAndPowerUpProjectile, "", "", {0, 0, 0});
      caster->Cast();
    });
    Wait(0.5);
    for (int client = 0; client < 2; ++client) {
      SCOPED_TRACE(client);
      const std::vector<skills::Projectile*> shots = Shots(client);
      ASSERT_EQ(shots.size(), 1u);
      In(client, [&] {
        EXPECT_EQ(shots[0]->hitDamage(), 60);
        // The offset is a share of the base speed: 0.2 * 10 = 2.
        EXPECT_FLOAT_EQ(shots[0]->velocityOffset(), 2);
        EXPECT_NEAR(shots[0]->lifetime(), c.lifetime, 1e-4);
        // Removed on both clients, so that the next case's cast is answered by its own skill
        // alone.
        engine::Destroy(*Hero(client).GetComponent<skills::CastMultiProjectileSkill>());
      });
    }
    // The longest lifetime is 2.2 s, so by now no shot is left to upset the next case's count of
    // one.
    Wait(3.0);  // the shots end
  }
}

TEST_F(VolleySkills, TheTripleCycleFiresOneOneThenThreeAtMinusTenNoughtAndTen) {
  skills::CastMultiProjectileSkillDescription& description = OneShot();
  skills::CastMultiProjectileSkill* caster = Add<skills::CastMultiProjectileSkill>(description, 0);
  Add<skills::CastMultiProjectileSkill>(description, 1);
  In(0, [&] {
    On<skills::SkillAmplifier>(0).AddSkillAmplifier(&description, skills::SkillAmplifiers::trippleProjectile, "", "", {0, 0, 0});
  });
  // One set per client: shots live 2 s and casts are 0.4 s apart, so earlier volleys are still in
  // the air and must be told from the new one.
  std::set<std::int32_t> seen[2];
  const std::vector<std::vector<float>> volleys = {{0}, {0}, {-10, 0, 10}, {0}};
  for (std::size_t cast = 0; cast < volleys.size(); ++cast) {
    SCOPED_TRACE(cast);
    In(0, [&] { caster->Cast(); });
    Wait(0.4);
    for (int client = 0; client < 2; ++client) {
      std::vector<float> yaws = NewYaws(client, seen[client]);
      std::sort(yaws.begin(), yaws.end());
      EXPECT_EQ(yaws, volleys[cast]) << "client " << client;
    }
    // The counter runs 1, 2, 0, 1 over the four casts; the triple volley is the one that brings it
    // back to 0.
    EXPECT_EQ(In(0, [&] { return caster->castCounter(); }), static_cast<std::int32_t>((cast + 1) % 3));
  }
}

TEST_F(VolleySkills, ASalvoOfFiveTakesASecondAndFliesUnguidedWithoutMobs) {
  auto* salvo = dynamic_cast<skills::ArcaneArrowsSkill*>(Slot("ArcaneArrows", SkillController::advanceSlotId));
  ASSERT_NE(salvo, nullptr);
  In(0, [&] { salvo->Cast(); });
  // Skills are still locked after 0.9 s and free again after 1.05 s, which pins the salvo's length
  // to about a second.
  Wait(0.9);
  EXPECT_FALSE(In(0, [&] { return Skills(0).canUseSkills(); }));
  Wait(0.15);
  EXPECT_TRUE(In(0, [&] { return Skills(0).canUseSkills(); }));
  for (int client = 0; client < 2; ++client) {
    SCOPED_TRACE(client);
    const std::vector<skills::Projectile*> arrows = Shots(client);
    EXPECT_EQ(arrows.size(), 5u);
    // With no mob about, an arrow has nothing to home in on, and both clients have to agree on
    // that.
    for (skills::Projectile* arrow : arrows) {
      In(client, [&] {
        EXPECT_FALSE(arrow->isHoming());
        EXPECT_EQ(arrow->target(), nullptr);
      });
    }
  }
}

TEST_F(VolleySkills, ASalvoCutShortGivesTheHeroItsSkillsBackAndStopsCasting) {
  auto* salvo = dynamic_cast<skills::ArcaneArrowsSkill*>(Slot("ArcaneArrows", SkillController::advanceSlotId));
  ASSERT_NE(salvo, nullptr);
  // A missing animator also reads as not casting, so the check that it is true during the salvo
  // gives the later false its meaning.
  const auto casting = [&] {
    return In(0, [&] {
      const player::PlayerAnimator* animator = player::PlayerAnimator::GetPlayerAnimator(&Hero(0));
      const engine::Animator* engineAnimator = animator ? animator->animator() : nullptr;
      return engineAnimator && engineAnimator->GetBool("CastSpell");
    });
  };
  In(0, [&] { salvo->Cast(); });
  Wait(0.3);
  EXPECT_FALSE(In(0, [&] { return Skills(0).canUseSkills(); }));
  EXPECT_TRUE(casting());
  // The skill component is destroyed in the middle of its salvo; its teardown has to unlock the
  // hero's skills and clear the cast animation.
  In(0, [&] { engine::Destroy(*salvo); });
  Wait(0.1);
  EXPECT_TRUE(In(0, [&] { return Skills(0).canUseSkills(); }));
  EXPECT_FALSE(casting());
  // Longer than the rest of the one-second salvo, so any arrow still pending would show up in the
  // count. Up to two may have left before the cut.
  Wait(1.0);
  EXPECT_LE(Shots(0).size(), 2u);  // no arrow after the cut
}

// Every fan skill of the hero hears the call; only the one of the sent slot kind arms the shots.
TEST_F(VolleySkills, AFanCallOfAnotherSlotKindIsIgnored) {
  struct Case {
    skills::SpellSlot sent;
    bool runs;
  };
  Add<skills::CastMultiProjectileSkill>(OneShot(skills::SpellSlot::main), 0);
  Add<skills::CastMultiProjectileSkill>(OneShot(skills::SpellSlot::main), 1);
  for (const Case c : {Case{skills::SpellSlot::advance, false}, Case{skills::SpellSlot::main, true}}) {
    SCOPED_TRACE(static_cast<int>(c.sent));
    // The projectile is made and the call sent by hand rather than through Cast, so that the slot
    // kind in the call can differ from the skill's own.
    const std::int32_t shot = In(0, [&] {
      engine::GameObject* made = room.client(0).Instantiate("ArcaneFanProjectile", engine::Vector3(0, 1.5f, 1), engine::Quaternion(1, 0, 0, 0));
      const std::int32_t id = made->GetComponent<realtime::NetworkView>()->viewID();
      Hero(0).GetComponent<realtime::NetworkView>()->RPC<&skills::CastMultiProjectileSkill::CastMultiProjectile>(
          realtime::RpcTarget::All, std::vector<std::int32_t>{id}, engine::Vector3(0, 1.5f, 1), 0.0, 40, false,
          static_cast<std::int32_t>(c.sent), -1, 0.0f, 2.0f);
      return id;
    });
    Wait(0.4);
    for (int client = 0; client < 2; ++client) {
      // The main-slot case shows that the same call does start a shot when the kind matches, so
      // the refusal in the first case is down to the slot kind.
      EXPECT_EQ(In(client, [&] { return OnView<skills::Projectile>(client, shot)->isRunning(); }), c.runs) << "client " << client;
    }
  }
}

TEST_F(VolleySkills, AFanCallFromAnotherPlayerIsRefusedByTheHerosOwner) {
  Add<skills::CastMultiProjectileSkill>(OneShot(), 0);
  Add<skills::CastMultiProjectileSkill>(OneShot(), 1);
  const std::int32_t shot = In(1, [&] {
    engine::GameObject* made = room.client(1).Instantiate("ArcaneFanProjectile", engine::Vector3(0, 1.5f, 1), engine::Quaternion(1, 0, 0, 0));
    return made->GetComponent<realtime::NetworkView>()->viewID();
  });
  // Client 0 must already have the projectile; otherwise the final check would have nothing to
  // look at.
  ASSERT_TRUE(room.RunUntil([&] { return OnView<skills::Projectile>(0, shot) != nullptr; }));
  const std::int32_t intruder = In(1, [&] { return room.client(1).localActorNumber(); });
  // Counted per sender, so refusals of anyone else's calls do not matter.
  const std::int64_t before = In(0, [&] { return room.client(0).refusedCalls().from(intruder); });
  In(1, [&] {
    Hero(1).GetComponent<realtime::NetworkView>()->RPC<&skills::CastMultiProjectileSkill::CastMultiProjectile>(
        realtime::RpcTarget::Others, std::vector<std::int32_t>{shot}, engine::Vector3(0, 1.5f, 1), 0.0, 40, false,
        static_cast<std::int32_t>(skills::SpellSlot::advance), -1, 0.0f, 2.0f);
  });
  Wait(0.5);
  EXPECT_EQ(In(0, [&] { return room.client(0).refusedCalls().from(intruder); }), before + 1);
  EXPECT_FALSE(In(0, [&] { return OnView<skills::Projectile>(0, shot)->isRunning(); }));
}

TEST_F(VolleySkills, TheBouncingShotHitsOneMobThenTheOtherAndEndsWithItsBounces) {
  skills::Skill* ultimate = Slot("BouncingShuriken", SkillController::ultSlotId);
  ASSERT_NE(ultimate, nullptr);
  const std::int32_t first = Mob({0, 0, 5});
  const std::int32_t second = Mob({4, 0, 8});
  In(0, [&] {
    // The mobs live through every bounce.
    On<player::PlayerParams>(0).skillPower.baseValue = 0;
    // The ultimate is paid from this resource, so it is filled up before the cast.
    On<skills::SkillResource>(0).set_curValue(On<skills::SkillResource>(0).maxValue());
    ultimate->Cast();
  });
  const float full = In(0, [&] { return On<skills::SkillResource>(0).maxValue(); });
  // The cast takes 100, and the value stops at zero if the maximum is smaller than that.
  EXPECT_FLOAT_EQ(In(0, [&] { return On<skills::SkillResource>(0).curValue(); }), std::max(0.0f, full - 100));
  ASSERT_TRUE(room.RunUntil([&] { return MobHp(0, first) < 500 && MobHp(0, second) < 500; }, 4.0));
  // Eight full hits and the shot is gone on both clients; each client's mobs took the same.
  EXPECT_TRUE(room.RunUntil([&] { return Shots(0).empty() && Shots(1).empty(); }, 8.0));
  Wait(0.5);
  EXPECT_EQ(MobHp(1, first), MobHp(0, first));
  EXPECT_EQ(MobHp(1, second), MobHp(0, second));
  // The ultimate's description only names the projectile it throws, so the damage of one hit comes
  // from that inner description. It is cut to a whole number, as health is counted in whole
  // points.
  const int shot = In(0, [&] {
    const auto* description = dynamic_cast<const skills::BounceProjectileSkillDescription*>(ultimate->description());
    const skills::CastProjectileSkillDescription* inner = skills::SkillDescriptions::Get().FindProjectile(description->projectileSkillDescription);
    return static_cast<int>(inner->projectileHitDamage + inner->damageCoef * On<player::PlayerParams>(0).skillPower.GetValue());
  });
  // Only the sum is checked, so it does not matter how the eight hits are shared between the two
  // mobs, which start with 500 health each.
  EXPECT_EQ((500 - MobHp(0, first)) + (500 - MobHp(0, second)), 8 * shot);
}

TEST_F(VolleySkills, TheBurstHoldsTheHeroFiresEachShotAndEveryHitGivesManaBack) {
  // Created before the cast, so that it catches the messages logged while the burst fires.
  testing_support::LogRecord log(room.ctx(0));
  skills::Skill* burst = Slot("FlameBurst", SkillController::supportSlotId);
  ASSERT_NE(burst, nullptr);
  const std::int32_t mob = Mob({0, 0, 4});
  In(0, [&] { On<player::SecondRes>(0).set_curValue(10); });
  In(0, [&] { burst->Cast(); });
  Wait(0.6);
  // The hero is held at 0.6 s and free again at 1.2 s, by which time all four shots have been
  // fired.
  EXPECT_FALSE(In(0, [&] { return On<player::PlayerController>(0).canMove(); }));
  Wait(0.6);
  EXPECT_TRUE(In(0, [&] { return On<player::PlayerController>(0).canMove(); }));
  EXPECT_EQ(In(0, [&] { return dynamic_cast<skills::MultiCastProjectileSkill*>(burst)->castCount(); }), 4);
  Wait(1.0);
  // The skill-power part is cut to a whole number for each hit before multiplying: with a power of
  // 12, 0.6 * 12 = 7.2 counts as 7, so a hit takes 32 and four take 128.
  EXPECT_EQ(MobHp(0, mob), 500 - 4 * (25 + static_cast<int>(0.6f * In(0, [&] { return On<player::PlayerParams>(0).skillPower.GetValue(); }))));
  EXPECT_TRUE(room.RunUntil([&] { return MobHp(1, mob) == MobHp(0, mob); }));
  // Each of the four hits returns 2, so 10 becomes 18.
  EXPECT_FLOAT_EQ(In(0, [&] { return On<player::SecondRes>(0).curValue(); }), 10 + 4 * 2);
  const std::vector<std::string> errors = log.Errors();
  // The message is logged once for each of the four shots.
  EXPECT_EQ(std::count(errors.begin(), errors.end(), "can't raycast on floor"), 4);
}

TEST_F(VolleySkills, ThePlasmaBallBurstsOnItsFirstMobAndHurtsTheOneBeside) {
  skills::Skill* ball = Slot("PlasmaBall", SkillController::advanceSlotId);
  ASSERT_NE(ball, nullptr);
  const std::int32_t struck = Mob({0, 0, 5});
  // This mob stands 2.5 units to the side of the line of flight and about 2.7 from the struck one,
  // so it is hurt by the burst and not by the ball itself.
  const std::int32_t beside = Mob({2.5f, 0, 6});
  const float power = In(0, [&] { return On<player::PlayerParams>(0).skillPower.GetValue(); });
  In(0, [&] { ball->Cast(); });
  // One mob is watched on each client, so the wait also covers the damage reaching client 1.
  ASSERT_TRUE(room.RunUntil([&] { return MobHp(0, struck) < 500 && MobHp(1, beside) < 500; }, 3.0));
  Wait(0.5);
  // The mob beside takes the burst alone, which makes its loss exact: 25 plus half the skill
  // power, cut to a whole number. The struck mob's loss is only compared between the clients.
  EXPECT_EQ(500 - MobHp(0, beside), 25 + static_cast<int>(0.5f * power));
  EXPECT_EQ(MobHp(1, beside), MobHp(0, beside));
  EXPECT_EQ(MobHp(1, struck), MobHp(0, struck));
}

}  // namespace
}  // namespace player_tests
