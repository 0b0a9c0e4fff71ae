/*
 * Casts the summoning spells in a two-client room and follows the creature, the pets and the decoy
 * from cast to departure. Client 0 owns the hero and acts as master, so spells are used and stats
 * set there, while client 1 shows what was replicated. Delays are checked in pairs, with one wait
 * ending shortly before the expected change and the next shortly after it. Where exact damage or
 * health is expected, skill power or maximum health is fixed first. The last tests send calls from
 * the wrong client or for an unknown view and require that nothing comes of them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/BotsController.h"
#include "src/core/data/AnimalDescription.h"
#include "src/core/data/PetsMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/build/BuildEvents.h"
#include "src/effects/pets/PetHealth.h"
#include "src/hud/MapEvents.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/skills/attackobjects/ArcaneCopyController.h"
#include "src/skills/attackobjects/BlinkToOwner.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/Animal.h"
#include "src/player/hero/SummonCreatureController.h"
#include "src/player/stats/PlayerParams.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/core/SkillResource.h"
#include "src/skills/summon/ArcaneCopySkill.h"
#include "src/skills/summon/PetControllSkill.h"
#include "src/skills/summon/SummonSkill.h"
#include "tests/support/LogLines.h"
#include "tests/player/SkillFixture.h"

namespace player_tests {
namespace {

using skills::SkillController;

// Client 0's hero (facing +z from the origin) with the shipped summon spells; mobs are the master's.
class Summons : public SkillFixture {
 protected:
  // Matches the exact name and skips objects hidden by themselves or by a parent, so the result's
  // size counts the visuals showing now on that client. The pointers belong to that client's world
  // and last as long as the objects do.
  std::vector<engine::GameObject*> ActiveNamed(int client, const std::string& name) {
    std::vector<engine::GameObject*> found;
    In(client, [&] {
      engine::Current().world().ForEachObject([&](engine::GameObject& go) {
        if (go.activeInHierarchy() && go.name() == name) found.push_back(&go);
      });
    });
    return found;
  }
  template <class T>
  std::vector<T*> All(int client) {
    return In(client, [] { return engine::FindObjectsOfType<T>(); });
  }
  void SetSkillPower(float power) {
    In(0, [&] {
      auto& params = On<player::PlayerParams>(0);
      params.skillPower.baseValue = power;
      params.skillPower.UpdateFullVal();
      // Confirms that no other bonus changes the total, as the damage figures below are worked out
      // from this exact power.
      EXPECT_EQ(params.skillPower.GetValue(), power);
    });
  }
};

TEST_F(Summons, TheCreatureAddsItsSummonersPowerToEveryHitOnBothClientsAndLeavesAfterItsLifetime) {
  SetSkillPower(120);
  const std::int32_t ult = Slot("SummonGolem");
  // Below the ultimate's cost nothing comes.
  In(0, [&] {
    On<skills::SkillResource>(0).set_curValue(0);
    On<SkillController>(0).UseSkill(ult);
  });
  Wait(0.5);
  EXPECT_TRUE(All<player::SummonCreatureController>(0).empty());
  In(0, [&] {
    auto& resource = On<skills::SkillResource>(0);
    resource.set_curValue(resource.maxValue());
    On<SkillController>(0).UseSkill(ult);
  });
  ASSERT_TRUE(room.RunUntil([&] { return All<player::SummonCreatureController>(0).size() == 1 && All<player::SummonCreatureController>(1).size() == 1; }));
  Wait(0.3);
  for (int client = 0; client < 2; ++client) EXPECT_EQ(ActiveNamed(client, "GolemAppearFx").size(), 1u) << client;
  auto creature = [&](int client) { return All<player::SummonCreatureController>(client).front(); };
  // A quarter of the 120 skill power set at the start.
  EXPECT_EQ(In(0, [&] { return creature(0)->addDamage(); }), 30);
  // The lifetime is timed from the creature's own start, so the waits spent on strikes below do
  // not shift it.
  const float summoned = In(0, [&] { return creature(0)->startTime(); });

  // Beyond the golem's reach, so that only these calls strike it.
  const std::int32_t mob = SpawnMob(engine::Vector3(1.8f, 0, 18), true);
  In(0, [&] { creature(0)->Attack(*OnView<player::MobHealth>(0, mob), 10, -1, nullptr); });
  // Only the summoner's client strikes.
  In(1, [&] { creature(1)->Attack(*OnView<player::MobHealth>(1, mob), 10, -1, nullptr); });
  Wait(0.5);
  // 500 less 10 and the bonus of 30 leaves 460. Had client 1's call counted too, 420 would be
  // left.
  EXPECT_EQ(MobHp(0, mob), 460);
  EXPECT_EQ(MobHp(1, mob), 460);
  In(0, [&] {
    player::SummonCreatureController* golem = creature(0);
    engine::Vector3 toMob = OnView<player::MobHealth>(0, mob)->transform().position() - golem->transform().position();
    toMob.y = 0;
    golem->CastProjectile(10, engine::Quat::LookRotation(toMob));
  });
  Wait(2.0);
  // The bolt carries the bonus as well: 460 - (10 + 30) = 420.
  EXPECT_EQ(MobHp(0, mob), 420);
  EXPECT_EQ(MobHp(1, mob), 420);

  // Its lifetime (20 s) over, it leaves both clients with its departure visual.
  Wait(summoned + 19.8f - In(0, [] { return engine::Time::time(); }));
  EXPECT_EQ(All<player::SummonCreatureController>(0).size(), 1u);
  EXPECT_TRUE(ActiveNamed(0, "GolemLeaveFx").empty());
  // 19.8 s and 0.6 s make 20.4 s since the start, just past the 20 s lifetime.
  Wait(0.6);
  EXPECT_TRUE(All<player::SummonCreatureController>(0).empty());
  EXPECT_TRUE(All<player::SummonCreatureController>(1).empty());
  for (int client = 0; client < 2; ++client) EXPECT_EQ(ActiveNamed(client, "GolemLeaveFx").size(), 1u) << client;
}

TEST_F(Summons, TheGolemsOwnTreeStrikesNearMobsAndShootsFartherOnesWithItsBonus) {
  SetSkillPower(120);
  const std::int32_t ult = Slot("SummonGolem");
  In(0, [&] {
    auto& resource = On<skills::SkillResource>(0);
    resource.set_curValue(resource.maxValue());
    On<SkillController>(0).UseSkill(ult);
  });
  ASSERT_TRUE(room.RunUntil([&] { return All<player::SummonCreatureController>(1).size() == 1; }));
  const engine::Vector3 golem = In(0, [&] { return All<player::SummonCreatureController>(0).front()->transform().position(); });
  struct Case {
    const char* name;
    float distance;
    int strike;  // the tree's damage + 30 of the summoner's power
  };
  for (const Case c : {Case{"far: bolts", 10, 15 + 30}, Case{"near: blows", 2, 40 + 30}}) {
    SCOPED_TRACE(c.name);
    const std::int32_t mob = SpawnMob(golem + engine::Vector3(0, 0, c.distance), true);
    Wait(2.0);
    for (int client = 0; client < 2; ++client) {
      // The number of strikes in 2 s is not fixed, so the loss need only be a whole multiple: two
      // bolts take 90, and 90 % 45 is 0. A strike without the bonus would leave a remainder, for
      // instance 15. Zero would divide as well, which is why the loss is first required to be
      // positive.
      const int taken = 500 - MobHp(client, mob);
      EXPECT_GT(taken, 0) << client;
      EXPECT_EQ(taken % c.strike, 0) << client << " took " << taken;
    }
    // The far mob must be gone before the near case, or the golem could still spend strikes on it.
    In(0, [&] { OnView<player::MobHealth>(0, mob)->KillMob(engine::Vector3(0)); });
    Wait(0.5);
  }
}

TEST_F(Summons, TheAnimalsHealthBonusFollowsTheHerosMaximumAndANewPetStartsAfresh) {
  core::PetsMap pets;
  // Two descriptions that differ in their health share, so a bonus left over from the first is
  // told apart from the second's.
  for (float coef : {0.5f, 0.25f}) {
    auto animal = std::make_shared<core::AnimalDescription>();
    animal->prefab = "WolfPet";
    animal->hpCoef = coef;
    animal->attackDmgCoef = 0.1f;
    pets.pets.push_back(animal);
  }
  auto heroMax = [&](float value) {
    In(0, [&] {
      auto& params = On<player::PlayerParams>(0);
      params.maxHp.baseValue = value;
      params.maxHp.UpdateFullVal();
    });
  };
  heroMax(1000);
  ASSERT_EQ(In(0, [&] { return On<player::PlayerParams>(0).maxHp.GetValue(); }), 1000.0f);
  auto petMax = [&](engine::GameObject* pet) { return In(0, [&] { return pet->GetComponent<player::PlayerParams>()->maxHp.GetValue(); }); };
  auto petHp = [&](engine::GameObject* pet) { return In(0, [&] { return pet->GetComponent<effects::PetHealth>()->health(); }); };
  engine::GameObject* first = In(0, [&] {
    auto& animal = On<player::Animal>(0);
    animal.set_pets(&pets);
    animal.SpawnAnimal(0);
    return animal.curPet();
  });
  ASSERT_NE(first, nullptr);
  // The pet's own base is read rather than written down, which leaves the checks to the bonus
  // alone.
  const float base = In(0, [&] { return first->GetComponent<player::PlayerParams>()->maxHp.baseValue; });
  EXPECT_EQ(petMax(first), base + 500);
  // The pet's skill power is attackDmgCoef times the hero's maximum: 0.1 × 1000 = 100, and 120
  // once the maximum is 1200.
  EXPECT_EQ(In(0, [&] { return first->GetComponent<player::PlayerParams>()->skillPower.GetValue(); }), 100.0f);
  // Half health makes it visible that the share is kept when the maximum grows.
  In(0, [&] { first->GetComponent<effects::PetHealth>()->SetHealth(static_cast<int>(petMax(first) / 2)); });
  heroMax(1200);
  EXPECT_EQ(petMax(first), base + 600);
  EXPECT_EQ(petHp(first), static_cast<int>((base + 600) / 2));
  EXPECT_EQ(In(0, [&] { return first->GetComponent<player::PlayerParams>()->skillPower.GetValue(); }), 120.0f);

  engine::GameObject* second = In(0, [&] {
    auto& animal = On<player::Animal>(0);
    animal.SpawnAnimal(1);
    return animal.curPet();
  });
  ASSERT_NE(second, nullptr);
  Wait(0.2);
  // One bonus of the new pet's own share, none left of the old description.
  EXPECT_EQ(petMax(second), base + 300);
  // The second pet's share is 0.25: 300 of 1200 above, 250 of 1000 here. Any rest of the first
  // description's 0.5 would raise the sum.
  heroMax(1000);
  EXPECT_EQ(petMax(second), base + 250);
}

// The wolf call in the support slot: pets follow the cast, the level change and death.
class PetCalls : public Summons {
 protected:
  // Every test of this class therefore starts with the wolf call already in its slot.
  PetCalls() { slot = Slot("CallWolf"); }
  // Dead pets can stay in the world for a while, as the tests below rely on, so the count goes by
  // isDead and not by presence.
  std::vector<effects::PetHealth*> LivingPets(int client) {
    std::vector<effects::PetHealth*> living;
    for (effects::PetHealth* pet : All<effects::PetHealth>(client)) {
      if (!In(client, [&] { return pet->isDead(); })) living.push_back(pet);
    }
    return living;
  }
  // The cast holds as long as the slot keeps the wolf call. Callers run this inside client 0's
  // context.
  skills::PetControllSkill& Skill() { return *static_cast<skills::PetControllSkill*>(On<SkillController>(0).slot(slot)); }
  void Cast() {
    In(0, [&] { On<SkillController>(0).UseSkill(slot); });
    Wait(0.5);
  }
  // As a level change does: the old pet is gone with the level, the hero enters the next one.
  void ChangeLevel() {
    In(0, [&] {
      // Destroyed through the network client so that the other client loses its copy too. With no
      // pet the event is published alone.
      if (engine::GameObject* pet = Skill().pet()) realtime::RealtimeClient::Get().Destroy(*pet->GetComponent<realtime::NetworkView>());
      core::GlobalEventManager::Get().GetEvent<core::HeroEnterLevelEvent>().Publish();
    });
  }
  std::int32_t slot = -1;
};

TEST_F(PetCalls, ASecondCallKillsTheFirstPetAndAPetComesBackAfterALevelChange) {
  SetSkillPower(40);
  Cast();
  ASSERT_EQ(LivingPets(0).size(), 1u);
  ASSERT_EQ(LivingPets(1).size(), 1u);
  // Skill power 40: 2 × 40 + 100 hit points, full.
  EXPECT_EQ(In(1, [&] { return LivingPets(1).front()->health(); }), 180);
  EXPECT_EQ(ActiveNamed(0, "CallPetFx").size(), 1u);
  engine::GameObject* first = In(0, [&] { return Skill().pet(); });
  // Gives the first greeting visual time to end, so that the single one counted after the next
  // cast is the new pet's.
  Wait(3.0);
  Cast();
  EXPECT_TRUE(In(0, [&] { return first->GetComponent<effects::PetHealth>()->isDead(); }));
  EXPECT_EQ(LivingPets(0).size(), 1u);
  EXPECT_EQ(LivingPets(1).size(), 1u);
  // The kill cleared the flag: the new pet is greeted too.
  EXPECT_EQ(ActiveNamed(0, "CallPetFx").size(), 1u);
  EXPECT_TRUE(In(0, [&] { return Skill().isPetSpawned(); }));

  Wait(3.0);
  ChangeLevel();
  Wait(1.4);
  EXPECT_TRUE(LivingPets(0).empty());
  // Nothing after 1.4 s, a pet after 1.7 s: the return falls between the two.
  Wait(0.3);
  ASSERT_EQ(LivingPets(0).size(), 1u);
  // Height is left out; the pet must return 2 to 3 units from the hero, with 0.01 allowed for
  // rounding.
  const float away = In(0, [&] {
    engine::Vector3 d = Skill().pet()->transform().position() - Hero(0).transform().position();
    d.y = 0;
    return glm::length(d);
  });
  EXPECT_GE(away, 1.99f);
  EXPECT_LE(away, 3.01f);
  // Brought back, not new: no greeting.
  EXPECT_TRUE(ActiveNamed(0, "CallPetFx").empty());
  Wait(0.5);
  EXPECT_EQ(LivingPets(1).size(), 1u);
}

TEST_F(PetCalls, APetThatDiedIsNotBroughtBack) {
  Cast();
  In(0, [&] { Skill().pet()->GetComponent<effects::PetHealth>()->Kill(); });
  Wait(0.5);
  EXPECT_FALSE(In(0, [&] { return Skill().isPetSpawned(); }));
  ChangeLevel();
  // Well past the 1.7 s by which a living pet is back in the test above.
  Wait(2.5);
  EXPECT_TRUE(LivingPets(0).empty());
  EXPECT_TRUE(LivingPets(1).empty());
}

TEST_F(PetCalls, ABotsPetOnTheMasterLeavesTheMastersOwnPetFlagAlone) {
  Cast();
  const std::int32_t botId = In(0, [&] {
    const engine::ValueArray data{engine::Value(std::string("model")), engine::Value(100.0f), engine::Value(10.0f),
                                  engine::Value(std::string("tkAngel")), engine::Value(std::int32_t{1}),
                                  engine::Value(std::uint8_t{1})};
    return room.client(0)
        .InstantiateSceneObject(bots::BotsController::kBotTemplate, engine::Vector3(6, 0, 0), engine::Quaternion(1, 0, 0, 0), data)
        ->GetComponent<realtime::NetworkView>()
        ->viewID();
  });
  ASSERT_TRUE(room.RunUntil([&] { return OnView<SkillController>(1, botId) != nullptr; }));
  // The spell's ID is taken from the hero's own slot, so that the bot receives the same wolf call
  // and the cast to PetControllSkill further down holds.
  const std::int32_t spell = In(0, [&] { return On<SkillController>(0).GetSlotSpellInfo(slot)->ID; });
  In(0, [&] { OnView<realtime::NetworkView>(0, botId)->RPC<&SkillController::ApplySkillRPC>(realtime::RpcTarget::All, slot, spell); });
  ASSERT_TRUE(room.RunUntil([&] { return In(0, [&] { return OnView<SkillController>(0, botId)->slot(slot) != nullptr; }); }));
  // The bot's pet dies on the master; the master's own pet lives on.
  In(0, [&] { OnView<SkillController>(0, botId)->UseSkill(slot); });
  Wait(0.5);
  In(0, [&] {
    auto* botSkill = static_cast<skills::PetControllSkill*>(OnView<SkillController>(0, botId)->slot(slot));
    botSkill->pet()->GetComponent<effects::PetHealth>()->Kill();
  });
  Wait(0.5);
  // Both skills live on client 0. If either pet's death cleared every flag there, the master's own
  // would be false by now.
  EXPECT_TRUE(In(0, [&] { return Skill().isPetSpawned(); }));
  ChangeLevel();
  Wait(2.0);
  EXPECT_TRUE(In(0, [&] { return Skill().pet() != nullptr; }));
}

TEST_F(PetCalls, ThePetBlinksToItsOwner2_5SecondsAfterAMapTeleport) {
  Cast();
  const engine::Vector3 far(40, 0, 40);
  // Set on both clients directly, so neither waits for the move to arrive and the pet alone is
  // left behind.
  for (int client = 0; client < 2; ++client) In(client, [&] { Hero(client).transform().set_position(far); });
  In(0, [] { core::GlobalEventManager::Get().GetEvent<core::PlayerMapTelportEvent>().Publish(); });
  // Measures to the point one unit in front of the hero, where the blink is to end.
  auto fromHero = [&] {
    return In(0, [&] { return glm::length(Skill().pet()->transform().position() - (far + Hero(0).transform().forward())); });
  };
  // 2.4 s and then 2.7 s enclose the 2.5 s delay. Before it the pet is still far behind: from near
  // the origin to (40, 40) is about 56 units.
  Wait(2.4);
  EXPECT_GT(fromHero(), 10.0f);
  EXPECT_TRUE(ActiveNamed(1, "PetBlinkFx").empty());
  Wait(0.3);
  EXPECT_LT(fromHero(), 0.5f);
  for (int client = 0; client < 2; ++client) EXPECT_EQ(ActiveNamed(client, "PetBlinkFx").size(), 2u) << client;
}

// The arcane decoy in the advance slot, before a hero holding the taunt perk at 0.5 (both clients).
class Decoys : public Summons {
 protected:
  Decoys() {
    slot = Slot("ArcaneCopy");
    for (int client = 0; client < 2; ++client) In(client, [&] { On<player::PlayerPerks>(client).AddPerk(player::PerkType::taunt, 0.5f, true); });
  }
  // Returns the decoy's view id as client 1 sees it, which shows that the decoy has reached the
  // other client. It waits for exactly one decoy, so an earlier one must be gone before the next
  // cast; on timeout the id stays 0 and the expectation fails.
  std::int32_t Cast() {
    In(0, [&] { On<SkillController>(0).UseSkill(slot); });
    std::int32_t id = 0;
    EXPECT_TRUE(room.RunUntil([&] {
      const auto made = All<skills::ArcaneCopyController>(1);
      if (made.size() == 1) id = In(1, [&] { return made.front()->GetComponent<realtime::NetworkView>()->viewID(); });
      return made.size() == 1;
    }));
    return id;
  }
  bool Taunted(int client, std::int32_t mob) {
    return In(client, [&] {
      // False also covers a mob whose perks are not found, such as one already removed.
      const auto* perks = OnView<player::PlayerPerks>(client, mob);
      return perks && perks->HavePerk(player::PerkType::taunt);
    });
  }
  std::int32_t slot = -1;
};

TEST_F(Decoys, ADecoyTauntsLivingCommonMobsAndExplodesAfterItsLengthenedLife) {
  // The three mobs stand close together and differ in one trait each, so distance cannot explain
  // which of them is taunted.
  const std::int32_t common = SpawnMob(engine::Vector3(1, 0, 5), true);
  const std::int32_t boss = SpawnMob(engine::Vector3(-1, 0, 5), true);
  const std::int32_t dead = SpawnMob(engine::Vector3(0, 0, 6), true);
  for (int client = 0; client < 2; ++client) In(client, [&] { OnView<player::MobHealth>(client, boss)->SetBoss(true); });
  In(0, [&] { OnView<player::MobHealth>(0, dead)->KillMob(engine::Vector3(0)); });
  Wait(0.5);
  const std::int32_t decoy = Cast();
  // Taken after the decoy has reached client 1, so slightly later than the cast itself; the
  // margins around 15 s have to absorb that.
  const float cast = In(0, [] { return engine::Time::time(); });
  Wait(0.5);
  for (int client = 0; client < 2; ++client) {
    SCOPED_TRACE(client);
    EXPECT_TRUE(Taunted(client, common));
    EXPECT_FALSE(Taunted(client, boss));
    EXPECT_FALSE(Taunted(client, dead));
  }
  // 10 s lengthened by half.
  Wait(14.3 - (In(0, [] { return engine::Time::time(); }) - cast));
  for (int client = 0; client < 2; ++client) {
    EXPECT_FALSE(In(client, [&] { return OnView<skills::ArcaneCopyController>(client, decoy)->isExploded(); })) << client;
    EXPECT_TRUE(Taunted(client, common)) << client;
  }
  // 14.3 + 0.9 = 15.2 s, just past 10 × (1 + 0.5) = 15 s, the 0.5 being the perk's value.
  Wait(0.9);
  for (int client = 0; client < 2; ++client) {
    SCOPED_TRACE(client);
    EXPECT_FALSE(Taunted(client, common));
    // 60 + 1.5 × the hero's skill power, on the mob of the blast.
    EXPECT_LT(MobHp(client, common), 500);
  }
  // Explosion and removal are separate steps: the decoys may outlast the blast by up to a second.
  EXPECT_TRUE(room.RunUntil([&] { return All<skills::ArcaneCopyController>(0).empty() && All<skills::ArcaneCopyController>(1).empty(); }, 1.0));
}

TEST_F(Decoys, ADecoyCastAtANearWallStandsAtTheWall) {
  for (int client = 0; client < 2; ++client) {
    In(client, [&] {
      engine::GameObject& wall = engine::GameObject::Create("Wall");
      wall.set_layer(engine::PhysicsLayers::Walls);
      wall.transform().set_position(engine::Vector3(0, 1, 2.5f));
      wall.AddComponent<engine::BoxCollider>().set_size(engine::Vector3(6, 2, 1));
    });
  }
  Wait(0.1);
  const std::int32_t decoy = Cast();
  const engine::Vector3 at = In(1, [&] { return OnView<skills::ArcaneCopyController>(1, decoy)->transform().position(); });
  // The wall is centred at z = 2.5 and 1 deep, so its near face is at 2.0, where the decoy must
  // stop.
  EXPECT_NEAR(at.z, 2.0f, 0.05f);
  EXPECT_NEAR(at.x, 0.0f, 0.05f);
}

TEST_F(PetCalls, ImprovingPetsMakesTheWolfApplyItsOwnEffectOnBothClients) {
  const std::int32_t improve = Slot("ImprovePets");
  Cast();
  const std::int32_t pet = In(0, [&] { return Skill().pet()->GetComponent<realtime::NetworkView>()->viewID(); });
  In(0, [&] { OnView<effects::PetHealth>(0, pet)->SetHealth(20); });
  // The 20 must reach client 1 before the spell; otherwise its older, higher value would satisfy
  // the check below without any healing.
  Wait(0.5);
  In(0, [&] { On<SkillController>(0).UseSkill(improve); });
  Wait(0.5);
  for (int client = 0; client < 2; ++client) {
    SCOPED_TRACE(client);
    EXPECT_GT(In(client, [&] { return OnView<effects::PetHealth>(client, pet)->health(); }), 20);
    EXPECT_EQ(ActiveNamed(client, "ImprovePetsFx").size(), 1u);
  }
}

// The creature's and the pet's calls come from their summoner's client only.
TEST_F(PetCalls, CallsOnTheCreatureAndThePetFromAnotherClientAreRefused) {
  const std::int32_t ult = Slot("SummonGolem");
  Cast();
  In(0, [&] {
    auto& resource = On<skills::SkillResource>(0);
    resource.set_curValue(resource.maxValue());
    On<SkillController>(0).UseSkill(ult);
  });
  ASSERT_TRUE(room.RunUntil([&] { return All<player::SummonCreatureController>(1).size() == 1; }));
  Wait(0.5);
  const auto viewOf = [&](engine::Component* c) { return c->GetComponent<realtime::NetworkView>()->viewID(); };
  const std::int32_t creature = In(0, [&] { return viewOf(All<player::SummonCreatureController>(0).front()); });
  const std::int32_t pet = In(0, [&] { return viewOf(Skill().pet()->GetComponent<skills::BlinkToOwner>()); });
  const std::int32_t mob = SpawnMob(engine::Vector3(1.8f, 0, 18), true);
  const std::int32_t stranger = In(1, [&] { return room.client(1).localActorNumber(); });
  const auto send = [&](std::int32_t view, const std::function<void(realtime::NetworkView&)>& call) {
    In(1, [&] { call(*room.client(1).FindView(view)); });
  };
  // Earlier refusals are subtracted, so the result depends on the six calls below alone.
  const std::int64_t before = In(0, [&] { return room.client(0).refusedCalls().from(stranger); });
  constexpr auto kAll = realtime::RpcTarget::All;
  // The arguments name the true summoner's hero, yet the call is refused, so the sender must be
  // what decides.
  send(creature, [&](realtime::NetworkView& v) { v.RPC<&player::SummonCreatureController::AttackRPC>(kAll, std::int32_t{50}, mob, heroId); });
  send(creature, [&](realtime::NetworkView& v) {
    v.RPC<&player::SummonCreatureController::CreatureCastProjectile>(kAll, std::int32_t{99999}, engine::Vector3(0, 0, 10),
                                                                      engine::Quaternion(1, 0, 0, 0), 0.0, std::int32_t{50}, heroId);
  });
  send(creature, [](realtime::NetworkView& v) { v.RPC<&player::SummonCreatureController::AppearCreature>(kAll); });
  send(creature, [](realtime::NetworkView& v) { v.RPC<&player::SummonCreatureController::LeaveCreature>(kAll); });
  send(pet, [](realtime::NetworkView& v) { v.RPC<&skills::BlinkToOwner::StartBlinkRPC>(kAll); });
  send(pet, [](realtime::NetworkView& v) { v.RPC<&skills::BlinkToOwner::EndBlinkRPC>(kAll); });
  Wait(1.0);
  // One refusal for each of the six calls, counted on client 0 against client 1's actor number.
  EXPECT_EQ(In(0, [&] { return room.client(0).refusedCalls().from(stranger); }), before + 6);
  EXPECT_EQ(MobHp(0, mob), 500);
  EXPECT_EQ(All<player::SummonCreatureController>(0).size(), 1u);
  EXPECT_TRUE(ActiveNamed(0, "GolemLeaveFx").empty());
  EXPECT_TRUE(ActiveNamed(0, "PetBlinkFx").empty());
}

TEST_F(Summons, ACallNamingAnUnknownViewIsLoggedAndSkipped) {
  // The hero needs the three skills first, as the calls below are addressed to their methods.
  Slot("SummonGolem");
  Slot("CallWolf");
  Slot("ArcaneCopy");
  constexpr std::int32_t kNoView = 99999;
  testing_support::LogLines log;
  In(0, [&] {
    auto* view = Hero(0).GetComponent<realtime::NetworkView>();
    view->RPC<&skills::SummonSkill::InitCreature>(realtime::RpcTarget::All, kNoView, heroId, 5.0f);
    view->RPC<&skills::PetControllSkill::InitPetRPC>(realtime::RpcTarget::All, heroId, kNoView, std::int32_t{10});
    view->RPC<&skills::ArcaneCopySkill::SetArcaneCopyRPC>(realtime::RpcTarget::All, kNoView, std::int32_t{10}, heroId);
  });
  Wait(0.5);
  int named = 0;
  for (const std::string& line : log.lines()) named += line.find("names view 99999") != std::string::npos ? 1 : 0;
  // Each call on each of the two clients.
  EXPECT_EQ(named, 6);
  // An unknown view must not make a creature or decoy appear either.
  for (int client = 0; client < 2; ++client) {
    EXPECT_TRUE(All<player::SummonCreatureController>(client).empty());
    EXPECT_TRUE(All<skills::ArcaneCopyController>(client).empty());
  }
}

}  // namespace
}  // namespace player_tests
