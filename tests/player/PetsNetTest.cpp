/*
 * Checks that pets, the buff that summons them and the shadows raised by kills stay consistent
 * between two clients. Each test spawns objects through templates registered on both, acts in one
 * client's context with In, lets simulated time pass with Wait and reads either client's copy with
 * On. A pet belongs to the client that made it: damage and death are decided there and followed by
 * the other copy. Timed behaviour is tested by looking shortly before and shortly after the
 * expected moment.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Quat.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TreeAsset.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/DifficultData.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/build/BuildEvents.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/effects/buffs/PetSummonBuff.h"
#include "src/effects/pets/PetController.h"
#include "src/effects/pets/PetHealth.h"
#include "src/effects/pets/PetLifeTime.h"
#include "src/effects/pets/PetModelController.h"
#include "src/effects/pets/ShadowMobsEffects.h"
#include "src/effects/pets/ShadowsSpawner.h"
#include "src/effects/buffs/ShadowsBuff.h"
#include "src/core/data/ShadowsMobsMap.h"
#include "src/mobs/RoomMobsManagerEvents.h"
#include "src/player/hero/Experience.h"
#include "src/player/hero/HeroLevels.h"
#include "src/net/rooms/Difficult.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/health/Shield.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManagerEvents.h"
#include "tests/player/CombatFixture.h"

namespace {

using player_tests::CombatFixture;

// The tree holds a lone Wait task, so a pet's tree can be switched on without giving it anything
// else to do. It is parsed on the first call and the same asset is then handed to each pet.
const engine::bt::TreeAsset& PetsNetWaitTree() {
  static const engine::bt::TreeAsset asset = [] {
    const engine::Json document = engine::Json::parse(R"({"root": {"task": "Wait", "waitTime": 10}})");
    return engine::DataReader(document, "pet.json").As<engine::bt::TreeAsset>();
  }();
  return asset;
}

struct PetLooks {
  bool canResurect = false;
  float lifeTime = 0;
};

// Pets of 1000 hit points and resist 100 (half of every hit stopped), on both clients; mobs hit at
// rate 1.5 on both.
class PetsNet : public CombatFixture {
 protected:
  // Everything is done once per client inside its ContextScope, since the difficulty object and
  // the templates are looked up in the context of the client that uses them.
  PetsNet() {
    for (int i = 0; i < 2; ++i) {
      engine::ContextScope scope(room.ctx(i));
      core::DifficultData rates;
      rates.mobDamageCoef = 1.5f;
      engine::GameObject::Create("Difficult").AddComponent<net::Difficult>().set_difficultMap({rates});
      Register("Pet", {});
      Register("RisingPet", {true, 0});
      Register("TimedPet", {true, 20});
      engine::TemplateRegistry::Get().Register("BuffHero", [](engine::GameObject& go) {
        go.set_tag("Player");
        go.AddComponent<player::PlayerParams>();
        go.AddComponent<player::PlayerPerks>();
        go.AddComponent<player::Shield>();
        go.AddComponent<player::PlayerHealth>();
        go.AddComponent<effects::CurrentBuffs>();
      });
      // The lambda captures the fixture and reads its members when a hero is spawned, not when the
      // template is registered. A test can therefore change startChance_ as long as it does so
      // before SpawnHero. The spawner is given the addresses of the map and the buff, which live
      // as long as the fixture.
      engine::TemplateRegistry::Get().Register("WitchHero", [this](engine::GameObject& go) {
        go.set_tag("Player");
        go.AddComponent<player::PlayerParams>();
        go.AddComponent<player::PlayerPerks>();
        go.AddComponent<player::Shield>();
        go.AddComponent<player::PlayerHealth>();
        go.AddComponent<effects::CurrentBuffs>();
        player::HeroLevels levels;
        levels.levelsTable = {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
        go.AddComponent<player::Experience>().SetLevels(levels);
        auto& spawner = go.AddComponent<effects::ShadowsSpawner>();
        spawner.set_shadowsMobsMap(&shadowsMap_);
        spawner.set_buff(&shadowsBuff_);
        spawner.set_startChance(startChance_);
      });
      engine::TemplateRegistry::Get().Register("Shadow", [](engine::GameObject& go) {
        go.set_tag("Pet");
        go.AddComponent<player::PlayerParams>();
        go.AddComponent<player::PlayerPerks>();
        go.AddComponent<effects::PetHealth>();
        go.AddComponent<effects::PetLifeTime>();
        go.AddComponent<effects::PetModelController>();
        go.AddComponent<effects::PetController>();
        go.AddComponent<effects::ShadowMobsEffects>();
      });
    }
  }

  static void Register(const std::string& name, PetLooks looks) {
    // The looks are captured by value because the template is used long after this call has
    // returned.
    engine::TemplateRegistry::Get().Register(name, [looks](engine::GameObject& go) {
      go.set_tag("Pet");
      go.AddComponent<player::PlayerAnimator>();
      auto& params = go.AddComponent<player::PlayerParams>();
      params.maxHp.baseValue = 1000;
      params.maxHp.UpdateFullVal();
      params.resist.baseValue = 100;
      params.resist.UpdateFullVal();
      go.AddComponent<player::PlayerPerks>();
      go.AddComponent<engine::bt::BehaviourTree>().SetAsset(PetsNetWaitTree());
      auto& health = go.AddComponent<effects::PetHealth>();
      health.set_canResurect(looks.canResurect);
      health.set_resurectionHpCoef(0.55f);
      // A lifetime of 0 means no timer at all: the component is left out instead of being given a
      // zero time.
      if (looks.lifeTime > 0) go.AddComponent<effects::PetLifeTime>().SetLifeTime(looks.lifeTime);
      go.AddComponent<effects::PetModelController>().set_isHideOnStart(false);
      go.AddComponent<effects::PetController>();
    });
  }

  // A pet made by that client, present on both once this returns.
  std::int32_t MakePet(int client, const std::string& name) {
    const std::int32_t id = In(client, [&] {
      return room.client(client)
          .Instantiate(name, engine::Vector3(2, 0, 0), engine::Quat::identity())
          ->GetComponent<realtime::NetworkView>()
          ->viewID();
    });
    // Waits for the health component on both sides, not just the view, because the tests go
    // straight on to use it.
    EXPECT_TRUE(room.RunUntil([&] { return On<effects::PetHealth>(0, id) && On<effects::PetHealth>(1, id); }));
    return id;
  }

  void Hit(int client, std::int32_t pet, int value, std::int32_t mob) {
    In(client, [&] {
      // The damager is looked up on the client that applies the hit, as each client has its own
      // object for the same mob.
      engine::GameObject* damager = &room.client(client).FindView(mob)->gameObject();
      On<effects::PetHealth>(client, pet)->Damage(value, -1, damager, engine::Vector3(0), false, false, nullptr);
    });
  }

  // Asks for the view rather than a component, so it can also be used once the pet has been
  // destroyed.
  bool Exists(int client, std::int32_t id) { return room.client(client).FindView(id) != nullptr; }

  // The witch's hero kills the mob (as the killer's client announces it).
  void WitchKills(std::int32_t mob, std::int32_t damagerViewId, int client = 1) {
    In(client, [&] {
      // The arguments live on this stack frame and are passed by pointer, so they are valid just
      // for the duration of Publish. The mob itself is not touched, which lets a test announce the
      // death of one mob several times.
      core::MobDieEventArgs args(0, room.client(client).localActorNumber(), false,
                                 &room.client(client).FindView(mob)->gameObject(), damagerViewId);
      core::GlobalEventManager::Get().GetEvent<core::MobDieEvent>().Publish(&args);
    });
    Wait(0.3);
  }

  // A mob of 1000 hit points and power 76 on both clients.
  std::int32_t StrongMob() {
    const std::int32_t mob = SpawnSceneObject("Mob");
    // The stats are written straight into each client's copy and not sent over the network, so
    // both copies have to be set for the clients to agree.
    for (int i = 0; i < 2; ++i) {
      In(i, [&] {
        auto* params = On<player::PlayerParams>(i, mob);
        params->maxHp.baseValue = 1000;
        params->maxHp.UpdateFullVal();
        params->skillPower.baseValue = 76;
        params->skillPower.UpdateFullVal();
      });
    }
    return mob;
  }

  // Maps the mob's name to the template raised from it, so it must match the "Shadow" name
  // registered in the constructor.
  core::ShadowsMobsMap shadowsMap_{{{"Mob", "Shadow"}}};
  // Every qualifying kill raises a shadow, unless a test sets the shipped start.
  float startChance_ = 1;
  effects::ShadowsBuff shadowsBuff_ = [] {
    effects::ShadowsBuff buff;
    buff.name = "Shadows";
    buff.infinityDuration = true;
    buff.isSingle = true;
    return buff;
  }();

  // That client's living pets' hit points, in the order they were made.
  std::vector<int> PetHealths(int client) {
    std::vector<int> healths;
    In(client, [&] {
      for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("Pet")) {
        if (const auto* health = go->GetComponent<effects::PetHealth>()) healths.push_back(health->health());
      }
    });
    return healths;
  }

  // Publishes an event without arguments once in each client's context, as the event manager
  // reached there belongs to that client.
  template <class E>
  void PublishOnBoth() {
    for (int i = 0; i < 2; ++i) In(i, [] { core::GlobalEventManager::Get().GetEvent<E>().Publish(); });
  }
};

// Health ends at 1000 - 75 = 925 on both sides. If client 0 also applied the hit it is given, the
// total would be 850. The health bar exists on the owner's side alone.
TEST_F(PetsNet, OwnersHitIsReducedBySharedRateAndResistAndFollowedByTheOther) {
  const std::int32_t mob = SpawnSceneObject("Mob");
  const std::int32_t pet = MakePet(1, "Pet");
  Hit(1, pet, 100, mob);
  // The other client's copy ignores a hit it is asked to apply.
  Hit(0, pet, 100, mob);
  Wait(0.5);
  EXPECT_EQ(On<effects::PetHealth>(1, pet)->health(), 925);  // 100 raised to 150, half of it stopped
  EXPECT_EQ(On<effects::PetHealth>(0, pet)->health(), 925);
  EXPECT_NE(On<effects::PetHealth>(1, pet)->hpBar(), nullptr);
  EXPECT_EQ(On<effects::PetHealth>(0, pet)->hpBar(), nullptr);
}

// The looks fall at 8.3 s and 8.8 s after the kill, on either side of 8.5. Death reaches the other
// client within the first 0.1 s, and the health bar is gone by then although the body remains.
TEST_F(PetsNet, PetWithoutRisingIsDestroyedEightAndAHalfSecondsAfterDeath) {
  const std::int32_t pet = MakePet(1, "Pet");
  In(1, [&] { On<effects::PetHealth>(1, pet)->Kill(); });
  Wait(0.1);
  EXPECT_TRUE(On<effects::PetHealth>(0, pet)->isDead());
  EXPECT_EQ(On<effects::PetHealth>(1, pet)->hpBar(), nullptr);
  Wait(8.2);
  EXPECT_TRUE(Exists(0, pet) && Exists(1, pet));
  Wait(0.5);
  EXPECT_FALSE(Exists(0, pet));
  EXPECT_FALSE(Exists(1, pet));
}

// The pet is still dead 16.5 s after the kill and alive at 16.9 s. Both copies must show the
// restored health, not just the owner's.
TEST_F(PetsNet, RisingPetLivesAgainAfterItsWaitWithItsShareOfMaximum) {
  const std::int32_t pet = MakePet(1, "RisingPet");
  In(1, [&] { On<effects::PetHealth>(1, pet)->Kill(); });
  Wait(16.5);
  EXPECT_TRUE(On<effects::PetHealth>(1, pet)->isDead());
  Wait(0.4);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const effects::PetHealth* health = On<effects::PetHealth>(i, pet);
    ASSERT_NE(health, nullptr);
    EXPECT_FALSE(health->isDead());
    EXPECT_EQ(health->health(), 550);  // ceil(0.55 x 1000)
  }
}

// The pet dies at 2 s and is alive again before its 20 s are up, so a timer that still ran would
// find a living pet and raise the count to 2.
TEST_F(PetsNet, TimedPetThatDiedEarlierIsNotKilledAgainByItsTimer) {
  const std::int32_t pet = MakePet(1, "TimedPet");
  int deaths = 0;
  In(1, [&] { On<effects::PetHealth>(1, pet)->onDie.Subscribe([&](player::Health*, engine::Vector3) { ++deaths; }); });
  Wait(2);
  In(1, [&] { On<effects::PetHealth>(1, pet)->Kill(); });
  // Risen at about 18.7 s, past the 20 s of its life by 25 s.
  Wait(23);
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(On<effects::PetHealth>(1, pet)->isDead());
}

// The looks fall at 19.5 s and 20.2 s. The pet can rise again, but not so soon after the timer
// that the second look could miss the death.
TEST_F(PetsNet, TimedPetDiesWhenItsTimeIsUp) {
  const std::int32_t pet = MakePet(1, "TimedPet");
  Wait(19.5);
  EXPECT_FALSE(On<effects::PetHealth>(0, pet)->isDead());
  Wait(0.7);
  EXPECT_TRUE(On<effects::PetHealth>(0, pet)->isDead());
  EXPECT_TRUE(On<effects::PetHealth>(1, pet)->isDead());
}

// The tree starts with a delay: it is still off after the first half second and on after the
// second one. Client 1 keeps its copy of the tree off.
TEST_F(PetsNet, MastersPetRunsItsTreeOnTheMasterAlone) {
  const std::int32_t pet = MakePet(0, "Pet");
  Wait(0.5);
  EXPECT_FALSE(On<engine::bt::BehaviourTree>(0, pet)->isTreeEnabled());
  Wait(0.5);
  EXPECT_TRUE(On<engine::bt::BehaviourTree>(0, pet)->isTreeEnabled());
  EXPECT_FALSE(On<engine::bt::BehaviourTree>(1, pet)->isTreeEnabled());
}

TEST_F(PetsNet, NonFiniteRateDropsTheHit) {
  const std::int32_t mob = SpawnSceneObject("Mob");
  const std::int32_t pet = MakePet(1, "Pet");
  // The rate is replaced on client 1 alone because that client owns the pet and works out the
  // damage. An infinite product has no integer value, so the hit must be dropped before it reaches
  // the health.
  In(1, [&] {
    core::DifficultData rates;
    rates.mobDamageCoef = INFINITY;
    engine::Singleton<net::Difficult>::Get()->set_difficultMap({rates});
  });
  Hit(1, pet, 100, mob);
  Wait(0.3);
  EXPECT_EQ(On<effects::PetHealth>(1, pet)->health(), 1000);
  EXPECT_FALSE(On<effects::PetHealth>(1, pet)->isDead());
}

// Follows two pets through a level change: one is lowered to 40, both vanish with the scene, and
// both return with the health they had.
TEST_F(PetsNet, SummonedPetsComeBackNextLevelWithTheirHealthOnceForTheRoom) {
  const std::int32_t hero = SpawnHero(1, 100, "BuffHero");
  effects::PetSummonBuff asset;
  asset.name = "Pack";
  asset.infinityDuration = true;
  asset.petPrefab = "Pet";
  asset.petsCount = 2;
  std::shared_ptr<effects::BuffBase> given[2];
  for (int i = 0; i < 2; ++i) {
    // The buff is given on both clients, as it would be for a shared hero, yet the room must hold
    // two pets and not four.
    In(i, [&] { given[i] = effects::BuffBase::AddBuff(asset, room.client(i).FindView(hero)->gameObject(), nullptr, nullptr); });
    ASSERT_NE(given[i], nullptr);
  }
  Wait(0.5);
  ASSERT_EQ(PetHealths(0).size(), 2u);
  auto& pack = static_cast<effects::PetSummonBuff&>(*given[1]);
  ASSERT_EQ(pack.trackedPets(), 2u);
  In(1, [&] {
    std::vector<engine::GameObject*> pets = engine::GameObject::FindGameObjectsWithTag("Pet");
    pets.back()->GetComponent<effects::PetHealth>()->SetHealth(40);
  });
  const std::vector<int> before = PetHealths(1);
  // The scene change is announced while the pets still exist, so their health can be noted. The
  // level entry follows after they are gone and brings them back.
  PublishOnBoth<core::SceneChangeEvent>();
  // The pets stay behind with their scene.
  In(1, [&] {
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("Pet")) {
      // The pets are destroyed rather than killed, by the client that owns them. A killed pet
      // would count as lost and the buff would end, as the next test shows.
      realtime::RealtimeClient::Get().Destroy(*go->GetComponent<realtime::NetworkView>());
    }
  });
  Wait(0.5);
  ASSERT_TRUE(PetHealths(0).empty());
  PublishOnBoth<core::HeroEnterLevelEvent>();
  Wait(0.5);
  EXPECT_EQ(PetHealths(0).size(), 2u);
  EXPECT_EQ(PetHealths(1), before);
  ASSERT_TRUE(pack.curHealthsValues().has_value());
  EXPECT_EQ(pack.curHealthsValues()->back(), 40);
  EXPECT_TRUE(given[1]->isRun());
}

// The buff has no time limit, so the death of both pets is what has to end it.
TEST_F(PetsNet, SummonBuffEndsWithItsLastPet) {
  const std::int32_t hero = SpawnHero(1, 100, "BuffHero");
  effects::PetSummonBuff asset;
  asset.name = "Pack";
  asset.infinityDuration = true;
  asset.petPrefab = "Pet";
  asset.petsCount = 2;
  std::shared_ptr<effects::BuffBase> buff =
      In(1, [&] { return effects::BuffBase::AddBuff(asset, room.client(1).FindView(hero)->gameObject(), nullptr, nullptr); });
  ASSERT_NE(buff, nullptr);
  Wait(0.3);
  In(1, [&] {
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("Pet")) go->GetComponent<effects::PetHealth>()->Kill();
  });
  Wait(0.1);
  EXPECT_FALSE(buff->isRun());
}

// The shadow takes over the mob's 1000 health on both clients. The power is not a plain copy: 76
// on the mob reads as 100 on the shadow.
TEST_F(PetsNet, WitchsKillRisesAShadowWithTheMobsHealthAndPowerOwnedEverywhere) {
  const std::int32_t witch = SpawnHero(1, 100, "WitchHero", effects::ShadowsSpawner::kWitchHero);
  const std::int32_t mob = StrongMob();
  WitchKills(mob, witch);
  const auto* spawner = On<effects::ShadowsSpawner>(1, witch);
  ASSERT_EQ(spawner->shadowsCount(), 1u);
  ASSERT_NE(spawner->curBuff(), nullptr);
  EXPECT_EQ(spawner->curBuff()->curStacksCount(), 1);
  std::vector<engine::GameObject*> shadows = In(1, [] { return engine::GameObject::FindGameObjectsWithTag("Pet"); });
  ASSERT_EQ(shadows.size(), 1u);
  const std::int32_t shadow = shadows[0]->GetComponent<realtime::NetworkView>()->viewID();
  EXPECT_EQ(On<effects::PetHealth>(1, shadow)->health(), 1000);
  EXPECT_FLOAT_EQ(On<player::PlayerParams>(1, shadow)->skillPower.GetValue(), 100.0f);
  EXPECT_EQ(On<effects::PetHealth>(0, shadow)->health(), 1000);
  EXPECT_FLOAT_EQ(On<effects::PetLifeTime>(1, shadow)->lifeTime(), 20.0f);
  // Every client knows whose shadow it is.
  for (int i = 0; i < 2; ++i) {
    // Each client has its own hero object, so the owner is compared with the hero found on the
    // same client.
    EXPECT_EQ(On<effects::PetController>(i, shadow)->GetOwner(), &room.client(i).FindView(witch)->gameObject()) << i;
  }
}

// Three announced kills give three stacks, and the death of one shadow takes one away. After the
// scene change the counts are read without a wait, so they must be cleared while the event is
// being published.
TEST_F(PetsNet, ShadowStacksFollowTheLivingShadowsAndASceneChangeClearsThem) {
  const std::int32_t witch = SpawnHero(1, 100, "WitchHero", effects::ShadowsSpawner::kWitchHero);
  const std::int32_t mob = StrongMob();
  for (int i = 0; i < 3; ++i) WitchKills(mob, witch);
  const auto* spawner = On<effects::ShadowsSpawner>(1, witch);
  ASSERT_NE(spawner->curBuff(), nullptr);
  EXPECT_EQ(spawner->curBuff()->curStacksCount(), 3);
  In(1, [] { engine::GameObject::FindGameObjectsWithTag("Pet").front()->GetComponent<effects::PetHealth>()->Kill(); });
  Wait(0.2);
  EXPECT_EQ(spawner->curBuff()->curStacksCount(), 2);
  PublishOnBoth<core::SceneChangeEvent>();
  EXPECT_EQ(spawner->curBuff()->curStacksCount(), 0);
  EXPECT_EQ(spawner->shadowsCount(), 0u);
}

// The start chance is 1 here, so a missing shadow can't be put down to luck.
TEST_F(PetsNet, OnlyTheWitchsOwnKillsRaiseShadows) {
  const std::int32_t witch = SpawnHero(1, 100, "WitchHero", effects::ShadowsSpawner::kWitchHero);
  const std::int32_t other = SpawnHero(0, 100, "WitchHero", "tkMage");
  const std::int32_t mob = StrongMob();
  WitchKills(mob, mob);  // another damager than the hero's view
  EXPECT_EQ(On<effects::ShadowsSpawner>(1, witch)->shadowsCount(), 0u);
  WitchKills(mob, other, 0);  // a hero without the trait
  EXPECT_EQ(On<effects::ShadowsSpawner>(0, other)->shadowsCount(), 0u);
  EXPECT_TRUE(In(1, [] { return engine::GameObject::FindGameObjectsWithTag("Pet").empty(); }));
  // A valid kill with the same mob and hero ends the test, proving that the setup does raise a
  // shadow when the conditions are met.
  WitchKills(mob, witch);
  EXPECT_EQ(On<effects::ShadowsSpawner>(1, witch)->shadowsCount(), 1u);
}

TEST_F(PetsNet, ShadowChanceGrowsWithTheWitchsLevel) {
  startChance_ = 0.25f;
  const std::int32_t witch = SpawnHero(1, 100, "WitchHero", effects::ShadowsSpawner::kWitchHero);
  struct Case {
    int experience;
    int level;
    float chance;
  };
  for (const Case c : {Case{0, 1, 0.25f}, Case{550, 6, 0.75f}, Case{850, 9, 1.05f}}) {
    SCOPED_TRACE(c.level);
    In(1, [&] {
      auto* experience = On<player::Experience>(1, witch);
      experience->SetCurrentExperience(c.experience);
      // A failed ASSERT leaves just this lambda, so the remaining cases still run.
      ASSERT_EQ(experience->GetCurrentLevel(), c.level);
      EXPECT_NEAR(On<effects::ShadowsSpawner>(1, witch)->GetSpawnChance(), c.chance, 1e-5f);
    });
  }
}

}  // namespace

// Only the pet's owner hurts or kills it: the owner refuses the other client's calls.
TEST_F(PetsNet, TheOtherClientsDamageAndDeathCallsAreRefused) {
  const std::int32_t pet = MakePet(1, "Pet");
  const std::int32_t other = In(0, [&] { return room.client(0).localPlayer()->actorNumber; });
  // The count is taken before the calls and compared as a difference, so refusals from joining or
  // spawning don't matter.
  const std::int64_t refusedBefore = room.client(1).refusedCalls().from(other);
  In(0, [&] {
    auto* view = room.client(0).FindView(pet);
    view->RPC<&effects::PetHealth::GetDamage>(realtime::RpcTarget::All, std::int32_t{500});
    view->RPC<&effects::PetHealth::Die>(realtime::RpcTarget::All);
  });
  Wait(0.5);
  // One refusal is expected for each of the two calls. Health of 1000 shows that the 500 damage
  // had no effect either.
  EXPECT_EQ(room.client(1).refusedCalls().from(other), refusedBefore + 2);
  EXPECT_EQ(On<effects::PetHealth>(1, pet)->health(), 1000);
  EXPECT_FALSE(On<effects::PetHealth>(1, pet)->isDead());
}
