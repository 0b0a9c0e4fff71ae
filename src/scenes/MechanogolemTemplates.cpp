/*
 * Turns one golem skill's values into named object templates in the shared template registry.
 * Nothing is spawned here: the skill's name selects hands or a sphere, and a builder is registered
 * under each object name the skill lists. When a builder runs, it fills an empty object with its
 * layer, network view, shape and controllers. Sizes, speeds, sphere health and the damage of a
 * hand's shots are the constants below, while the remaining tuning comes from the skill.
 */
#include "src/scenes/MechanogolemTemplates.h"

#include <string>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkView.h"
#include "src/mobskills/HandProjectileShootController.h"
#include "src/mobskills/MechanogolemHandController.h"
#include "src/mobskills/RotatingAroundController.h"
#include "src/player/health/NetworkStructure.h"
#include "src/player/health/StructureHealth.h"

namespace scenes {

namespace {
constexpr engine::Color kLaunchedHandColor{0.55f, 0.58f, 0.62f};
constexpr engine::Color kHandThrusterColor{1.0f, 0.55f, 0.15f, 0.9f};
constexpr engine::Color kGolemSphereColor{0.35f, 0.7f, 0.95f};
constexpr float kHandFlySpeed = 20.0f;
constexpr float kHandBackFlySpeed = 12.0f;
constexpr int kHandShotDamage = 40;
constexpr int kGolemSphereHp = 300;
constexpr float kGolemSphereRadius = 0.6f;

// The first registration of a name wins, so repeating a call is harmless, but later skill values
// under the same name are ignored. An empty name registers nothing.
void RegisterGolemObject(const std::string& name, engine::Template::Builder build) {
  auto& templates = engine::TemplateRegistry::Get();
  if (name.empty() || templates.Find(name)) return;
  templates.Register(name, std::move(build));
}

// Each client flies its own copy, so its position is not sent.
void RegisterHand(const std::string& name, bool isRightHand, const mobs::MobSkillValues& skill) {
  // The skill is captured by value because the builder can run after the caller's reference has
  // gone.
  RegisterGolemObject(name, [isRightHand, skill](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    go.AddComponent<realtime::NetworkView>().set_synchronizePosition(false);
    go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, engine::Vector3(0.8f, 0.8f, 1.1f), kLaunchedHandColor);
    // The thruster and the fire point are made before the controllers, which take pointers to
    // them. Both are children of this hand, so each built copy has its own.
    engine::GameObject& thruster = engine::GameObject::Create("Thruster", &go.transform());
    thruster.transform().set_localPosition(engine::Vector3(0, 0, -0.6f));
    auto& particles = thruster.AddComponent<engine::ParticleSystem>();
    particles.set_playOnAwake(false);
    particles.set_startColor(kHandThrusterColor);
    // The box is 1.1 deep, so its rear face is at z = -0.55 and this point sits 0.25 behind it.
    engine::GameObject& firePoint = engine::GameObject::Create("FirePoint", &go.transform());
    firePoint.transform().set_localPosition(engine::Vector3(0, 0, -0.8f));
    // Two damages are in play: each shot deals the constant 40, while the skill's own damage goes
    // to the hand controller below.
    go.AddComponent<mobskills::HandProjectileShootController>().Set(
        {.projectile = skill.projectilePrefab,
         .damage = kHandShotDamage,
         .firstShootDelay = skill.startCastDelay,
         .coolDown = skill.castDelay,
         .projectileCount = skill.count,
         .projectileAngle = skill.spreadAngle,
         .shootSound = "mechanogolemHandShoot"},
        &firePoint);
    go.AddComponent<mobskills::MechanogolemHandController>().Set({.isRightHand = isRightHand,
                                                                  .damage = skill.damage,
                                                                  .flySpeed = kHandFlySpeed,
                                                                  .backFlySpeed = kHandBackFlySpeed,
                                                                  .flySound = "mechanogolemHandFly",
                                                                  .hitSound = "mechanogolemHandHit"},
                                                                 &particles);
  });
}

// Solid until a charge makes it pass-through; the master moves it and the others take its place.
void RegisterSphere(const std::string& name) {
  RegisterGolemObject(name, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Mob);
    go.AddComponent<realtime::NetworkView>();
    go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, engine::Vector3(2 * kGolemSphereRadius), kGolemSphereColor);
    auto& capsule = go.AddComponent<engine::CapsuleCollider>();
    capsule.set_radius(kGolemSphereRadius);
    // Radius 0.6 gives a height of 1.2, equal to the drawn diameter; change the constant and both
    // follow.
    capsule.set_height(2 * kGolemSphereRadius);
    go.AddComponent<player::StructureHealth>().SetMaxHp(kGolemSphereHp);
    go.AddComponent<player::NetworkStructure>();
    go.AddComponent<mobskills::RotatingAroundController>();
  });
}
}  // namespace

void RegisterMechanogolemObjects(const mobs::MobSkillValues& skill) {
  if (skill.skill == "MechanogolemHands") {
    // Position in the list decides the side: the first name is the right hand, the second the
    // left. A single name registers just the right hand, and names past the second are ignored.
    if (skill.projectiles.size() > 0) RegisterHand(skill.projectiles[0], true, skill);
    if (skill.projectiles.size() > 1) RegisterHand(skill.projectiles[1], false, skill);
  } else if (skill.skill == "Spheres") {
    RegisterSphere(skill.prefab);
  }
}

}  // namespace scenes
