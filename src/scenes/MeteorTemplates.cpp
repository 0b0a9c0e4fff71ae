/*
 * Registers builders for the meteor objects under fixed names: two kinds of zone, the rock and the
 * ember blast. A builder creates an object's hidden children first, then adds the controller that
 * receives pointers to them. Both zones go through one builder and differ only in the look passed
 * in. The zone and the rock are linked by name alone, through the look's meteor field.
 */
#include "src/scenes/MeteorTemplates.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkView.h"
#include "src/mobai/meteor/MeteorController.h"
#include "src/mobai/meteor/MeteorZoneController.h"
#include "src/settings/fx/ParticleController.h"
#include "src/skills/attackobjects/DestroyAfterTime.h"

namespace scenes {

namespace {
using Shape = engine::MeshShape::Shape;
constexpr engine::Color kZoneColor{0.95f, 0.3f, 0.1f, 0.4f};
constexpr engine::Color kMeteorBlastColor{1.0f, 0.55f, 0.15f, 0.6f};
constexpr engine::Color kRockColor{0.45f, 0.2f, 0.1f};
constexpr engine::Color kTrailColor{1.0f, 0.45f, 0.1f, 0.9f};
constexpr float kMeteorThin = 0.05f;
constexpr float kRockSize = 1.4f;
constexpr float kEmberBlastRadius = 2.0f;
constexpr float kEmberBlastSeconds = 1.5f;

// The marker is one unit wide: the zone scales it to its circle.
void BuildZone(engine::GameObject& go, mobai::MeteorZoneController::Look look) {
  go.set_layer(engine::PhysicsLayers::Fx);
  go.AddComponent<realtime::NetworkView>().set_synchronizePosition(false);
  engine::GameObject& decal = engine::GameObject::Create("ZoneDecal", &go.transform());
  // Just over the floor, so that the floor never hides it.
  decal.AddComponent<engine::MeshShape>().Set(Shape::Cylinder, engine::Vector3(1, kMeteorThin, 1), kZoneColor,
                                              engine::Vector3(0, kMeteorThin, 0));
  // Decal and blast both start inactive and are handed to the controller, so a newly built zone
  // shows neither.
  decal.SetActive(false);
  engine::GameObject& blast = engine::GameObject::Create("ExplodeFx", &go.transform());
  // The size is a diameter, so a dmgRadius of 3 gives a sphere 6 wide. It has to be read before
  // the look is moved away below.
  blast.AddComponent<engine::MeshShape>().Set(Shape::Sphere, engine::Vector3(2 * look.dmgRadius), kMeteorBlastColor);
  blast.SetActive(false);
  // Set here for both zones, overriding whatever the caller's look held.
  look.meteor = kFallingMeteor;
  go.AddComponent<mobai::MeteorZoneController>().SetLook(std::move(look), &decal, &blast);
}

void BuildMeteor(engine::GameObject& go) {
  go.set_layer(engine::PhysicsLayers::Fx);
  engine::GameObject& model = engine::GameObject::Create("Model", &go.transform());
  model.AddComponent<engine::MeshShape>().Set(Shape::Sphere, engine::Vector3(kRockSize), kRockColor);
  model.SetActive(false);
  auto& trail = go.AddComponent<engine::ParticleSystem>();
  trail.set_startColor(kTrailColor);
  trail.set_loop(true);
  // The trail loops once started but does not start by itself; it is reached through the particle
  // controller that MeteorController receives along with the hidden model.
  trail.set_playOnAwake(false);
  trail.set_emissionRate(40);
  auto& particles = go.AddComponent<settings::ParticleController>();
  particles.SetParticles(&trail);
  go.AddComponent<mobai::MeteorController>().SetLooks(&model, &particles);
}

void BuildEmberBlast(engine::GameObject& go) {
  go.set_layer(engine::PhysicsLayers::Fx);
  go.AddComponent<realtime::NetworkView>().set_synchronizePosition(false);
  go.AddComponent<engine::MeshShape>().Set(Shape::Sphere, engine::Vector3(2 * kEmberBlastRadius), kMeteorBlastColor);
  // The blast keeps one size, 4 across, for its 1.5 seconds.
  go.AddComponent<skills::DestroyAfterTime>().SetDestroyTime(kEmberBlastSeconds);
}
}  // namespace

void RegisterMeteorTemplates() {
  engine::TemplateRegistry& templates = engine::TemplateRegistry::Get();
  templates.Register(kMeteorZone, [](engine::GameObject& go) { BuildZone(go, {}); });
  templates.Register(kMeteorZoneEmbers, [](engine::GameObject& go) {
    mobai::MeteorZoneController::Look look;
    // Only the mob differs from the plain zone, whose empty look keeps the default.
    look.mob = kEmberMob;
    BuildZone(go, std::move(look));
  });
  templates.Register(kFallingMeteor, BuildMeteor);
  templates.Register(kEmberBlastFx, BuildEmberBlast);
}

}  // namespace scenes
