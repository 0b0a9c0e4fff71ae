/*
 * Builds the two-client room that the effect tests run in and puts objects into it. The
 * constructor registers the same templates in the context of each client before the room gathers,
 * so that an object created by name can be built on either side. The spawn helpers create an
 * object on one client, take its view ID as the handle tests pass around, and step the room until
 * the other client has it too. RecordingEffect notes the arguments it was applied with in a shared
 * list that a test reads afterwards.
 */
#include "tests/gameeffects/BuffsFixture.h"

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/Template.h"
#include "engine/effects/ParticleSystem.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/effects/mutations/CurrentMutations.h"
#include "src/effects/fx/FxController.h"
#include "src/effects/orbitals/DamageOnTrigger.h"
#include "src/effects/orbitals/EffectOnTrigger.h"
#include "src/effects/orbitals/OrbitalObject.h"
#include "src/effects/orbitals/OrbitalsController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "src/mobs/MobController.h"
#include "src/items/usable/ItemController.h"
#include "src/mobs/MobExplosionController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/health/Shield.h"
#include "src/player/hero/Experience.h"
#include "src/player/hero/HeroLevels.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/run/LevelProgressSave.h"
#include "src/skills/core/SkillController.h"

namespace effects_tests {

void RecordingEffect::Apply(engine::GameObject& affected, engine::GameObject* affecting, engine::GameObject* owner,
                            const std::any& data) const {
  // Apply is const and can still record, because calls is a shared_ptr: the pointer stays as it is
  // while the vector behind it grows. Copies of the effect therefore share one list. The time
  // comes from the current context, so Apply must run inside a client's scope.
  calls->push_back(Call{engine::Current().time().time, &affected, affecting, owner, data});
}

namespace {
void RegisterMob(const std::string& name, bool boss) {
  // The lambda copies boss, since it runs when an object is built from the template, after this
  // call has returned.
  engine::TemplateRegistry::Get().Register(name, [boss](engine::GameObject& go) {
    // The tests count from this 500: a blast of 50 leaves 450, and a tenth of the maximum is 50.
    go.AddComponent<player::PlayerParams>().maxHp.baseValue = 500;
    go.AddComponent<player::PlayerPerks>();
    go.AddComponent<mobs::MobController>();
    auto& health = go.AddComponent<player::MobHealth>();
    health.SetBoss(boss);
    health.SetHpBarHeight(1);
    go.AddComponent<effects::CurrentBuffs>();
    // The chain and spread tests aim at the mask 1u << PhysicsLayers::Mob, so a mob on another
    // layer would not be among their targets.
    go.set_layer(engine::PhysicsLayers::Mob);
    go.AddComponent<engine::BoxCollider>().set_size(engine::Vector3(0.5f));
  });
}
void AddOrbitals(engine::GameObject& go) {
  // Both orbits are created as children of the object's transform, so they move along with it.
  auto& shields = engine::GameObject::Create("ShieldOrbit", &go.transform()).AddComponent<effects::OrbitalObject>();
  auto& balls = engine::GameObject::Create("BallOrbit", &go.transform()).AddComponent<effects::OrbitalObject>();
  go.AddComponent<effects::OrbitalsController>().SetOrbits(shields, balls);
}

engine::GameObject& OrbitBall(engine::GameObject& go) {
  go.AddComponent<engine::Rigidbody>().set_isKinematic(true);
  auto& trigger = go.AddComponent<engine::SphereCollider>();
  trigger.set_radius(0.3f);
  trigger.set_isTrigger(true);
  // Handing the object back lets the caller chain the component that tells one ball from another.
  return go;
}

void RegisterOrbitals(engine::TemplateRegistry& reg) {
  reg.Register("RotatingFireball", [](engine::GameObject& go) { OrbitBall(go).AddComponent<effects::DamageOnTrigger>(); });
  reg.Register("RotatingFrostball", [](engine::GameObject& go) {
    OrbitBall(go).AddComponent<effects::EffectOnTrigger>().set_orbitObject(effects::OrbitObjectType::frostball);
  });
  reg.Register("RotatingLightningball", [](engine::GameObject& go) {
    OrbitBall(go).AddComponent<effects::EffectOnTrigger>().set_orbitObject(effects::OrbitObjectType::lightningball);
  });
  reg.Register("RotatingShield", [](engine::GameObject&) {});
}
}  // namespace

BuffsFixture::BuffsFixture() : room(2) {
  for (int i = 0; i < 2; ++i) {
    // The scope has to be open before the registry is fetched, so that the templates land in the
    // registry of client i.
    engine::ContextScope scope(room.ctx(i));
    auto& reg = engine::TemplateRegistry::Get();
    RegisterMob("Mob", false);
    RegisterMob("Boss", true);
    reg.Register("Hero", [](engine::GameObject& go) {
      go.set_tag("Player");
      go.AddComponent<player::PlayerParams>();
      go.AddComponent<player::PlayerPerks>();
      go.AddComponent<player::Shield>();
      go.AddComponent<player::PlayerHealth>();
      go.AddComponent<player::PlayerController>();
      go.AddComponent<effects::CurrentBuffs>();
      go.AddComponent<effects::CurrentMutations>();
      go.AddComponent<skills::SkillController>();
      // The levels give Experience its borders, from which a test reads the span of the current
      // level.
      go.AddComponent<player::Experience>().SetLevels(engine::DataAssets::Load<player::HeroLevels>("heroes/HeroLevels.json"));
      AddOrbitals(go);
      go.AddComponent<mobs::MobExplosionController>().Configure("Spark", 0.5f, 4, 0.2f);
      go.AddComponent<items::ItemController>();
    });
    RegisterOrbitals(reg);
    reg.Register("Spark", [](engine::GameObject& go) {
      // A Spark does not emit by itself, so a test that finds one emitting knows that something
      // started it.
      go.AddComponent<engine::ParticleSystem>().set_playOnAwake(false);
      go.AddComponent<effects::FxController>();
    });
    run::LevelProgressSave::Reset();
  }
  // Gathering comes last, when both registries are filled.
  room.Gather("level_0", {}, 2);
}

std::int32_t BuffsFixture::SpawnHero(int client, float hp) {
  // An ID is passed around in place of a pointer, because each client has its own copy of the
  // hero; On and Object turn the ID into the copy of the client asked for.
  const std::int32_t id = In(client, [hp] {
    engine::GameObject* go = run::GameManager::Get().CreatePlayer("Hero", "model", hp, 10, "hero");
    return go->GetComponent<realtime::NetworkView>()->viewID();
  });
  // Both clients must have the hero, alive and at its starting health. Where the view has not
  // arrived yet, On gives null and the room steps on. The cast makes hp comparable with the whole
  // number that health() returns.
  EXPECT_TRUE(room.RunUntil([&] {
    for (int i = 0; i < 2; ++i) {
      const auto* h = On<player::PlayerHealth>(i, id);
      if (!h || h->isDead() || h->health() != static_cast<int>(hp)) return false;
    }
    return true;
  }));
  Wait(1.0);
  return id;
}

std::int32_t BuffsFixture::SpawnSceneObject(const std::string& templateName) {
  const std::int32_t id = In(0, [&] {
    // Each scene object starts at the origin, so tests in which distance matters move it
    // afterwards.
    return room.client(0)
        .InstantiateSceneObject(templateName, engine::Vector3(0), engine::Quaternion(1, 0, 0, 0))
        ->GetComponent<realtime::NetworkView>()
        ->viewID();
  });
  // Only client 1 is waited for, since client 0 has just created the object itself.
  EXPECT_TRUE(room.RunUntil([&] { return room.client(1).FindView(id) != nullptr; }));
  return id;
}

}  // namespace effects_tests
