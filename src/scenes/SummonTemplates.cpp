/*
 * Registers a summoned creature, a decoy and a set of particle bursts in the current template
 * registry. The creature and the decoy have builders of their own, which assemble the physics or
 * navigation parts, the box or capsule model and finally the controller. Both are built with their
 * active parts switched off, to be started later. The bursts share one builder and differ only by
 * their row in a table.
 */
#include "src/scenes/SummonTemplates.h"

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshShape.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/hero/SummonCreatureController.h"
#include "src/skills/attackobjects/ArcaneCopyController.h"

namespace scenes {

namespace {
using Shape = engine::MeshShape::Shape;

// The names the shipped spell descriptions and the hero template give.
constexpr const char* kCreature = "SummonedGolem";
constexpr const char* kCreatureTree = "mobs/trees/SummonedGolem.json";
constexpr const char* kCreatureBolt = "GolemBoltProjectile";
constexpr const char* kDecoy = "ArcaneCopyDecoy";
// A share of the summoner's skill power in every strike.
constexpr float kCreatureAddDamageCoef = 0.25f;
constexpr float kCreatureSpeed = 5.0f;
// The body, the eyes and the fire point are all placed from this height, so changing it moves them
// together.
constexpr float kCreatureHeight = 2.2f;
constexpr engine::Color kCreatureColor{0.45f, 0.5f, 0.6f, 1.0f};
constexpr engine::Color kCreatureEyeColor{0.4f, 0.9f, 1.0f, 1.0f};
constexpr float kDecoyHeight = 1.8f;
constexpr engine::Color kDecoyColor{0.55f, 0.45f, 1.0f, 0.7f};

// One row of the table below: the template's name and the settings its particle system gets. Times
// are in seconds.
struct Burst {
  const char* name;
  engine::Color color;
  float duration;
  float lifetime;
};
// To add an effect, add a row; the registration loop picks it up. The third row emits for 30
// seconds, while the others stop within 0.6.
constexpr Burst kBursts[] = {
    {"GolemAppearFx", {0.55f, 0.85f, 1.0f, 0.9f}, 0.6f, 1.5f},
    {"GolemLeaveFx", {0.6f, 0.6f, 0.7f, 0.9f}, 0.6f, 1.5f},
    {"ArcaneCopyAgroFx", {0.7f, 0.5f, 1.0f, 0.5f}, 30.0f, 1.0f},
    {"ArcaneCopyExplosionFx", {0.8f, 0.55f, 1.0f, 1.0f}, 0.3f, 1.0f},
    {"CallPetFx", {0.5f, 0.95f, 0.5f, 0.9f}, 0.4f, 1.2f},
    {"ImprovePetsFx", {0.4f, 1.0f, 0.6f, 0.9f}, 0.5f, 1.5f},
    {"PetBlinkFx", {0.6f, 0.5f, 1.0f, 0.9f}, 0.3f, 0.8f},
};

void AddBurst(engine::GameObject& go, const Burst& burst) {
  go.set_layer(engine::PhysicsLayers::Fx);
  auto& particles = go.AddComponent<engine::ParticleSystem>();
  particles.set_startColor(burst.color);
  // A burst plays once. Its last particles outlive the emission, so the first row can be seen for
  // up to 0.6 + 1.5 = 2.1 seconds.
  particles.set_loop(false);
  particles.set_duration(burst.duration);
  particles.set_startLifetime(burst.lifetime);
}

// Off the heroes' and mobs' layers, like the pets: neither side's shots meet it.
void BuildCreature(engine::GameObject& go) {
  go.set_tag("Pet");
  go.set_layer(engine::PhysicsLayers::IgnoreProjectile);
  go.AddComponent<player::PlayerAnimator>();
  auto& agent = go.AddComponent<engine::NavMeshAgent>();
  agent.set_speed(kCreatureSpeed);
  // The agent and the tree below start disabled, so a new creature neither walks nor takes
  // decisions until both are enabled.
  agent.set_enabled(false);
  auto& tree = go.AddComponent<engine::bt::BehaviourTree>();
  tree.Load(kCreatureTree);
  tree.set_enabled(false);
  engine::GameObject& model = engine::GameObject::Create("Model", &go.transform());
  // Lifted by half the height, 1.1, so the creature's origin is at its feet.
  model.AddComponent<engine::MeshShape>().Set(Shape::Box, engine::Vector3(1.4f, kCreatureHeight, 1.0f), kCreatureColor,
                                              engine::Vector3(0, kCreatureHeight / 2, 0));
  engine::GameObject& eyes = engine::GameObject::Create("Eyes", &model.transform());
  // At 0.8 of the height, y is 1.76. The body is 1.0 deep, so z 0.5 is its front face and half of
  // the eyes' depth stands out of it.
  eyes.AddComponent<engine::MeshShape>().Set(Shape::Box, engine::Vector3(0.9f, 0.2f, 0.2f), kCreatureEyeColor,
                                             engine::Vector3(0, kCreatureHeight * 0.8f, 0.5f));
  engine::GameObject& firePoint = engine::GameObject::Create("FirePoint", &go.transform());
  // At y 1.32 and z 0.7, which is 0.2 ahead of the body's front face, so a bolt starts outside the
  // model.
  firePoint.transform().set_localPosition(engine::Vector3(0, kCreatureHeight * 0.6f, 0.7f));
  go.AddComponent<player::SummonCreatureController>().SetTemplate(kCreatureBolt, &firePoint, kCreatureAddDamageCoef);
}

// Hidden, and its trigger off, until the skill's call runs it.
void BuildDecoy(engine::GameObject& go) {
  go.set_layer(engine::PhysicsLayers::Triggers);
  // A kinematic body is not moved by forces or gravity, so the decoy stays where it is put.
  go.AddComponent<engine::Rigidbody>().set_isKinematic(true);
  auto& trigger = go.AddComponent<engine::SphereCollider>();
  trigger.set_isTrigger(true);
  trigger.set_enabled(false);
  engine::GameObject& model = engine::GameObject::Create("Model", &go.transform());
  // The visible model has a layer of its own, apart from the trigger's on the root.
  model.set_layer(engine::PhysicsLayers::Fx);
  model.AddComponent<engine::MeshShape>().Set(Shape::Capsule, engine::Vector3(0.8f, kDecoyHeight, 0.8f), kDecoyColor,
                                              engine::Vector3(0, kDecoyHeight / 2, 0));
  // Only the child is switched off. The root stays active, so the controller on it can show the
  // model later.
  model.SetActive(false);
  go.AddComponent<skills::ArcaneCopyController>().set_model(&model);
}
}  // namespace

void RegisterSummonTemplates() {
  engine::TemplateRegistry& registry = engine::TemplateRegistry::Get();
  registry.Register(kCreature, BuildCreature);
  registry.Register(kDecoy, BuildDecoy);
  for (const Burst& burst : kBursts) {
    // The row is captured by value, so each builder keeps its own copy. The name inside it points
    // to a string literal, which lives as long as the program.
    registry.Register(burst.name, [burst](engine::GameObject& go) { AddBurst(go, burst); });
  }
}

}  // namespace scenes
