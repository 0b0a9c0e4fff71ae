/*
 * Adds two named templates to the current registry: a web ball that flies in an arc and a portal
 * disc. Each one is a builder lambda that fills the object it is handed, with the mesh on a child
 * and the behaviour on the root. Registration looks a name up first, so calling it again in the
 * same context changes nothing.
 */
#include "src/scenes/SpiderBossTemplates.h"

#include <utility>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkView.h"
#include "src/effects/fx/PortalFxAnimation.h"
#include "src/mobskills/ProjectileSpiderWeb.h"
#include "src/skills/attackobjects/ThrowingObjectController.h"

namespace scenes {

namespace {
constexpr const char* kSpiderWebProjectile = "SpiderWebProjectile";
constexpr const char* kSpiderWebZone = "SpiderWebZone";
constexpr const char* kMobTeleportFx = "MobTeleportFx";
constexpr engine::Color kWebBallColor{0.9f, 0.9f, 0.95f, 0.9f};
constexpr engine::Color kPortalColor{0.55f, 0.3f, 0.95f, 0.7f};

// The first builder under a name stays; a later one is dropped unused.
void RegisterOnce(const char* name, engine::Template::Builder build) {
  auto& templates = engine::TemplateRegistry::Get();
  if (!templates.Find(name)) templates.Register(name, std::move(build));
}
}  // namespace

void RegisterSpiderBossTemplates() {
  // A pale ball of web thrown in an arc; its zone is laid where it lands.
  RegisterOnce(kSpiderWebProjectile, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    // With position sync off, the arc comes from the flight set below and not from positions sent
    // over the network.
    go.AddComponent<realtime::NetworkView>().set_synchronizePosition(false);
    engine::GameObject& model = engine::GameObject::Create("Model", &go.transform());
    model.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, engine::Vector3(0.7f), kWebBallColor);
    auto& thrower = go.AddComponent<skills::ThrowingObjectController>();
    skills::ThrowingObjectController::Flight flight;
    flight.useTime = true;
    flight.flightTime = 1.2f;
    // These keys trace the parabola 4t(1 - t): 0 at the start, 0.75 at a quarter, 1 at the middle
    // and 0 at the end. With a flight time of 1.2 the top comes at 0.6 seconds.
    flight.yCurve = engine::AnimationCurve({{0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -4.0f, -4.0f}});
    flight.yCurveIntencity = 3;
    thrower.SetFlight(std::move(flight));
    // Comes last because it is handed the thrower and the model made above.
    go.AddComponent<mobskills::ProjectileSpiderWeb>().Setup(thrower, kSpiderWebZone, &model);
  });
  // A flat violet disc standing upright, grown and shrunk by its animation.
  RegisterOnce(kMobTeleportFx, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    engine::GameObject& look = engine::GameObject::Create("Look", &go.transform());
    look.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder, engine::Vector3(1, 0.05f, 1), kPortalColor);
    // Tips the cylinder's axis from upright to level. The turn sits on the child, so the root's
    // own rotation stays free for whoever places the portal.
    look.transform().set_localRotation(engine::Quaternion(0.7071068f, 0.7071068f, 0, 0));
    go.AddComponent<effects::PortalFxAnimation>();
  });
}

}  // namespace scenes
