/*
 * Registers floor zones as builder functions that combine a flat drawn shape, a lifetime and a
 * component doing the harm. The burning patch and the trap detect with a sphere trigger as wide as
 * their disc. The lava floor uses two separate detectors, and the strike zone has no collider and
 * passes a radius and layer mask to its effect. Sizes and times are shared constants, so what is
 * drawn and what is hit change together.
 */
#include "src/scenes/ZoneTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshShape.h"
#include "src/dungeon/objects/CollisionDetecter.h"
#include "src/effects/buffs/BuffAssets.h"
#include "src/settings/fx/ParticleController.h"
#include "src/skills/attackobjects/AOEEffect.h"
#include "src/skills/attackobjects/DestroyAfterTime.h"
#include "src/skills/attackobjects/LavaDamage.h"
#include "src/skills/attackobjects/VoidZone.h"
#include "src/skills/attackobjects/VoidZoneController.h"

namespace scenes {

namespace {
constexpr float kFlat = 0.05f;

// A boss's burning patch: heroes in it burn, a new burn only once the last one is over.
constexpr const char* kBurnVoidZone = "BurnVoidZone";
constexpr float kBurnRadius = 2.5f;
constexpr float kBurnSeconds = 8.0f;
constexpr float kBurnParticleSeconds = 1.5f;
constexpr engine::Color kBurnColor{0.95f, 0.35f, 0.1f, 0.4f};

// A trap that drains a share of the hero's health while it stands on it.
constexpr const char* kVoidTrap = "VoidTrap";
constexpr float kTrapRadius = 1.5f;
constexpr float kTrapSeconds = 12.0f;
constexpr engine::Color kTrapColor{0.35f, 0.1f, 0.5f, 0.5f};

// A lava floor around a boss with a safe circle at its heart.
constexpr const char* kLavaFloor = "LavaFloor";
constexpr float kLavaWidth = 12.0f;
constexpr float kSafeRadius = 2.5f;
constexpr float kLavaSeconds = 4.0f;
constexpr engine::Color kLavaColor{1.0f, 0.4f, 0.05f, 0.55f};
constexpr engine::Color kSafeColor{0.35f, 0.3f, 0.25f, 0.8f};

// The nature ultimate's strike: everything of the mobs within its radius once.
constexpr const char* kWrathOfNatureZone = "WrathOfNatureZone";
constexpr const char* kWrathOfNatureEffect = "WrathOfNatureStrike";
constexpr float kWrathRadius = 6.0f;
constexpr float kWrathSeconds = 2.0f;
constexpr engine::Color kWrathColor{0.3f, 0.85f, 0.25f, 0.45f};

void AddDisc(engine::GameObject& go, float radius, engine::Color color, float height = kFlat) {
  go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder, engine::Vector3(2 * radius, height, 2 * radius),
                                           color);
}

engine::SphereCollider& AddSphereTrigger(engine::GameObject& go, float radius) {
  auto& sphere = go.AddComponent<engine::SphereCollider>();
  sphere.set_radius(radius);
  sphere.set_isTrigger(true);
  return sphere;
}

void RegisterBurnVoidZone() {
  engine::TemplateRegistry::Get().Register(kBurnVoidZone, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Triggers);
    AddDisc(go, kBurnRadius, kBurnColor);
    AddSphereTrigger(go, kBurnRadius);
    go.AddComponent<skills::DestroyAfterTime>().SetDestroyTime(kBurnSeconds);
    auto& particles = go.AddComponent<engine::ParticleSystem>();
    particles.set_startColor(kBurnColor);
    particles.set_loop(true);
    particles.set_startLifetime(0.8f);
    particles.set_emissionRate(40);
    auto& controller = go.AddComponent<settings::ParticleController>();
    // The wiring goes in steps: the particle system into its controller, then that controller into
    // the zone. All three sit on the same object, so the pointers stay good as long as the zone
    // does.
    controller.SetParticles(&particles);
    auto& zone = go.AddComponent<skills::VoidZoneController>();
    // The buff is looked up when a zone is built and not at registration, so the buff assets need
    // to be ready only by then.
    zone.SetBuff(effects::BuffAssets::Get().Find("Burn"), true);
    zone.SetParticles(&controller, kBurnParticleSeconds);
  });
}

void RegisterVoidTrap() {
  engine::TemplateRegistry::Get().Register(kVoidTrap, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Triggers);
    AddDisc(go, kTrapRadius, kTrapColor);
    AddSphereTrigger(go, kTrapRadius);
    go.AddComponent<skills::DestroyAfterTime>().SetDestroyTime(kTrapSeconds);
    // Added without settings, so the drained share is the component's own default and is not tuned
    // here.
    go.AddComponent<skills::VoidZone>();
  });
}

void RegisterLavaFloor() {
  engine::TemplateRegistry::Get().Register(kLavaFloor, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Triggers);
    // Lava and safe circle are separate children because each needs its own collider and detector.
    // On one object, their contacts could not be told apart this way.
    engine::GameObject& lava = engine::GameObject::Create("LavaZone", &go.transform());
    lava.set_layer(engine::PhysicsLayers::Triggers);
    lava.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, engine::Vector3(kLavaWidth, kFlat, kLavaWidth),
                                               kLavaColor);
    auto& lavaBox = lava.AddComponent<engine::BoxCollider>();
    // The trigger is 2 high although the lava is drawn only 0.05 thick, so it reaches 1 above its
    // centre and meets a hero's body, not just the floor.
    lavaBox.set_size(engine::Vector3(kLavaWidth, 2, kLavaWidth));
    lavaBox.set_isTrigger(true);
    auto& lavaZone = lava.AddComponent<dungeon::CollisionDetecter>();
    engine::GameObject& safe = engine::GameObject::Create("SafeZone", &go.transform());
    safe.set_layer(engine::PhysicsLayers::Triggers);
    // Both shapes are centred at the same height, so the safe disc is made twice as thick. Its top
    // lies at 0.05 against the lava's 0.025, which keeps it visible and stops the surfaces from
    // flickering into each other.
    AddDisc(safe, kSafeRadius, kSafeColor, 2 * kFlat);
    AddSphereTrigger(safe, kSafeRadius);
    auto& safeZone = safe.AddComponent<dungeon::CollisionDetecter>();
    // The lifetime sits on the root, so lava and safe circle end together.
    go.AddComponent<skills::DestroyAfterTime>().SetDestroyTime(kLavaSeconds);
    // Lava first, safe circle second. Both have the same type, so swapping them would still
    // compile and would turn the zone inside out.
    go.AddComponent<skills::LavaDamage>().SetZones(&lavaZone, &safeZone);
  });
}

void RegisterWrathOfNatureZone() {
  engine::TemplateRegistry::Get().Register(kWrathOfNatureZone, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    AddDisc(go, kWrathRadius, kWrathColor);
    go.AddComponent<skills::DestroyAfterTime>().SetDestroyTime(kWrathSeconds);
    // The mask is a single bit, 1 shifted by the mob layer's number, so layer 3 would give 8.
    // Passing the plain layer number would select other layers. The radius equals the drawn
    // disc's.
    go.AddComponent<skills::AOEEffect>().Set(kWrathOfNatureEffect, 1u << engine::PhysicsLayers::Mob, kWrathRadius);
  });
}
}  // namespace

// The order of the calls is free, as none of these templates looks up another while registering.
void RegisterZoneTemplates() {
  RegisterBurnVoidZone();
  RegisterVoidTrap();
  RegisterLavaFloor();
  RegisterWrathOfNatureZone();
}

}  // namespace scenes
