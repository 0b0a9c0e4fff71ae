/*
 * Registers the ray templates under fixed names, each with a builder that puts the object on the
 * effects layer and gives it a visible shape. The rays themselves also get a controller; the power
 * and stun rays pass theirs a Look holding layers, sound and, for the stun ray, the decal and the
 * name of its burst template. The builders capture nothing and read just the constants here, so
 * they can run at any time after registration.
 */
#include "src/scenes/RayTemplates.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/Material.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshShape.h"
#include "src/skills/attackobjects/MultiRayController.h"
#include "src/skills/rays/RayController.h"
#include "src/skills/rays/StunRayController.h"

namespace scenes {

namespace {
constexpr const char* kPowerRay = "PowerRay";
constexpr const char* kPowerRaySound = "powerRayBurn";
constexpr float kPowerRayReach = 12.0f;
// Used for both the drawn line and the controller's ray thickness, so what is seen and what is
// tested change together.
constexpr float kPowerRayWidth = 0.5f;
constexpr engine::Color kPowerRayColor{1.0f, 0.45f, 0.2f, 0.9f};

constexpr const char* kChainCastRay = "ChainCastRay";
constexpr engine::Color kChainRayColor{0.55f, 0.8f, 1.0f};
const engine::Vector3 kChainRayBeam(0.2f, 0.2f, 1.0f);

constexpr const char* kStunRay = "StunRay";
constexpr const char* kStunRayFx = "StunRayFx";
constexpr const char* kStunRaySound = "stunRayHit";
constexpr float kStunRayRingWidth = 0.15f;
// The decal and the burst are drawn at the shipped ring's size.
constexpr float kStunRayMarkRadius = 3.0f;
constexpr float kStunRayDecalThickness = 0.04f;
constexpr engine::Color kStunRayColor{1.0f, 0.9f, 0.3f, 0.9f};
constexpr engine::Color kStunRayDecalColor{1.0f, 0.9f, 0.3f, 0.3f};

// Keeps the first registration of a name and drops later ones, so RegisterRayTemplates can be
// called again without registering anything twice.
void RegisterRay(const std::string& name, engine::Template::Builder build) {
  auto& templates = engine::TemplateRegistry::Get();
  if (!templates.Find(name)) templates.Register(name, std::move(build));
}
}  // namespace

void RegisterRayTemplates() {
  RegisterRay(kPowerRay, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    auto& line = go.AddComponent<engine::LineRenderer>();
    // The points are in the object's own space, from its origin to 12 units along its z axis, so
    // turning or moving the object carries the beam with it.
    line.set_useWorldSpace(false);
    line.SetPositions({engine::Vector3(0), engine::Vector3(0, 0, kPowerRayReach)});
    line.set_startWidth(kPowerRayWidth);
    line.set_endWidth(kPowerRayWidth);
    line.material().set_color(kPowerRayColor);
    skills::RayController::Look look;
    // These lists take plain layer numbers, unlike the stun ray's mask below.
    look.hitLayers = {engine::PhysicsLayers::Mob, engine::PhysicsLayers::EnemyStructure, engine::PhysicsLayers::EnemyShild};
    look.missingLayers = {engine::PhysicsLayers::Default, engine::PhysicsLayers::Walls};
    look.soundName = kPowerRaySound;
    look.thicknessRay = kPowerRayWidth;
    go.AddComponent<skills::RayController>().SetLook(std::move(look));
  });
  RegisterRay(kChainCastRay, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    // The mesh sits on a child, so the beam can be moved or stretched apart from the root that
    // carries the controller.
    engine::GameObject& beam = engine::GameObject::Create("Beam", &go.transform());
    beam.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, kChainRayBeam, kChainRayColor);
    go.AddComponent<skills::MultiRayController>();
  });
  // A template of its own because the stun ray refers to its burst by name, not by object.
  RegisterRay(kStunRayFx, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, engine::Vector3(kStunRayMarkRadius), kStunRayColor);
  });
  RegisterRay(kStunRay, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    // Gets width and colour but no points here, unlike the power ray's line.
    auto& ring = go.AddComponent<engine::LineRenderer>();
    ring.set_startWidth(kStunRayRingWidth);
    ring.set_endWidth(kStunRayRingWidth);
    ring.material().set_color(kStunRayColor);
    // Drawn 2 * 3 = 6 units across and lifted by its own thickness, so it does not lie level with
    // the ground at the object's origin.
    engine::GameObject& decal = engine::GameObject::Create("Decal", &go.transform());
    decal.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder,
                                                engine::Vector3(2 * kStunRayMarkRadius, kStunRayDecalThickness, 2 * kStunRayMarkRadius),
                                                kStunRayDecalColor, engine::Vector3(0, kStunRayDecalThickness, 0));
    // Hidden from the start; the controller is given the object through its Look.
    decal.SetActive(false);
    skills::StunRayController::Look look;
    look.fxTemplate = kStunRayFx;
    // A bit mask, one bit per layer: layer number 3, say, would contribute 1 << 3 = 8. Adding a
    // layer means or-ing in another shifted bit, not its bare number.
    look.targetLayer = (1u << engine::PhysicsLayers::Mob) | (1u << engine::PhysicsLayers::EnemyStructure);
    look.hitSoundName = kStunRaySound;
    // Points at this instance's own child, so every stun ray has a separate decal that lives in
    // its hierarchy.
    look.decal = &decal;
    go.AddComponent<skills::StunRayController>().SetLook(std::move(look));
  });
}

}  // namespace scenes
