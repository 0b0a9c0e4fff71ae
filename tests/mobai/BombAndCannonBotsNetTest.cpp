/*
 * Runs bomb bots and thrown shells in a world shared by two clients, client 0 being the master and
 * client 1 the remote one that owns the hero. RegisterTemplates builds the bots, bombs, pet and
 * shells, which refer to one another by template name, while the tests find circles and blasts by
 * the tags those templates set. Code for one client runs inside f.In(i, ...), and objects pass
 * between clients as view ids because each client has its own copy. A test usually acts on the
 * master, steps the world until client 1 shows the result, and then compares what each client
 * holds.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlayingSound.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TreeAsset.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/bots/BotsController.h"
#include "src/bots/BotEvents.h"
#include "src/core/data/BombBotSettings.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/effects/pets/PetHealth.h"
#include "src/mobai/bomb/BombBotController.h"
#include "src/mobai/bomb/ModelHideController.h"
#include "src/mobai/throwing/ThrownShell.h"
#include "src/mobs/MobController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/mobskills/MobsBombs.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PerkType.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/skills/attackobjects/ProjectileCannonBotController.h"
#include "src/skills/attackobjects/ThrowingObjectController.h"
#include "tests/mobai/MobFightNet.h"

namespace {

using engine::Vector3;
using mobai::BombBotController;
using skills::ProjectileCannonBotController;

// Goes on every mob made by AddMob, cannon bots included. The shell tests still expect the plain
// 80 from damage(), so this power must not show up in that number.
constexpr float kSkillPower = 20.9f;

engine::bt::TreeAsset Parse(const char* json) {
  return engine::DataReader(engine::Json::parse(json), "test.json").As<engine::bt::TreeAsset>();
}

// Arms the bot with the instant bomb on the master.
const engine::bt::TreeAsset& ArmingTree() {
  // Parsed once, on first use, and shared by every BombBot. The sequence waits for "Arm", stops at
  // IsMaster on the remote copy, and does not restart, so one event arms one bomb. Tests that call
  // Arm() never send the event, and their bots' trees stay at the wait.
  static const engine::bt::TreeAsset asset = Parse(R"({"variables": [{"name": "bomb", "type": "String", "value": "Bomb0"}],
      "restartWhenComplete": false, "root": {"task": "Sequence", "children": [{"task": "WaitForEvent", "eventName": "Arm"},
        {"task": "IsMaster"}, {"task": "ActivateSelfExplosion", "bombBotExplosion": {"shared": "bomb"}}]}})");
  return asset;
}

// Gives bots the stats and health they share; the boss flag is what sets CannonBoss apart from
// CannonBot. The nav mesh is switched off, so these mobs stay where they are spawned.
void AddMob(engine::GameObject& go, bool boss = false) {
  auto& params = go.AddComponent<player::PlayerParams>();
  params.maxHp.baseValue = 300;
  params.skillPower.baseValue = kSkillPower;
  go.AddComponent<player::PlayerPerks>();
  go.AddComponent<mobs::MobController>().SetIsNavMeshEnable(false);
  go.AddComponent<player::MobHealth>().SetBoss(boss);
  go.AddComponent<effects::CurrentBuffs>();
}

// The registered functions run later, at each instantiation, so a template must not hold
// references to locals of this function.
void RegisterTemplates(engine::TemplateRegistry& templates) {
  templates.Register("BombBot", [](engine::GameObject& go) {
    AddMob(go);
    // Tests look this child up by the name "Body": a blast must switch it off, while a defused
    // bomb leaves it on.
    engine::GameObject& body = engine::GameObject::Create("Body", &go.transform());
    go.AddComponent<mobai::ModelHideController>().SetModelParts({engine::Ref<engine::GameObject>(&body)});
    go.AddComponent<engine::bt::BehaviourTree>().SetAsset(ArmingTree());
  });
  templates.Register("Zone", [](engine::GameObject& go) {
    // ZoneOut() searches for this tag, so an alert circle counts as shown exactly while an active
    // object made from this template exists.
    go.set_tag("TestZone");
    engine::GameObject::Create("Ring", &go.transform());
  });
  for (const auto& [name, fuse] : std::vector<std::pair<std::string, float>>{{"Bomb0", 0.0f}, {"Bomb15", 1.5f}, {"Bomb5", 5.0f}}) {
    // The fuse is captured by value because the loop variable is gone by the time a bomb is
    // instantiated.
    templates.Register(name, [fuse](engine::GameObject& go) {
      go.AddComponent<realtime::NetworkView>().set_synchronizePosition(false);
      core::BombBotSettings settings;
      settings.damage = 100;
      // The blast reaches 4 from the bomb, which is why the tests put their targets 2 or 3 away
      // from the origin.
      settings.damageRadius = 4;
      settings.timeToExplode = fuse;
      settings.alertZone = "Zone";
      settings.timerSound = "tick";
      settings.explodeSound.clear();
      settings.explosionFx.clear();
      go.AddComponent<BombBotController>().SetSettings(settings);
    });
  }
  templates.Register("TestPet", [](engine::GameObject& go) {
    go.set_tag("Pet");
    go.set_layer(engine::PhysicsLayers::IgnoreProjectile);
    go.AddComponent<realtime::NetworkView>();
    go.AddComponent<player::PlayerParams>().maxHp.baseValue = 400;
    go.AddComponent<player::PlayerPerks>();
    go.AddComponent<engine::CapsuleCollider>().set_center(Vector3(0, 1, 0));
    go.AddComponent<effects::PetHealth>();
  });
  templates.Register("CannonBot", [](engine::GameObject& go) { AddMob(go); });
  templates.Register("CannonBoss", [](engine::GameObject& go) { AddMob(go, true); });
  templates.Register("ShellBlast", [](engine::GameObject& go) { go.set_tag("TestBlast"); });
  // A shell flies at speed 10 and falls back on 80 damage when the throw names none. Its damage
  // distance of 1 is the value the last test reads back from the list of live bombs.
  templates.Register("Shell", [](engine::GameObject& go) {
    go.AddComponent<realtime::NetworkView>().set_synchronizePosition(false);
    // The thrower has to be added before the cannon controller, whose Setup takes a reference to
    // it.
    auto& thrower = go.AddComponent<skills::ThrowingObjectController>();
    skills::ThrowingObjectController::Flight flight;
    flight.speed = 10;
    thrower.SetFlight(std::move(flight));
    ProjectileCannonBotController::Look look;
    look.projectileDamage = 80;
    look.damageDistance = 1;
    look.explosionFx = "ShellBlast";
    go.AddComponent<ProjectileCannonBotController>().Setup(thrower, std::move(look));
  });
}

class BombAndCannonBots : public mobai_tests::MobFightNet {
 protected:
  void SetUp() override {
    Gather(&RegisterTemplates);
    // Each client has its own AudioManager, so the sound is added on both. The clip length of 30
    // is far beyond the longest fuse, 5, so ticks that have begun are still there for Ticks() to
    // count.
    for (int i = 0; i < 2; ++i) f.In(i, [] { engine::AudioManager::Get().AddItem({.name = "tick", .clipLength = 30}); });
  }

  // The hero of client 1, its own, ready to be hurt.
  std::int32_t OwnHero(Vector3 at) {
    const std::int32_t hero = SpawnHero(at);
    f.In(1, [&] { run::GameManager::Get().SetPlayer(*Hero(1, hero)); });
    // A new hero counts as dead for a moment, so the helper waits until client 1 sees it alive. It
    // uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
    EXPECT_TRUE(f.RunUntil([&] { return f.In(1, [&] { return !Hero(1, hero)->GetComponent<player::PlayerHealth>()->isDead(); }); }));
    return hero;
  }
  // The master arms the bot with that bomb; the bomb's view id.
  std::int32_t Arm(std::int32_t bot, const char* bomb) {
    // Goes round the bot's tree: the master makes the bomb and calls Run on it directly, with its
    // own copy of the bot as owner. The view id is returned since the pointer is good on client 0
    // only.
    return f.In(0, [&] {
      engine::GameObject* made = f.client(0).Instantiate(bomb, Vector3(0), engine::Quaternion(1, 0, 0, 0));
      made->GetComponent<BombBotController>()->Run(Mob(0, bot)->gameObject());
      return made->GetComponent<realtime::NetworkView>()->viewID();
    });
  }
  int Ticks(int i) {
    return f.In(i, [] {
      int n = 0;
      // Counts the sounds that exist now, not the ones begun since the last call, so callers have
      // to compare with an earlier count.
      for (const engine::PlayingSound* sound : engine::FindObjectsOfType<engine::PlayingSound>(false)) n += sound->itemName() == "tick";
      return n;
    });
  }
  bool ZoneOut(int i) {
    return f.In(i, [] { return !engine::GameObject::FindGameObjectsWithTag("TestZone").empty(); });
  }
  bool Armed(int i, std::int32_t bomb) {
    return f.In(i, [&] {
      realtime::NetworkView* view = f.client(i).FindView(bomb);
      // The bomb's view can exist on a client before its owner is known there, so both are
      // checked, the view first because FindView may return null.
      return view && view->GetComponent<BombBotController>()->owner() != nullptr;
    });
  }
  bool BotDead(int i, std::int32_t bot) { return f.In(i, [&] { return On<player::MobHealth>(i, bot)->isDead(); }); }
  double Now(int i) { return f.In(i, [] { return engine::Time::timeAsDouble(); }); }
};

// Seen on the remote client: the ticks quicken as the blast nears, and the blast comes when the fuse
// ends, hiding the bot's model and killing it, with the bot's skill power on the damage.
TEST_F(BombAndCannonBots, TheFuseTicksFasterAndBlastsWhenItEnds) {
  struct Case {
    const char* bomb;
    float fuse;
    std::vector<double> firstWaits;  // between the first ticks
  };
  // The waits follow the time left. Bomb5 ticks every 0.5 s six times, down to 2 s left, then
  // every 0.25 s four times, down to 1 s, then every 0.1 s. Bomb15 starts in the middle band: two
  // waits of 0.25 s bring 1.5 s down to 1 s. Bomb0 has no fuse, so no ticks are demanded of it.
  const Case cases[] = {
      {"Bomb15", 1.5f, {0.25, 0.25, 0.1, 0.1}},
      {"Bomb5", 5.0f, {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.25, 0.25, 0.25, 0.25, 0.1}},
      {"Bomb0", 0.0f, {}},
  };
  // One hero, 2 away from the bomb, serves all three cases.
  const std::int32_t hero = OwnHero(Vector3(2, 0, 0));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bomb);
    const std::int32_t bot = Spawn("BombBot");
    // Read again for each case, because the hero keeps the damage of the earlier blasts.
    const int full = HeroHealth(1, hero);
    // Sounds from earlier cases may still exist, so new ticks are those above this count.
    const int ticksBefore = Ticks(1);
    const std::int32_t bomb = Arm(bot, c.bomb);
    ASSERT_TRUE(f.RunUntil([&] { return Armed(1, bomb); }));
    const double armed = Now(1);
    std::vector<double> ticks;
    int seen = ticksBefore;
    // Watches client 1 step by step and notes its clock whenever the count rises. The limit of one
    // second past the fuse ends the loop if no blast comes, and the assertion after it then
    // reports the failure.
    while (!BotDead(1, bot) && Now(1) - armed < c.fuse + 1) {
      const int now = Ticks(1);
      if (now > seen) ticks.push_back(Now(1));
      seen = now;
      f.world.Step();
    }
    ASSERT_TRUE(BotDead(1, bot));
    const double blast = Now(1) - armed;
    // The fuse ends at the first tick past it.
    EXPECT_GE(blast, c.fuse - 0.02);
    // The last ticks are 0.1 s apart, so the blast can come that much after the fuse; the rest of
    // the 0.15 covers stepping and delivery.
    EXPECT_LE(blast, c.fuse + 0.15);
    // Guards the indexing below: four waits need five ticks, and a case without waits needs none.
    ASSERT_GE(ticks.size(), c.firstWaits.size() + (c.firstWaits.empty() ? 0 : 1));
    for (std::size_t k = 0; k < c.firstWaits.size(); ++k) EXPECT_NEAR(ticks[k + 1] - ticks[k], c.firstWaits[k], 0.04) << k;
    // The last second ticks every 0.1 s.
    if (!c.firstWaits.empty()) EXPECT_NEAR(ticks.back() - ticks[ticks.size() - 2], 0.1, 0.04);
    EXPECT_FALSE(ZoneOut(1));
    EXPECT_FALSE(f.In(1, [&] { return Mob(1, bot)->transform().Find("Body")->gameObject().activeSelf(); }));
    EXPECT_LT(HeroHealth(1, hero), full);
  }
}

// A bot killed before its fuse ends defuses its bomb: its circle goes, it can be stunned again and no
// blast ever comes.
TEST_F(BombAndCannonBots, ABotKilledFirstNeverBlasts) {
  const std::int32_t hero = OwnHero(Vector3(2, 0, 0));
  const std::int32_t bot = Spawn("BombBot");
  const int full = HeroHealth(1, hero);
  const std::int32_t bomb = Arm(bot, "Bomb5");
  ASSERT_TRUE(f.RunUntil([&] { return Armed(1, bomb); }));
  EXPECT_TRUE(ZoneOut(1));
  for (int i = 0; i < 2; ++i) {
    // While the bomb ticks, AddPerk answers -1 for the stun, on the master's copy and the remote
    // one alike.
    EXPECT_EQ(f.In(i, [&] { return On<player::PlayerPerks>(i, bot)->AddPerk(player::PerkType::stuned, 2, true); }), -1) << i;
    EXPECT_TRUE(f.In(i, [&] { return On<effects::CurrentBuffs>(i, bot)->IsIgnoreControlBuffs(); })) << i;
  }
  // Leaves about 2 of Bomb5's 5 seconds, so the bot dies with the fuse still running.
  f.world.RunFor(3);
  f.In(0, [&] { On<player::MobHealth>(0, bot)->KillMob(Vector3(0)); });
  ASSERT_TRUE(f.RunUntil([&] { return BotDead(1, bot); }));
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(ZoneOut(i)) << i;
    EXPECT_FALSE(f.In(i, [&] { return On<effects::CurrentBuffs>(i, bot)->IsIgnoreControlBuffs(); })) << i;
    // The bomb object outlives its bot here: its view must still be found, with the ticking
    // stopped.
    EXPECT_FALSE(f.In(i, [&] { return f.client(i).FindView(bomb)->GetComponent<BombBotController>()->isTicking(); })) << i;
  }
  EXPECT_TRUE(f.In(1, [&] { return Mob(1, bot)->transform().Find("Body")->gameObject().activeSelf(); }));
  // Together with the 3 seconds before the kill this makes 7, well past the 5-second fuse, so a
  // blast still pending would have hurt the hero by now.
  f.world.RunFor(4);
  EXPECT_EQ(HeroHealth(1, hero), full);
}

// The bot's own tree arms an instant bomb: client 1's pet is hurt by client 1 alone, the master's bot
// hero by the master, and client 1's hero once.
TEST_F(BombAndCannonBots, ABlastHurtsEachPetOnItsOwnerAndBotHeroesOnTheMaster) {
  const std::int32_t hero = OwnHero(Vector3(2, 0, 0));
  // Client 1 instantiates the pet and so owns it; client 0 gets a copy, which must not report
  // damage.
  const std::int32_t pet = f.In(1, [&] {
    return f.client(1).Instantiate("TestPet", Vector3(-2, 0, 0), engine::Quaternion(1, 0, 0, 0))->GetComponent<realtime::NetworkView>()->viewID();
  });
  ASSERT_TRUE(f.RunUntil([&] { return f.client(0).FindView(pet) != nullptr; }));
  // This hero has no network view and exists on client 0 alone, so its pointer may be used only
  // inside f.In(0, ...). The BotsController is created first, to be there when the event
  // announcing the bot is published.
  player::PlayerHealth* botHero = f.In(0, [&] {
    engine::GameObject::Create("BotsController").AddComponent<bots::BotsController>();
    engine::GameObject& go = engine::GameObject::Create("BotHero");
    go.set_layer(engine::PhysicsLayers::Player);
    go.transform().set_position(Vector3(0, 0, 3));
    go.AddComponent<engine::CapsuleCollider>().set_center(Vector3(0, 1, 0));
    go.AddComponent<player::PlayerParams>().maxHp.baseValue = 500;
    go.AddComponent<player::PlayerPerks>();
    auto& health = go.AddComponent<player::PlayerHealth>();
    health.SetHealth(500);
    core::GlobalEventManager::Get().GetEvent<bots::OnBotCreateEvent>().Publish(&go.AddComponent<bots::Bot>());
    return &health;
  });
  int petHits[2] = {0, 0};
  int heroHits[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    // Each client counts the hits its own copies report. The index is captured by value because
    // the handlers run after the loop has moved on.
    f.In(i, [&] {
      f.client(i).FindView(pet)->GetComponent<effects::PetHealth>()->onGetDamaged.Subscribe(
          [&petHits, i](int, engine::GameObject*, const std::any*) { ++petHits[i]; });
      Hero(i, hero)->GetComponent<player::PlayerHealth>()->onGetDamaged.Subscribe(
          [&heroHits, i](int, engine::GameObject*, const std::any*) { ++heroHits[i]; });
    });
  }
  const std::int32_t bot = Spawn("BombBot");
  const int botBefore = f.In(0, [&] { return botHero->health(); });
  f.In(0, [&] { On<engine::bt::BehaviourTree>(0, bot)->SendEvent("Arm"); });
  ASSERT_TRUE(f.RunUntil([&] { return BotDead(1, bot); }));
  // Leaves time for a second hit to arrive, without which a count of exactly one would prove
  // little.
  f.world.RunFor(0.5);
  EXPECT_EQ(petHits[1], 1);
  EXPECT_EQ(petHits[0], 0);
  EXPECT_EQ(heroHits[1], 1);
  EXPECT_LT(f.In(0, [&] { return botHero->health(); }), botBefore);
}

// A client that is not the master can neither arm nor blow a bomb, nor name a shell's damage.
TEST_F(BombAndCannonBots, CallsFromAnotherClientAreRefused) {
  const std::int32_t bot = Spawn("BombBot");
  const std::int32_t bomb = f.In(0, [&] {
    return f.client(0).InstantiateSceneObject("Bomb5", Vector3(0), engine::Quaternion(1, 0, 0, 0))->GetComponent<realtime::NetworkView>()->viewID();
  });
  const std::int32_t shell = f.In(0, [&] {
    return f.client(0).InstantiateSceneObject("Shell", Vector3(0), engine::Quaternion(1, 0, 0, 0))->GetComponent<realtime::NetworkView>()->viewID();
  });
  ASSERT_TRUE(f.RunUntil([&] { return f.client(1).FindView(bomb) && f.client(1).FindView(shell); }));
  const std::int32_t sender = f.In(1, [&] { return f.client(1).localPlayer()->actorNumber; });
  // Refusals are counted per sender, so the test looks at the growth of client 1's count on the
  // master.
  const std::int64_t before = f.client(0).refusedCalls().from(sender);
  f.In(1, [&] {
    // RpcTarget::Others leaves out the sender, so these three calls go to the master and each
    // should add one refusal.
    f.client(1).FindView(bomb)->RPC<&BombBotController::RunRPC>(realtime::RpcTarget::Others, bot);
    f.client(1).FindView(bomb)->RPC<&BombBotController::ExplodeRPC>(realtime::RpcTarget::Others, std::int32_t{500});
    f.client(1).FindView(shell)->RPC<&ProjectileCannonBotController::SetCannonDamage>(realtime::RpcTarget::Others, std::int32_t{500});
  });
  f.world.RunFor(0.5);
  EXPECT_EQ(f.client(0).refusedCalls().from(sender), before + 3);
  // Half a second is too short for Bomb5 to blow by itself, so the missing circle is what shows
  // that the bomb was not armed.
  EXPECT_FALSE(ZoneOut(0));
  EXPECT_FALSE(BotDead(0, bot));
  EXPECT_EQ(f.In(0, [&] { return f.client(0).FindView(shell)->GetComponent<ProjectileCannonBotController>()->damage(); }), 0);
}

// The master names a shell's damage for every client: a throw with none takes the settings' 80, a
// boss's with three heroes on it 2 × coefficient × 80 more; a damage given stays.
TEST_F(BombAndCannonBots, AShellsDamageComesFromTheMaster) {
  struct Case {
    const char* name;
    const char* thrower;
    engine::ValueArray data;
    int given;
    int extraShares;  // heroes past the first
  };
  const std::vector<Case> cases = {
      {"MobGivenNone", "CannonBot", {}, 0, 0},
      {"BossWithThreeHeroes", "CannonBoss", {engine::Value(std::int32_t{0}), engine::Value(std::uint8_t{1}), engine::Value(std::int16_t{0}), engine::Value(std::uint8_t{3})}, 0, 2},
      {"BossGivenItsOwn", "CannonBoss", {engine::Value(std::int32_t{0}), engine::Value(std::uint8_t{1}), engine::Value(std::int16_t{0}), engine::Value(std::uint8_t{3})}, 35, 0},
  };
  const float coef = f.In(0, [] { return mobs::RoomMobsManager::Get().GetBossDamageCoef(); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::int32_t bot = Spawn(c.thrower, c.data);
    const int base = c.given > 0 ? c.given : 80;
    // The extra part is cut down to a whole number. With a coefficient of 0.33 and two extra
    // heroes, 0.33 × 160 = 52.8 adds 52 to the 80, giving 132. A given damage of 35 with no extra
    // shares stays 35.
    const int expected = base + static_cast<int>(coef * static_cast<float>(base * c.extraShares));
    // The target is 30 away, so at speed 10 the shell is still flying while its damage is read.
    f.In(0, [&] { mobai::ThrownShell::Throw(Mob(0, bot)->gameObject(), "Shell", Vector3(0, 1, 0), Vector3(30, 0, 0), c.given); });
    ASSERT_TRUE(f.RunUntil([&] {
      return f.In(1, [] {
        // The shell can appear on client 1 before its damage does, so zero means "not yet known"
        // and the wait goes on.
        const auto shells = engine::FindObjectsOfType<ProjectileCannonBotController>();
        return !shells.empty() && shells.back()->damage() != 0;
      });
    }));
    EXPECT_EQ(f.In(1, [] { return engine::FindObjectsOfType<ProjectileCannonBotController>().back()->damage(); }), expected);
    // The shell is removed, and client 1 waited for, before the next case; otherwise back() could
    // return the old shell with the old damage.
    f.In(0, [] { for (auto* shell : engine::FindObjectsOfType<ProjectileCannonBotController>()) realtime::RealtimeClient::Get().Destroy(*shell->GetComponent<realtime::NetworkView>()); });
    ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [] { return engine::FindObjectsOfType<ProjectileCannonBotController>().empty(); }); }));
  }
}

// A shell dropped below the floor blasts 0.25 over it and hurts the hero standing there once; while
// it flies its drop point is a live bomb on every client, listed no longer once it is gone.
TEST_F(BombAndCannonBots, AShellBelowTheFloorBlastsAtAQuarterAndListsItsDropPointWhileItFlies) {
  // The hero stands 0.75 below the height of the blast, 0.25, and so within the shell's damage
  // distance of 1.
  const std::int32_t hero = OwnHero(Vector3(6, -0.5f, 0));
  const int full = HeroHealth(1, hero);
  const std::int32_t bot = Spawn("CannonBot");
  f.In(0, [&] { mobai::ThrownShell::Throw(Mob(0, bot)->gameObject(), "Shell", Vector3(0, 1, 0), Vector3(6, -1, 0), 40); });
  // Listing is awaited before the blast, since the entry lasts only as long as the shell does.
  ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [] { return mobskills::MobsBombs::GetBombs().size() == 1u; }); }));
  f.In(1, [] {
    const mobskills::MobBombData* listed = mobskills::MobsBombs::GetBombs().front();
    EXPECT_FLOAT_EQ(listed->damageDistance, 1.0f);
    EXPECT_FLOAT_EQ(listed->position.x, 6.0f);
  });
  ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [] { return !engine::GameObject::FindGameObjectsWithTag("TestBlast").empty(); }); }, 3.0));
  f.In(1, [] {
    const Vector3 at = engine::GameObject::FindGameObjectsWithTag("TestBlast").front()->transform().position();
    EXPECT_NEAR(at.x, 6, 1e-3f);
    EXPECT_FLOAT_EQ(at.y, ProjectileCannonBotController::kFloorHeight);
  });
  // The blast effect may show before the shell itself is gone, so the emptied list gets its own
  // wait.
  ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [] { return mobskills::MobsBombs::GetBombs().empty(); }); }, 4.0));
  EXPECT_EQ(f.In(0, [] { return mobskills::MobsBombs::GetBombs().size(); }), 0u);
  EXPECT_LT(HeroHealth(1, hero), full);
}

}  // namespace
