#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlayingSound.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/core/data/GameEffects.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/mobs/AgroController.h"
#include "src/mobs/MobController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/AnimationEventsController.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "tests/mobai/MobFightNet.h"
#include "tests/mobai/MobTaskWorld.h"

namespace {

using engine::Vector3;

// The shipped boss trees on bare bosses: their cast skills are absent, so only the branches of
// the charge, the armour, the rise and the leap act.
class BossTrees : public mobai_tests::MobFightNet {
 protected:
  static constexpr float kMaxHp = 95;

  // The hero tall enough for the rush's sweep, which runs at the boss's chest height.
  void SetUp() override {
    Gather([](engine::TemplateRegistry& templates) {
      for (const char* tree : {"ChargeBoss", "ArmourBoss", "RisingBoss", "GroundBoss", "LeapBoss"}) {
        templates.Register(tree, [tree](engine::GameObject& go) {
          go.set_layer(engine::PhysicsLayers::Mob);
          go.AddComponent<engine::Animator>().set_runtimeAnimatorController(mobai_tests::MobAnimator());
          go.AddComponent<player::AnimationEventsController>();
          go.AddComponent<player::PlayerAnimator>();
          auto& params = go.AddComponent<player::PlayerParams>();
          params.maxHp.baseValue = kMaxHp;
          params.resist.baseValue = 0;
          go.AddComponent<player::PlayerPerks>();
          go.AddComponent<effects::CurrentBuffs>();
          auto& controller = go.AddComponent<mobs::MobController>();
          controller.SetIsNavMeshEnable(false);
          controller.SetEffectsToPlayers({effects::GameEffects::Get().Find("BossChargeHit")});
          go.AddComponent<player::MobHealth>().SetBoss(true);
          go.AddComponent<mobs::AgroController>();
          go.AddComponent<engine::bt::BehaviourTree>().Load(std::string("mobs/trees/") + tree + ".json");
        });
      }
    }, 4);
  }

  // The boss at full health on both clients, fighting the hero, its trees woken.
  std::int32_t Fight(const std::string& tree, std::int32_t hero) {
    const std::int32_t mob = Spawn(tree);
    Engage(mob, hero, true);
    f.world.RunFor(0.5);
    return mob;
  }
  // The boss at full health on both clients aims at the hero; wake wakes its trees at once.
  void Engage(std::int32_t mob, std::int32_t hero, bool wake) {
    for (int i = 0; i < 2; ++i) {
      f.In(i, [&] {
        mobs::MobController* controller = Mob(i, mob);
        controller->GetComponent<player::MobHealth>()->SetHealth(static_cast<int>(kMaxHp));
        controller->SetIsInCombat(true);
        controller->GetComponent<mobs::AgroController>()->AddAgro(Hero(i, hero), 50);
        if (!wake) return;
        auto* bt = controller->GetComponent<engine::bt::BehaviourTree>();
        bt->EnableTree();
        bt->SendEvent("Agro");
      });
    }
  }
  bool TreeOn(int i, std::int32_t mob) {
    return f.In(i, [&] { return On<engine::bt::BehaviourTree>(i, mob)->isTreeEnabled(); });
  }
  // The same hit lands on each client's copy, as the hitter's "SendDamageRPC" does.
  void HitOnBoth(std::int32_t mob, int value) {
    for (int i = 0; i < 2; ++i) {
      f.In(i, [&] { On<player::MobHealth>(i, mob)->Damage(value, -1, nullptr, Vector3(0), false, false, nullptr); });
    }
  }
  int Health(int i, std::int32_t mob) { return f.In(i, [&] { return On<player::MobHealth>(i, mob)->health(); }); }
  bool Dead(int i, std::int32_t mob) { return f.In(i, [&] { return On<player::MobHealth>(i, mob)->isDead(); }); }
  bool Immortal(int i, std::int32_t mob) { return f.In(i, [&] { return On<player::MobHealth>(i, mob)->isImmortal(); }); }
  std::string State(int i, std::int32_t mob) {
    return f.In(i, [&] { return On<engine::Animator>(i, mob)->GetCurrentAnimatorStateInfo(0).name; });
  }
  float ChargedAt(int i, std::int32_t mob) {
    return f.In(i, [&] {
      return *On<engine::bt::BehaviourTree>(i, mob)->variables().GetValue<float>("lastTimeUsedCharge");
    });
  }
};

// The rising boss is floored by its first lethal blow on both clients, rises once and then dies;
// the same fight without the rise dies at the first blow.
TEST_F(BossTrees, TheRisingBossIsFlooredOnceAndRisesOnBothClientsWhereThePlainOneDies) {
  for (const bool rises : {true, false}) {
    SCOPED_TRACE(rises ? "RisingBoss" : "GroundBoss");
    const std::int32_t hero = SpawnHero(Vector3(0, 0, 30));
    const std::int32_t mob = Fight(rises ? "RisingBoss" : "GroundBoss", hero);
    HitOnBoth(mob, 1000);
    if (!rises) {
      EXPECT_TRUE(f.RunUntil([&] { return Dead(0, mob) && Dead(1, mob); }));
      continue;
    }
    // 10 % of 95 lying down, 40 % standing again, each raised to a whole point.
    ASSERT_TRUE(f.RunUntil([&] { return Health(0, mob) == 10 && Health(1, mob) == 10; }, 1.0));
    EXPECT_EQ(State(1, mob), "Death");
    f.world.RunFor(3.0);
    EXPECT_EQ(Health(1, mob), 10) << "still down";
    ASSERT_TRUE(f.RunUntil([&] { return State(0, mob) == "GetUpFromBack" && State(1, mob) == "GetUpFromBack"; }, 2.0));
    EXPECT_EQ(Health(0, mob), 38);
    EXPECT_EQ(Health(1, mob), 38);
    EXPECT_FALSE(Dead(0, mob) || Dead(1, mob));
    // Once up, the tree takes the knock-down away: the next lethal blow kills for good.
    f.world.RunFor(3.0);
    HitOnBoth(mob, 1000);
    EXPECT_TRUE(f.RunUntil([&] { return Dead(0, mob) && Dead(1, mob); }));
    f.world.RunFor(5.0);
    EXPECT_NE(State(0, mob), "GetUpFromBack");
  }
}

// Below half health the armoured boss braces on both clients alike: hits are refused until the
// brace ends, and it braces again only after its cooldown.
TEST_F(BossTrees, TheArmouredBossBracesBelowHalfHealthOnBothClientsAndNotAgainWithinItsCooldown) {
  const std::int32_t hero = SpawnHero(Vector3(0, 0, 30));
  const std::int32_t mob = Fight("ArmourBoss", hero);
  HitOnBoth(mob, 40);
  EXPECT_FALSE(f.RunUntil([&] { return Immortal(0, mob) || Immortal(1, mob); }, 1.0)) << "55 of 95 is above half";
  HitOnBoth(mob, 10);
  ASSERT_TRUE(f.RunUntil([&] { return Immortal(0, mob) && Immortal(1, mob); }, 1.0));
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(f.In(i, [&] { return On<engine::Animator>(i, mob)->GetBool("ArmorState"); })) << i;
  HitOnBoth(mob, 20);
  EXPECT_EQ(Health(0, mob), 45);
  EXPECT_EQ(Health(1, mob), 45);
  ASSERT_TRUE(f.RunUntil([&] { return !Immortal(0, mob) && !Immortal(1, mob); }, 5.0));
  HitOnBoth(mob, 5);
  EXPECT_EQ(Health(0, mob), 40);
  EXPECT_EQ(Health(1, mob), 40);
  EXPECT_FALSE(f.RunUntil([&] { return Immortal(0, mob) || Immortal(1, mob); }, 10.0)) << "within its cooldown";
  EXPECT_TRUE(f.RunUntil([&] { return Immortal(0, mob) && Immortal(1, mob); }, 4.0));
}

// The master's boss rushes the hero within reach, whose owner takes the strike both clients show;
// the next rush waits out the cooldown, and the other client's tree never rushes.
TEST_F(BossTrees, TheChargingBossRushesItsTargetFromTheMasterAndNotAgainWithinItsCooldown) {
  const std::int32_t hero = SpawnHero(Vector3(0, 0, 10));
  const std::int32_t mob = Fight("ChargeBoss", hero);
  // Its cooldown counts from the game's start.
  ASSERT_TRUE(f.RunUntil([&] { return HeroHealth(1, hero) < 500; }, 12.0));
  const float first = ChargedAt(0, mob);
  EXPECT_GT(first, 0.0f);
  EXPECT_GT(f.In(0, [&] { return Mob(0, mob)->transform().position().z; }), 6.0f);
  EXPECT_TRUE(f.RunUntil([&] { return HeroHealth(0, hero) == HeroHealth(1, hero); }, 1.0));
  EXPECT_FLOAT_EQ(ChargedAt(1, mob), 0.0f);
  // The hero steps back into reach; the boss waits out its 9 s.
  const Vector3 back = f.In(0, [&] { return Mob(0, mob)->transform().position(); }) + Vector3(0, 0, 8);
  for (int i = 0; i < 2; ++i) f.In(i, [&] { Hero(i, hero)->transform().set_position(back); });
  EXPECT_FALSE(f.RunUntil([&] { return ChargedAt(0, mob) != first; }, 7.0));
  ASSERT_TRUE(f.RunUntil([&] { return ChargedAt(0, mob) != first; }, 4.0));
  EXPECT_GE(ChargedAt(0, mob) - first, 9.0f);
}

// The master's boss leaps onto the hero within reach: both clients see it land there and hear it,
// the hero is struck, and the next leap waits out the cooldown.
TEST_F(BossTrees, TheLeapingBossLandsOnItsTargetOnBothClientsAndNotAgainWithinItsCooldown) {
  for (int i = 0; i < 2; ++i) f.In(i, [] { engine::AudioManager::Get().AddItem({.name = "lizzardBossExplosion", .clipLength = 1}); });
  const auto landings = [&](int i) {
    return f.In(i, [] {
      int heard = 0;
      for (const engine::PlayingSound* sound : engine::FindObjectsOfType<engine::PlayingSound>(false)) {
        heard += sound->itemName() == "lizzardBossExplosion";
      }
      return heard;
    });
  };
  const Vector3 start(0, 0, 10);
  const std::int32_t hero = SpawnHero(start);
  const int full = HeroHealth(1, hero);
  const std::int32_t mob = Fight("LeapBoss", hero);
  ASSERT_TRUE(f.RunUntil([&] { return landings(0) == 1 && landings(1) == 1; }, 4.0));
  for (int i = 0; i < 2; ++i) {
    const Vector3 at = f.In(i, [&] { return Mob(i, mob)->transform().position(); });
    EXPECT_LT(glm::distance(at, start), 1.0f) << i;
  }
  ASSERT_TRUE(f.RunUntil([&] { return HeroHealth(0, hero) < full && HeroHealth(0, hero) == HeroHealth(1, hero); }, 1.0));
  // The hero steps away, still within reach; the boss waits out its 10 s.
  const Vector3 away = start + Vector3(8, 0, 0);
  for (int i = 0; i < 2; ++i) f.In(i, [&] { Hero(i, hero)->transform().set_position(away); });
  f.world.RunFor(2.0);
  EXPECT_LT(glm::distance(f.In(0, [&] { return Mob(0, mob)->transform().position(); }), start), 1.0f) << "within its cooldown";
  ASSERT_TRUE(f.RunUntil([&] { return glm::distance(f.In(0, [&] { return Mob(0, mob)->transform().position(); }), away) < 1.0f; }, 12.0));
}

// A boss's tree stops with its death, and one killed before its spawn's wake-up is not woken: the
// dead body, which lies a while, neither leaps at the hero in reach nor strikes it.
TEST_F(BossTrees, ADeadBosssTreeStaysStoppedWhetherItDiedAwakeOrBeforeItsWakeUp) {
  for (const bool awake : {true, false}) {
    SCOPED_TRACE(awake ? "killed awake" : "killed before its wake-up");
    const Vector3 start(0, 0, 10);
    const std::int32_t hero = SpawnHero(start);
    const int full = HeroHealth(1, hero);
    const std::int32_t mob = Spawn("LeapBoss");
    Engage(mob, hero, awake);
    if (!awake) {
      f.In(0, [&] {
        mobs::MobController* controller = Mob(0, mob);
        controller->StartCoroutine(mobs::MobController::WakeAfterSpawn(engine::Ref<engine::GameObject>(&controller->gameObject())));
      });
    }
    f.In(0, [&] { On<player::MobHealth>(0, mob)->KillMob(Vector3(0)); });
    ASSERT_TRUE(f.RunUntil([&] { return Dead(0, mob) && Dead(1, mob); }, 1.0));
    f.world.RunFor(4.0);
    for (int i = 0; i < 2; ++i) {
      EXPECT_FALSE(TreeOn(i, mob)) << "client " << i;
      EXPECT_EQ(HeroHealth(i, hero), full) << "client " << i;
    }
    EXPECT_LT(glm::distance(f.In(0, [&] { return Mob(0, mob)->transform().position(); }), Vector3(0)), 1.0f) << "the dead boss leapt";
  }
}

}  // namespace
