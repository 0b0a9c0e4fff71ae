#include "src/scenes/MobRayTemplates.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/Material.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkView.h"
#include "src/mobskills/BlastRayController.h"
#include "src/mobskills/SpiderBotMineController.h"
#include "src/mobskills/SpiderBotRayController.h"
#include "src/skills/attackobjects/ThrowingObjectController.h"

namespace scenes {

namespace {
constexpr const char* kBlastRay = "BlastRay";
constexpr const char* kSpiderBotRay = "SpiderBotRay";
constexpr const char* kSpiderBotMine = "SpiderBotMine";
constexpr const char* kGratingRay = "LaserGratingRay";
constexpr const char* kMineBlast = "BombBlast";
constexpr float kMineRadius = 1.5f;
constexpr engine::Color kBlastAimColor{1.0f, 0.55f, 0.2f, 0.6f};
constexpr engine::Color kBlastColor{1.0f, 0.3f, 0.1f, 1.0f};
constexpr engine::Color kMineColor{0.35f, 0.35f, 0.4f};
constexpr engine::Color kMineLightColor{1.0f, 0.2f, 0.15f};
constexpr engine::Color kGratingColor{1.0f, 0.3f, 0.3f, 0.6f};

void Register(const std::string& name, engine::Template::Builder build) {
  auto& templates = engine::TemplateRegistry::Get();
  if (!templates.Find(name)) templates.Register(name, std::move(build));
}

engine::LineRenderer& AddLine(engine::GameObject& go, engine::Color color) {
  auto& line = go.AddComponent<engine::LineRenderer>();
  line.set_startWidth(0);
  line.set_endWidth(0);
  line.material().set_color(color);
  return line;
}
}  // namespace

void RegisterMobRayTemplates() {
  Register(kBlastRay, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    go.AddComponent<realtime::NetworkView>().set_synchronizePosition(false);
    AddLine(go, kBlastAimColor);
    mobskills::BlastRayController::Look look;
    look.startWidthLineRenderer = 0.08f;
    look.blastWidthLineRenderer = 0.8f;
    look.rayAimSound = "blastRayAim";
    look.lazerShootSound = "blastRayShoot";
    look.rayChargeMaterial = kBlastAimColor;
    look.rayExlodeMaterial = kBlastColor;
    go.AddComponent<mobskills::BlastRayController>().SetLook(std::move(look));
  });
  Register(kSpiderBotRay, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    AddLine(go, kGratingColor);
    go.AddComponent<mobskills::SpiderBotRayController>();
  });
  Register(kGratingRay, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    AddLine(go, kGratingColor);
  });
  // A dark disc with a red light, thrown in an arc and lying where it lands.
  Register(kSpiderBotMine, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Triggers);
    go.AddComponent<realtime::NetworkView>().set_synchronizePosition(false);
    go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder, engine::Vector3(0.8f, 0.2f, 0.8f), kMineColor,
                                             engine::Vector3(0, 0.1f, 0));
    engine::GameObject& light = engine::GameObject::Create("Light", &go.transform());
    light.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, engine::Vector3(0.2f), kMineLightColor,
                                                engine::Vector3(0, 0.25f, 0));
    auto& sphere = go.AddComponent<engine::SphereCollider>();
    sphere.set_radius(kMineRadius);
    sphere.set_isTrigger(true);
    auto& thrower = go.AddComponent<skills::ThrowingObjectController>();
    skills::ThrowingObjectController::Flight flight;
    flight.speed = 8;
    flight.yCurve = engine::AnimationCurve({{0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -4.0f, -4.0f}});
    flight.yCurveIntencity = 1.5f;
    thrower.SetFlight(std::move(flight));
    go.AddComponent<mobskills::SpiderBotMineController>().Setup(thrower, kMineBlast);
  });
}

}  // namespace scenes
