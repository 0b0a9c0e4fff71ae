/*
 * Registers two templates, each as a builder function that puts a bare object together from simple
 * shapes, a network view and a controller. Both builders share one helper that makes a coloured
 * child part on the effects layer. They then hand pointers to those parts to the controllers,
 * which show and move them at run time.
 */
#include "src/scenes/TurretTemplates.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkView.h"
#include "src/mobskills/CannonBallController.h"
#include "src/mobskills/TurretBuildController.h"
#include "src/skills/attackobjects/ThrowingObjectController.h"

namespace scenes {

namespace {
constexpr const char* kTurretBuildingTemplate = "TurretBuilding";
constexpr const char* kCannonBallTemplate = "CannonBall";
constexpr engine::Color kTurretScaffoldColor{0.55f, 0.5f, 0.42f};
constexpr engine::Color kTurretPlatingColor{0.45f, 0.5f, 0.58f};
constexpr engine::Color kTurretBarrelColor{0.25f, 0.27f, 0.3f};
constexpr engine::Color kCannonBallColor{0.12f, 0.12f, 0.14f};
constexpr engine::Color kCannonSmokeColor{0.6f, 0.58f, 0.55f, 0.8f};

// The offset goes to the mesh, not to the transform, so the part's own origin stays at its
// parent's. The returned part lets the caller pass it on to a controller.
engine::GameObject& AddTurretShape(engine::GameObject& parent, const char* name, engine::MeshShape::Shape shape, engine::Vector3 size,
                          engine::Color color, engine::Vector3 offset) {
  engine::GameObject& part = engine::GameObject::Create(name, &parent.transform());
  part.set_layer(engine::PhysicsLayers::Fx);
  part.AddComponent<engine::MeshShape>().Set(shape, size, color, offset);
  return part;
}

// A scaffold on the floor; the plating and then the barrel appear as the build goes on.
void RegisterTurretBuilding() {
  engine::TemplateRegistry::Get().Register(kTurretBuildingTemplate, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    go.AddComponent<realtime::NetworkView>().set_synchronizePosition(false);
    // Box heights are centred on the offset, so 0.3 high at 0.15 stands on the floor with its top
    // at 0.3. The plating, 0.7 high at 0.65, starts exactly there and ends at 1.0. The barrel, 0.9
    // long at z 0.45, runs from the middle out to 0.9 in front.
    AddTurretShape(go, "Scaffold", engine::MeshShape::Shape::Box, engine::Vector3(1.2f, 0.3f, 1.2f), kTurretScaffoldColor, engine::Vector3(0, 0.15f, 0));
    engine::GameObject& plating =
        AddTurretShape(go, "TurretPlating", engine::MeshShape::Shape::Cylinder, engine::Vector3(0.9f, 0.7f, 0.9f), kTurretPlatingColor, engine::Vector3(0, 0.65f, 0));
    engine::GameObject& barrel =
        AddTurretShape(go, "TurretBarrel", engine::MeshShape::Shape::Box, engine::Vector3(0.2f, 0.2f, 0.9f), kTurretBarrelColor, engine::Vector3(0, 0.9f, 0.45f));
    // The scaffold is left out of this list, so it is not among the parts the controller reveals.
    go.AddComponent<mobskills::TurretBuildController>().SetTurretParts({&plating, &barrel});
  });
}

// Lobbed on an arc; hidden until its throw starts, trailing smoke.
void RegisterCannonBall() {
  engine::TemplateRegistry::Get().Register(kCannonBallTemplate, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    // The view does not synchronise position; the flight set up below describes the ball's path.
    go.AddComponent<realtime::NetworkView>().set_synchronizePosition(false);
    engine::GameObject& model = AddTurretShape(go, "CannonBallModel", engine::MeshShape::Shape::Sphere, engine::Vector3(0.5f), kCannonBallColor, engine::Vector3(0));
    // Only the model child is switched off. The root stays active, and with it the components that
    // run the throw.
    model.SetActive(false);
    auto& thrower = go.AddComponent<skills::ThrowingObjectController>();
    skills::ThrowingObjectController::Flight flight;
    flight.useTime = true;
    flight.flightTime = 1.2f;
    // The keys trace the parabola 4t(1 - t): 0 at the start, 1 halfway, 0 at the end. The slopes
    // 4, 0 and -4 are that curve's own, so a quarter of the way along it gives 0.75. Changing a
    // key without its slopes would bend the arc.
    flight.yCurve = engine::AnimationCurve({{0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -4.0f, -4.0f}});
    flight.yCurveIntencity = 3.0f;
    thrower.SetFlight(std::move(flight));
    // The smoke hangs on the root and not on the model, so hiding the model leaves the trail
    // alone.
    engine::GameObject& trail = engine::GameObject::Create("Trail", &go.transform());
    auto& smoke = trail.AddComponent<engine::ParticleSystem>();
    smoke.set_startColor(kCannonSmokeColor);
    thrower.SetParticlesOffAfterHit({&smoke});
    mobskills::CannonBallController::Look look;
    look.damage = 100;
    look.damageRadius = 2;
    look.shootSound = "cannonShot";
    look.exlodeSound = "cannonBallExplode";
    look.alertZone = "BombAlertZone";
    look.explosionFx = "BombBlast";
    // This is the same object that was switched off above, which gives the controller the means to
    // show it.
    look.model = &model;
    go.AddComponent<mobskills::CannonBallController>().Setup(std::move(look));
  });
}
}  // namespace

void RegisterTurretTemplates() {
  // The building's name stands for both templates, as they are registered together. If it is
  // already present the ball is skipped too, so neither should be registered on its own elsewhere.
  if (engine::TemplateRegistry::Get().Find(kTurretBuildingTemplate)) return;
  RegisterTurretBuilding();
  RegisterCannonBall();
}

}  // namespace scenes
