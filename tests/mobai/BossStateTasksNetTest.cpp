/*
 * Runs boss behaviour-tree tasks on a networked mob and checks that their effects reach the
 * clients meant to see them. Each test builds a small tree with Tree(), spawns a StateMob and
 * starts the tree on both copies with Run(); the IsMaster task at its head lets only client 0 act,
 * and the other client learns the outcome over the network. The tests therefore read the task's
 * result on the master at once, and give the world some time before they inspect both copies. The
 * test of the chests' signal needs no network and ticks a single-client world by hand.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/SharedVariableOf.h"
#include "engine/bt/TaskStatus.h"
#include "engine/bt/TreeAsset.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/core/data/GameEffects.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/effects/buffs/BuffAssets.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/mobai/state/LizzardBossFailCollider.h"
#include "src/mobs/AgroController.h"
#include "src/mobskills/BossEvents.h"
#include "src/mobs/MobController.h"
#include "src/net/rooms/Difficult.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/AnimationEventsController.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PerkType.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/settings/fx/ParticleController.h"
#include "tests/mobai/MobFightNet.h"
#include "tests/mobai/MobTaskWorld.h"

namespace {

using engine::bt::TaskStatus;

// A boss-like mob with clips, its own particle effect and a fail area, its tree given by each test.
class BossStateTasksNet : public mobai_tests::MobFightNet {
 protected:
  void SetUp() override { Gather(RegisterStateMob, 2, 2); }

  // Static, so that it can be handed to Gather as a plain function.
  static void RegisterStateMob(engine::TemplateRegistry& templates) {
    templates.Register("StateMob", [](engine::GameObject& go) {
      go.set_layer(engine::PhysicsLayers::Mob);
      go.AddComponent<engine::Animator>().set_runtimeAnimatorController(mobai_tests::MobAnimator());
      go.AddComponent<player::AnimationEventsController>();
      go.AddComponent<player::PlayerAnimator>();
      auto& params = go.AddComponent<player::PlayerParams>();
      params.maxHp.baseValue = 100;
      // With the base of 100, this gives a mob 10 more health per level, the figure the
      // late-joiner test relies on.
      params.SetMaxHpIncrease(10);
      go.AddComponent<player::PlayerPerks>();
      auto& controller = go.AddComponent<mobs::MobController>();
      controller.SetIsNavMeshEnable(false);
      // The same effect name that the DisablePlayer test passes as its stunBuff.
      controller.SetEffectsToPlayers({effects::GameEffects::Get().Find("AnanshiStunHit")});
      go.AddComponent<player::MobHealth>();
      go.AddComponent<mobs::AgroController>();
      // The controller is given just this one effect, and BurstPlaying() finds it again by the
      // child's name.
      engine::GameObject& burst = engine::GameObject::Create("Burst", &go.transform());
      go.AddComponent<settings::ParticleController>().SetParticles(&burst.AddComponent<engine::ParticleSystem>());
      engine::GameObject& fail = engine::GameObject::Create("FailArea", &go.transform());
      // Starts switched off, so a test that finds it active knows that something raised it after
      // the mob was made.
      fail.SetActive(false);
      go.AddComponent<mobai::LizzardBossFailCollider>().Set(&fail);
      // Has no asset yet, so the mob does nothing until Run() supplies one.
      go.AddComponent<engine::bt::BehaviourTree>();
    });
  }

  // Pastes the acting tasks into a sequence behind IsMaster. The argument is one JSON task object
  // or several separated by commas, without brackets, while the variables are a complete JSON
  // array.
  static engine::bt::TreeAsset Tree(const std::string& actingTasks, const std::string& variables = "[]") {
    const std::string json = R"({"restartWhenComplete": false, "variables": )" + variables +
                             R"(, "root": {"task": "Sequence", "children": [{"task": "IsMaster"}, )" + actingTasks + "]}}";
    const engine::Json document = engine::Json::parse(json);
    return engine::DataReader(document, "test.json").As<engine::bt::TreeAsset>();
  }
  // Both copies of the mob run the tree; its acting branch is the master's.
  void Run(std::int32_t mob, const engine::bt::TreeAsset& asset) {
    for (int i = 0; i < 2; ++i) {
      f.In(i, [&] {
        auto* tree = Mob(i, mob)->GetComponent<engine::bt::BehaviourTree>();
        // The asset has to be in place before the tree is enabled, or there would be nothing to
        // run.
        tree->SetAsset(asset);
        tree->EnableTree();
      });
    }
  }
  // Only the master's status tells how the acting tasks went, as the other copy's sequence ends at
  // IsMaster.
  TaskStatus MasterResult(std::int32_t mob) {
    return f.In(0, [&] { return Mob(0, mob)->GetComponent<engine::bt::BehaviourTree>()->lastStatus(); });
  }
  // Emitting, as a stopped effect plays on until its last particle is gone.
  bool BurstPlaying(int i, std::int32_t mob) {
    return f.In(i, [&] { return Mob(i, mob)->transform().Find("Burst")->gameObject().GetComponent<engine::ParticleSystem>()->isEmitting(); });
  }
  bool FailAreaUp(int i, std::int32_t mob) {
    return f.In(i, [&] { return Mob(i, mob)->GetComponent<mobai::LizzardBossFailCollider>()->fail()->activeSelf(); });
  }
};

// One row of the table below. The setup may be null when the mob needs no preparation; check is
// called once for each client and has to pick out what holds on that one.
struct BossStateCase {
  const char* what;
  const char* tree;  // the acting tasks, after IsMaster
  // On the master's copy before the tree starts.
  std::function<void(engine::GameObject&)> setup;
  // Both clients' copies once the calls have arrived.
  std::function<void(engine::GameObject&, int client)> check;
};

TEST_F(BossStateTasksNet, StateSwitchesReachEveryClient) {
  const BossStateCase cases[] = {
      {"KillCurrentMob kills it everywhere, and its fail area goes with it", R"({"task": "KillCurrentMob"})", nullptr,
       [](engine::GameObject& mob, int client) {
         EXPECT_TRUE(mob.GetComponent<player::MobHealth>()->isDead()) << client;
         EXPECT_FALSE(mob.GetComponent<mobai::LizzardBossFailCollider>()->fail()->activeSelf()) << client;
       }},
      {"DisableAnimator stops its clips everywhere", R"({"task": "DisableAnimator"})", nullptr,
       [](engine::GameObject& mob, int client) { EXPECT_FALSE(mob.GetComponent<engine::Animator>()->enabled()) << client; }},
      {"DisableBehavior stops the acting tree and leaves the mob alive", R"({"task": "DisableBehavior"})", nullptr,
       [](engine::GameObject& mob, int client) {
         // The task that stops the tree runs on the master alone, so the tree's state is checked
         // there and nowhere else.
         if (client == 0) {
           EXPECT_FALSE(mob.GetComponent<engine::bt::BehaviourTree>()->isTreeEnabled());
         }
         EXPECT_FALSE(mob.GetComponent<player::MobHealth>()->isDead()) << client;
       }},
      {"CantSetInCombat locks it out of combat; lifting the lock lets it in",
       R"({"task": "CantSetInCombat", "cantSetInCombat": true})", nullptr,
       [](engine::GameObject& mob, int client) {
         if (client != 0) return;
         auto* controller = mob.GetComponent<mobs::MobController>();
         // Leaving is allowed under the lock; entering is not.
         controller->SetIsInCombat(false);
         // The call before this one put the mob out of combat, so IsInCombat() would turn true
         // here only if the lock let it in.
         controller->SetIsInCombat(true);
         EXPECT_FALSE(controller->IsInCombat());
         // With the lock lifted the very same call succeeds, which shows that the lock was what
         // had held it back.
         controller->CantSetInCombat(false);
         controller->SetIsInCombat(true);
         EXPECT_TRUE(controller->IsInCombat());
       }},
      {"DisableParticles stops the running effect everywhere after its delay",
       R"({"task": "DisableParticles", "delay": 0.3})",
       [](engine::GameObject& mob) { mob.GetComponent<settings::ParticleController>()->EnableParticlesNet(); },
       [](engine::GameObject& mob, int client) {
         EXPECT_FALSE(mob.transform().Find("Burst")->gameObject().GetComponent<engine::ParticleSystem>()->isEmitting()) << client;
       }},
  };
  for (const BossStateCase& c : cases) {
    SCOPED_TRACE(c.what);
    const engine::bt::TreeAsset asset = Tree(c.tree);
    // Each case gets a fresh mob, since a dead or disabled one would spoil the next.
    const std::int32_t mob = Spawn("StateMob");
    if (c.setup) {
      f.In(0, [&] { c.setup(Mob(0, mob)->gameObject()); });
      // Lets the setup's network call go out before the tree acts.
      f.world.Step();
    }
    Run(mob, asset);
    f.world.Step();
    // One step is enough for Success in every case, even for DisableParticles with its delay of
    // 0.3 s; the delay therefore runs on after the task has ended.
    EXPECT_EQ(MasterResult(mob), TaskStatus::Success);
    // The condition is never true, so this simply runs the world for 0.8 s, enough for the 0.3 s
    // delay and for the calls to arrive.
    f.RunUntil([] { return false; }, 0.8);
    for (int i = 0; i < 2; ++i) f.In(i, [&] { c.check(Mob(i, mob)->gameObject(), i); });
  }
}

TEST_F(BossStateTasksNet, AMobMadeOverTheNetworkRaisesItsFailArea) {
  const std::int32_t mob = Spawn("StateMob");
  // No tree is started here: being made over the network is by itself enough to raise the area on
  // both clients.
  f.world.Step();
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(FailAreaUp(i, mob)) << i;
}

// The particles restart with each run, off at start and on at the update; a stun later in the fight
// switches them off everywhere.
TEST_F(BossStateTasksNet, EnableParticlesPlaysTheEffectUntilAStun) {
  const std::int32_t mob = Spawn("StateMob");
  Run(mob, Tree(R"({"task": "EnableParticles"})"));
  f.RunUntil([] { return false; }, 0.3);
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(BurstPlaying(i, mob)) << i;
  // The stun is given on the master's copy only, so client 1 can stop its effect only by hearing
  // of it.
  f.In(0, [&] { Mob(0, mob)->GetComponent<player::PlayerPerks>()->AddPerk(player::PerkType::stuned, 0, true); });
  f.RunUntil([] { return false; }, 0.3);
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(BurstPlaying(i, mob)) << i;
}

// Client 1's two heroes: the nearer is the target. The last hero standing is never stunned; the
// stun reaches the hero's own client, which may refuse it.
TEST_F(BossStateTasksNet, DisablePlayerStunsOnlyWhileAnotherHeroStands) {
  struct Case {
    const char* what;
    bool otherDead;
    bool targetRefuses;
    bool swing;
    bool stunned;
  };
  // In the second case the master sees no other hero standing and does not even swing. In the
  // third it swings, because the refusal is decided later, on the target's own client.
  for (const Case c : {Case{"two standing", false, false, true, true}, Case{"the other hero is down", true, false, false, false},
                       Case{"the target's own client refuses control effects", false, true, true, false}}) {
    SCOPED_TRACE(c.what);
    // The heroes stand 2 and 12 from the origin, so GetNearestPlayer has a clear choice.
    const std::int32_t near = SpawnHero(engine::Vector3(2, 0, 0));
    const std::int32_t far = SpawnHero(engine::Vector3(12, 0, 0));
    // New heroes come alive a moment after they are made.
    ASSERT_TRUE(f.RunUntil([&] {
      return f.In(0, [&] { return !Hero(0, near)->GetComponent<player::PlayerHealth>()->isDead() && !Hero(0, far)->GetComponent<player::PlayerHealth>()->isDead(); }) &&
             f.In(1, [&] { return !Hero(1, near)->GetComponent<player::PlayerHealth>()->isDead(); });
    }, 3.0));
    for (int i = 0; i < 2; ++i) {
      f.In(i, [&] {
        Hero(i, near)->AddComponent<effects::CurrentBuffs>().IgnoreControlBuffs(c.targetRefuses);
        Hero(i, far)->AddComponent<effects::CurrentBuffs>();
        // The second argument marks the hero as down. It is set on both clients because the task
        // judges by the master's copy while client 1 owns the hero.
        if (c.otherDead) Hero(i, far)->GetComponent<player::PlayerHealth>()->SetPauseMarks(false, true);
      });
    }
    const std::int32_t mob = Spawn("StateMob");
    Run(mob, Tree(R"({"task": "GetNearestPlayer", "target": {"shared": "target"}},
                     {"task": "DisablePlayer", "target": {"shared": "target"}, "stunBuff": "AnanshiStunHit"})",
                  R"([{"name": "target", "type": "Object"}])"));
    f.world.Step();
    // The task succeeds in all three cases, stun or no stun, so this result alone does not tell
    // them apart; the perks and the swing below do.
    EXPECT_EQ(MasterResult(mob), TaskStatus::Success);
    f.RunUntil([] { return false; }, 0.2);
    // The heroes' own client holds their perks.
    EXPECT_EQ(f.In(1, [&] { return Hero(1, near)->GetComponent<player::PlayerPerks>()->HavePerk(player::PerkType::stuned); }),
              c.stunned);
    // The disabled mark comes with the stun and, like it, is refused by a hero that refuses control.
    EXPECT_EQ(f.In(1, [&] { return Hero(1, near)->GetComponent<effects::CurrentBuffs>()->HaveBuff("AnanshiDisabled"); }),
              c.stunned);
    EXPECT_FALSE(f.In(1, [&] { return Hero(1, far)->GetComponent<player::PlayerPerks>()->HavePerk(player::PerkType::stuned); }));
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(f.In(i, [&] { return Mob(i, mob)->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(1).name == "Attack"; }),
                c.swing)
          << "the swing, on client " << i;
    }
    for (int i = 0; i < 2; ++i) {
      f.In(i, [&] {
        // Takes this case's heroes out of both managers, as they would otherwise count as standing
        // heroes or nearest targets in the next case.
        for (const std::int32_t hero : {near, far}) run::GameManager::Get().RemoveHero(*Hero(i, hero));
      });
    }
  }
}

// The fear reaches every living hero known at the first run, through each hero's own client; a
// downed hero stays in the list and is skipped.
TEST_F(BossStateTasksNet, ApplyBuffToPlayersFearsTheLivingHeroesOnTheirOwnClient) {
  const std::int32_t standing = SpawnHero(engine::Vector3(2, 0, 0));
  const std::int32_t down = SpawnHero(engine::Vector3(6, 0, 0));
  const effects::BuffBase* fear = effects::BuffAssets::Get().Find("FearPlayer");
  ASSERT_NE(fear, nullptr);
  for (int i = 0; i < 2; ++i) {
    f.In(i, [&] {
      for (const std::int32_t hero : {standing, down}) {
        engine::GameObject& go = *Hero(i, hero);
        // The downed hero gets the same buff list as the standing one, so when it ends up without
        // the fear, the reason is its state and not a missing asset.
        go.AddComponent<effects::CurrentBuffs>().SetBuffsDb({fear});
        go.AddComponent<player::PlayerController>();
      }
      Hero(i, down)->GetComponent<player::PlayerHealth>()->SetPauseMarks(false, true);
    });
  }
  const std::int32_t mob = Spawn("StateMob");
  Run(mob, Tree(R"({"task": "ApplyBuffToPlayers", "buff": "FearPlayer"})"));
  f.world.Step();
  EXPECT_EQ(MasterResult(mob), TaskStatus::Success);
  f.RunUntil([] { return false; }, 0.2);
  EXPECT_TRUE(f.In(1, [&] { return Hero(1, standing)->GetComponent<effects::CurrentBuffs>()->HaveBuff("FearPlayer"); }));
  EXPECT_FALSE(f.In(1, [&] { return Hero(1, down)->GetComponent<effects::CurrentBuffs>()->HaveBuff("FearPlayer"); }));
  EXPECT_FALSE(f.In(0, [&] { return Hero(0, standing)->GetComponent<effects::CurrentBuffs>()->HaveBuff("FearPlayer"); }))
      << "only the hero's owner gives it the buff";
  for (int i = 0; i < 2; ++i) {
    // The cast plays on animator layer 1 and has to be seen on both clients, although only the
    // master ran the task.
    EXPECT_EQ(f.In(i, [&] { return Mob(i, mob)->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(1).name; }), "Attack")
        << "the cast, on client " << i;
  }
}

// The weakest other mob of the fight, not the giver itself nor one too far off to be in it.
TEST_F(BossStateTasksNet, GetLessHealthlyMobPicksTheWeakestNearMob) {
  struct Placed {
    engine::Vector3 at;
    int health;
  };
  // The giver has the lowest health, 1, but may not choose itself, and the mob with 10 is 40 away.
  // That leaves 80 and 40, both 5 away, so the answer is the third mob.
  const Placed placed[] = {{{0, 0, 0}, 1}, {{5, 0, 0}, 80}, {{0, 0, 5}, 40}, {{40, 0, 0}, 10}};
  std::int32_t ids[4] = {};
  for (int k = 0; k < 4; ++k) {
    ids[k] = Spawn("StateMob");
    f.In(0, [&] {
      // Position and health are set on the master only, because that is where the choice is made.
      Mob(0, ids[k])->transform().set_position(placed[k].at);
      Mob(0, ids[k])->GetComponent<player::MobHealth>()->SetHealth(placed[k].health);
    });
  }
  Run(ids[0], Tree(R"({"task": "GetLessHealthlyMob", "target": {"shared": "shieldMob"}})",
                   R"([{"name": "shieldMob", "type": "Object"}])"));
  f.world.Step();
  EXPECT_EQ(MasterResult(ids[0]), TaskStatus::Success);
  f.In(0, [&] {
    // The cast gives null if the variable is missing or holds another type. The assertion below
    // then leaves just this lambda, before the pointer is used.
    const auto* chosen = dynamic_cast<const engine::bt::SharedVariableOf<engine::Ref<engine::GameObject>>*>(
        Mob(0, ids[0])->GetComponent<engine::bt::BehaviourTree>()->GetVariable("shieldMob"));
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->value.get(), &Mob(0, ids[2])->gameObject());
  });
}

// A client that joins after the master levelled a mob and applied the difficulty's rate sees the
// same health, not the template's.
TEST_F(BossStateTasksNet, ALateJoinerSeesTheLevelledAndRatedHealth) {
  for (int i = 0; i < 2; ++i) {
    // Set on the two clients present now. Client 2 is not given this map, so it cannot be expected
    // to work out the rate for itself.
    f.In(i, [] { engine::Singleton<net::Difficult>::Get()->set_difficultMap({core::DifficultData{1.5f, 1, 3.0f, 1, 1}}); });
  }
  const std::int32_t mob = Spawn("StateMob");
  f.In(0, [&] {
    mobs::MobController* controller = Mob(0, mob);
    // The level comes before the rate, so that the 1.5 multiplies the levelled 150 and not just
    // the template's 100.
    controller->UpdateLevel(5);
    controller->SetLevelNoMaster(5);
    controller->ApplyRates();
  });
  f.RunUntil([] { return false; }, 0.3);
  JoinLate(2);
  ASSERT_TRUE(f.RunUntil([&] { return Mob(2, mob) != nullptr; }));
  // The mob's copy may appear before its health is up to date, so the late client gets another
  // half second.
  f.RunUntil([] { return false; }, 0.5);
  const auto health = [&](int i) {
    return f.In(i, [&] {
      const mobs::MobController* controller = Mob(i, mob);
      return std::pair{controller->GetComponent<player::PlayerParams>()->maxHp.GetValue(),
                       controller->GetComponent<player::MobHealth>()->health()};
    });
  };
  // (100 + 5 × 10) × 1.5
  EXPECT_FLOAT_EQ(health(0).first, 225.0f);
  EXPECT_EQ(health(0).second, 225);
  // Client 1 saw the changes happen and client 2 joined after them; both have to agree with the
  // master on maximum and current health.
  for (int i = 1; i < 3; ++i) {
    EXPECT_FLOAT_EQ(health(i).first, health(0).first) << i;
    EXPECT_EQ(health(i).second, health(0).second) << i;
  }
}

// One client, no room: the swing and the chests' signal 0.4 s in, done at 1 s.
struct ChestSignalCounter {
  // Counts every signal, so a repeated one shows up as 2 instead of passing unnoticed.
  int heard = 0;
  void On() { ++heard; }
};

TEST(DestroyAllChests, TellsTheChestsOnceAtTheSwingAndEndsASecondIn) {
  mobai_tests::MobTaskWorld world;
  world.mob().AddComponent<player::PlayerAnimator>();
  ChestSignalCounter counter;
  // Declared after the counter and so destroyed before it.
  core::Subscriptions subs;
  subs.Add<core::DestroyAllBossChestsEvent>(&counter, &ChestSignalCounter::On);
  world.Load(R"({"restartWhenComplete": false, "root": {"task": "DestroyAllChests"}})");
  double elapsed = 0;
  // Takes a time since the start, not a duration, as elapsed is kept between calls: runTo(0.35)
  // makes 21 ticks of 1/60 s and runTo(0.5) then adds 9. The small margin stops rounding in the
  // sum from causing one tick too many.
  const auto runTo = [&](double until) {
    while (elapsed < until - 1e-9) {
      world.Tick();
      elapsed += 1.0 / 60.0;
    }
  };
  // The checks at 0.35 and 0.5 s close in on the signal at 0.4 s, and those at 0.95 and 1.1 s on
  // the end at 1 s, leaving a few ticks of slack on either side.
  runTo(0.35);
  EXPECT_EQ(counter.heard, 0);
  EXPECT_EQ(world.tree().lastStatus(), TaskStatus::Running);
  runTo(0.5);
  EXPECT_EQ(counter.heard, 1);
  runTo(0.95);
  EXPECT_EQ(world.tree().lastStatus(), TaskStatus::Running);
  runTo(1.1);
  EXPECT_EQ(world.tree().lastStatus(), TaskStatus::Success);
  // Asked again at the end, since the task must not signal a second time when it completes.
  EXPECT_EQ(counter.heard, 1);
}

}  // namespace
