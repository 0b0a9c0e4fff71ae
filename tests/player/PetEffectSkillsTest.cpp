/*
 * Checks pet skills in a room of two clients, where client 0 is the master: healing after a fight,
 * effects on the druid's cast, invisibility and shooting. The fixtures register the same templates
 * on both clients, spawn the objects on one and wait until both hold a view with the same id. A
 * test then publishes an event or casts on a chosen client and compares the two copies, since the
 * owner's copy is the one expected to act and the other to follow.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/effects/pets/PetApplyEffectSkill.h"
#include "src/effects/pets/PetCastProjectileSkill.h"
#include "src/effects/pets/PetController.h"
#include "src/effects/pets/PetHealAfterBattleSkill.h"
#include "src/effects/pets/PetHealth.h"
#include "src/effects/pets/PetInvisibleSkill.h"
#include "src/effects/pets/PetModelController.h"
#include "src/effects/pets/PetModelMaterials.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManagerEvents.h"
#include "src/skills/SkillEvents.h"
#include "src/skills/projectiles/Projectile.h"
#include "src/skills/projectiles/ProjectileTemplate.h"
#include "tests/player/CombatFixture.h"

namespace {

using player_tests::CombatFixture;

constexpr engine::Color kPetLook{0.2f, 0.8f, 0.2f, 1.0f};
// Differs from the pet's normal colour, so reading the mesh colour tells which look is on.
constexpr engine::Color kSeeThrough{0.5f, 0.5f, 1.0f, 0.3f};

// A 1000-point pet with the heal (50 after a fight), apply-effect (100 on the druid's cast) and
// invisible skills, on both clients.
class PetEffectSkills : public CombatFixture {
 protected:
  // The template is registered in both clients' contexts, because a pet instantiated on one client
  // has to be built on the other as well.
  PetEffectSkills() {
    for (int i = 0; i < 2; ++i) {
      engine::ContextScope scope(room.ctx(i));
      engine::TemplateRegistry::Get().Register("EffectPet", [](engine::GameObject& go) {
        go.set_tag("Pet");
        go.AddComponent<player::PlayerAnimator>();
        auto& params = go.AddComponent<player::PlayerParams>();
        params.maxHp.baseValue = 1000;
        // Brings the full value in line with the base value just set.
        params.maxHp.UpdateFullVal();
        go.AddComponent<player::PlayerPerks>();
        go.AddComponent<effects::PetHealth>();
        engine::GameObject& model = engine::GameObject::Create("Model", &go.transform());
        auto& shape = model.AddComponent<engine::MeshShape>();
        shape.Set(engine::MeshShape::Shape::Sphere, engine::Vector3(1), kPetLook, engine::Vector3(0));
        auto& controller = go.AddComponent<effects::PetModelController>();
        controller.set_modelObject(&model);
        controller.set_modelParts({engine::Ref<engine::GameObject>(&model)});
        auto& materials = go.AddComponent<effects::PetModelMaterials>();
        materials.set_modelMeshes({engine::Ref<engine::MeshShape>(&shape)});
        // Comes after the mesh has its colour and is handed over, so the defaults captured are
        // kPetLook, the look expected back when invisibility ends.
        materials.CaptureDefaults();
        go.AddComponent<effects::PetController>();
        core::PetSkillDescription heal;
        heal.kind = "PetHealAfterBattleSkill";
        heal.effect = "HealthPotion";
        go.AddComponent<effects::PetHealAfterBattleSkill>().SetDescription(heal);
        core::PetSkillDescription improve;
        improve.kind = "PetApplyEffectSkill";
        improve.effects = {"HealthPotion2"};
        go.AddComponent<effects::PetApplyEffectSkill>().SetDescription(improve);
        core::PetSkillDescription invisible;
        invisible.kind = "PetInvisibleSkill";
        invisible.invisMaterial = kSeeThrough;
        go.AddComponent<effects::PetInvisibleSkill>().SetDescription(invisible);
      });
    }
  }

  // Spawns a pet owned by the given client and returns its view id, which finds the pet's copy on
  // either client. It returns once both copies exist and the health and model calls have had time
  // to arrive.
  std::int32_t MakePet(int client) {
    const std::int32_t id = In(client, [&] {
      return room.client(client).Instantiate("EffectPet", engine::Vector3(0), engine::Quat::identity())
          ->GetComponent<realtime::NetworkView>()->viewID();
    });
    EXPECT_TRUE(room.RunUntil([&] { return room.client(0).FindView(id) && room.client(1).FindView(id); }));
    In(client, [&] {
      // Half of the 1000 maximum leaves room for either heal to show in full: 550 after a fight,
      // 600 after the druid's cast.
      On<effects::PetHealth>(client, id)->SetHealth(500);
      On<effects::PetModelController>(client, id)->ShowModelForNet(0);  // a pet comes hidden, as the summon shows it
    });
    Wait(0.2);
    return id;
  }

  int HealthOn(int client, std::int32_t pet) { return In(client, [&] { return On<effects::PetHealth>(client, pet)->health(); }); }
};

TEST_F(PetEffectSkills, FightEndHealsThePetOnItsOwnerOnly) {
  struct Case {
    const char* name;
    int owner;
    int publisher;
    bool battleStateEvent;  // else the room's fight end
    int expected;
  };
  // Starting from 500, a heal gives 550 and an ignored event leaves 500. The fight end counts on
  // the master, the battle state change on the client that publishes it, and in both cases the pet
  // must belong to that client.
  const Case cases[] = {
      {"master's pet, master's fight end", 0, 0, false, 550},
      {"master's pet, other's fight end: the other does not hear it", 0, 1, false, 500},
      {"other's pet, battle over on the other", 1, 1, true, 550},
      {"other's pet, fight end on the other: only the master hears it", 1, 1, false, 500},
      {"master's pet, battle over on the other: not its pet", 0, 1, true, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case measures a pet of its own, so heals that reach pets left from earlier cases do
    // not disturb the result.
    const std::int32_t pet = MakePet(c.owner);
    In(c.publisher, [&] {
      // The bus belongs to the current client context, so the event is heard on the publishing
      // client and not on the other.
      auto& bus = core::GlobalEventManager::Get();
      if (c.battleStateEvent) {
        bus.GetEvent<core::ChangeBattleStateOtherPlayersEvent>().Publish(false);
      } else {
        bus.GetEvent<dungeon::FightEndEvent>().Publish(nullptr);
      }
    });
    Wait(0.3);
    EXPECT_EQ(HealthOn(c.owner, pet), c.expected);
    EXPECT_EQ(HealthOn(1 - c.owner, pet), c.expected);
  }
}

TEST_F(PetEffectSkills, DruidCastAppliesTheEffectsOnceFromTheOwner) {
  const std::int32_t pet = MakePet(1);
  // Client 0 holds a copy of the pet but does not own it, so its event must leave the health at
  // 500.
  In(0, [] { core::GlobalEventManager::Get().GetEvent<core::DruidUseImprovePetSkillEvent>().Publish(); });
  Wait(0.3);
  EXPECT_EQ(HealthOn(1, pet), 500);
  In(1, [] { core::GlobalEventManager::Get().GetEvent<core::DruidUseImprovePetSkillEvent>().Publish(); });
  Wait(0.3);
  EXPECT_EQ(HealthOn(1, pet), 600);
  // Both copies at 600 and not 700 shows that the effect ran once and its result was passed on.
  EXPECT_EQ(HealthOn(0, pet), 600);
  // A dead pet is not improved.
  In(1, [&] { On<effects::PetHealth>(1, pet)->Damage(5000, -1, nullptr, engine::Vector3(0), false, false, nullptr); });
  Wait(0.2);
  // 5000 damage is far above the 600 health left. The value is read here, not assumed, and the
  // next cast must leave it unchanged.
  const int dead = HealthOn(1, pet);
  In(1, [] { core::GlobalEventManager::Get().GetEvent<core::DruidUseImprovePetSkillEvent>().Publish(); });
  Wait(0.3);
  EXPECT_EQ(HealthOn(1, pet), dead);
}

TEST_F(PetEffectSkills, InvisibleShowsSeeThroughToTheOwnerAndHidesFromOthers) {
  const std::int32_t pet = MakePet(0);
  auto perk = [&](int client) {
    return In(client, [&] { return On<player::PlayerPerks>(client, pet)->HavePerk(player::PerkType::invisible); });
  };
  auto look = [&](int client) {
    // Looks the model up by the child name given in the template. The lookup has to work on a
    // deactivated model too, since client 1's is hidden when its colour is read.
    return In(client, [&] { return room.client(client).FindView(pet)->transform().Find("Model")->gameObject().GetComponent<engine::MeshShape>()->color(); });
  };
  auto shown = [&](int client) {
    return In(client, [&] { return room.client(client).FindView(pet)->transform().Find("Model")->gameObject().activeSelf(); });
  };
  In(0, [&] { On<effects::PetInvisibleSkill>(0, pet)->Cast(); });
  Wait(0.3);
  EXPECT_TRUE(perk(0));
  EXPECT_TRUE(perk(1));
  EXPECT_EQ(look(0), kSeeThrough);
  EXPECT_TRUE(shown(0));
  EXPECT_FALSE(shown(1));
  // The other client hides the model by deactivating it and leaves its colour alone.
  EXPECT_EQ(look(1), kPetLook);
  int ended = 0;
  In(0, [&] {
    auto* skill = On<effects::PetInvisibleSkill>(0, pet);
    // Subscribed before the stop, so that the end callback is counted.
    skill->SubscribeOnEndCast([&] { ++ended; });
    skill->StopCast();
  });
  Wait(0.3);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(perk(0));
  EXPECT_FALSE(perk(1));
  EXPECT_EQ(look(0), kPetLook);
  EXPECT_TRUE(shown(1));
  // Stopping twice sends nothing more.
  In(0, [&] { On<effects::PetInvisibleSkill>(0, pet)->StopCast(); });
  // The count staying at 1 shows that the second stop did not raise the end callback again.
  EXPECT_EQ(ended, 1);
}

// Client 1's hero (skill power 40) with its shooting pet (half the owner's power per bolt), and a
// master's mob to shoot at.
class PetShots : public CombatFixture {
 protected:
  PetShots() {
    for (int i = 0; i < 2; ++i) {
      engine::ContextScope scope(room.ctx(i));
      auto& reg = engine::TemplateRegistry::Get();
      reg.Register("PetBolt", [](engine::GameObject& go) {
        skills::ProjectileTemplate bolt;
        bolt.name = "PetBolt";
        // The bolt is slow and long-lived on purpose: the mob stands 30 away, so at speed 1 a bolt
        // is still in flight whenever the test counts.
        bolt.velocity = 1;
        bolt.lifetime = 30;
        bolt.radius = 0.2f;
        go.AddComponent<skills::Projectile>().Configure(bolt);
      });
      reg.Register("ShooterPet", [](engine::GameObject& go) {
        go.AddComponent<player::PlayerAnimator>();
        go.AddComponent<player::PlayerParams>();
        go.AddComponent<effects::PetHealth>();
        // With the hero's skill power of 40, a coefficient of 0.5 gives the 20 damage that Bolts
        // expects.
        go.AddComponent<effects::PetController>().SetDamageCoef(0.5f);
        go.AddComponent<effects::PetCastProjectileSkill>().set_projectile("PetBolt");
      });
      reg.Register("ShotMob", [](engine::GameObject& go) {
        go.set_layer(engine::PhysicsLayers::Mob);
        go.AddComponent<engine::BoxCollider>().set_size(engine::Vector3(1, 2, 1));
        go.AddComponent<player::Health>();
      });
    }
    hero = SpawnHero(1, 500);
    In(1, [&] {
      auto& power = On<player::PlayerParams>(1, hero)->skillPower;
      power.baseValue = 40;
      // Needed after the base value changes, so that the full value follows it.
      power.UpdateFullVal();
    });
    pet = MakeOn(1, "ShooterPet", engine::Vector3(0));
    mob = MakeOn(0, "ShotMob", engine::Vector3(0, 0, 30));
    for (int i = 0; i < 2; ++i) {
      // Objects are local to a client, so each copy of the pet gets that client's own copy of the
      // hero as its owner.
      In(i, [&, i] { On<effects::PetController>(i, pet)->SetOwner(&room.client(i).FindView(hero)->gameObject()); });
    }
  }

  // Instantiates a template on one client and returns its view id once both clients can find it,
  // so callers may use the id on either side at once.
  std::int32_t MakeOn(int client, const std::string& name, engine::Vector3 at) {
    const std::int32_t id = In(client, [&] {
      return room.client(client).Instantiate(name, at, engine::Quat::identity())->GetComponent<realtime::NetworkView>()->viewID();
    });
    EXPECT_TRUE(room.RunUntil([&] { return room.client(0).FindView(id) && room.client(1).FindView(id); }));
    return id;
  }

  // Casts from the given client's copy of the pet at the same client's copy of the mob.
  void Shoot(int client) {
    In(client, [&] { On<effects::PetCastProjectileSkill>(client, pet)->CastToTarget(&room.client(client).FindView(mob)->gameObject()); });
  }

  // The running bolts on that client, each checked against what the pet's cast sends.
  int Bolts(int client) {
    return In(client, [&] {
      int count = 0;
      for (skills::Projectile* bolt : engine::FindObjectsOfType<skills::Projectile>()) {
        // Bolts that have stopped are left out, so the count covers those still in flight.
        if (!bolt->isRunning()) continue;
        ++count;
        EXPECT_EQ(bolt->hitDamage(), 20);
        EXPECT_TRUE(bolt->isHoming());
        EXPECT_EQ(bolt->target(), &room.client(client).FindView(mob)->gameObject());
        // The bolt is credited to the hero's view and not to the pet's.
        EXPECT_EQ(bolt->owner(), room.client(client).FindView(hero));
      }
      return count;
    });
  }

  // View ids, shared by both clients; the objects behind them differ and are looked up through
  // FindView on each client.
  std::int32_t hero = 0;
  std::int32_t pet = 0;
  std::int32_t mob = 0;
};

TEST_F(PetShots, TheOwnersPetFiresAHomingBoltOfHalfItsPowerAfterAiming) {
  Shoot(1);
  Wait(0.3);
  EXPECT_EQ(Bolts(0), 0);  // still turning to the mob
  EXPECT_EQ(Bolts(1), 0);
  // The bolt appears between 0.3 and 0.8 after the cast, once the pet has finished turning.
  Wait(0.5);
  EXPECT_EQ(Bolts(0), 1);
  EXPECT_EQ(Bolts(1), 1);
  // Another client's copy of the pet never shoots.
  Shoot(0);
  // As long as the first shot was given in total, so a wrongly fired bolt would be in flight by
  // now. The one still counted is the first.
  Wait(0.8);
  EXPECT_EQ(Bolts(0), 1);
  EXPECT_EQ(Bolts(1), 1);
  // Nor does a pet whose hero is dead.
  In(1, [&] { On<player::PlayerHealth>(1, hero)->Damage(100000, -1, nullptr, engine::Vector3(0), false, false, nullptr); });
  // Lets the hero's death take effect before the next cast.
  Wait(0.2);
  Shoot(1);
  Wait(0.8);
  // Still the first bolt: it keeps flying after its hero's death, and no second one has joined it.
  EXPECT_EQ(Bolts(0), 1);
  EXPECT_EQ(Bolts(1), 1);
}

}  // namespace
