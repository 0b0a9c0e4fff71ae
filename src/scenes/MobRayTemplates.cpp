/*
 * Registers the line-based rays of the mobs and the spider bot's thrown mine with the template
 * registry. The rays share one recipe: an object on the effects layer with a line of zero width,
 * which stays unseen until some code widens it. The blast ray and the spider ray also get a
 * controller of their own, while the other lines are bare and leave width and placing to whoever
 * spawns them. The mine is a different kind of object, with meshes, a trigger sphere and a
 * thrower, and shares just the registering helper.
 */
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
constexpr const char* kMobBlastRay = "BlastRay";
constexpr const char* kSpiderRay = "SpiderBotRay";
constexpr const char* kSpiderMine = "SpiderBotMine";
constexpr const char* kLaserGratingRay = "LaserGratingRay";
constexpr const char* kLaserCrossRay = "LaserCrossRay";
constexpr const char* kDeathRayBeam = "DeathRayBeam";
constexpr const char* kLaserAimBeam = "LaserAimBeam";
constexpr engine::Color kDeathRayColor{0.95f, 0.75f, 0.2f, 0.85f};
// The name of the object handed to the mine's controller as its blast, not a name registered here.
constexpr const char* kSpiderMineBlast = "BombBlast";
// The trigger reaches well past the disc, which is 0.8 across.
constexpr float kSpiderMineRadius = 1.5f;
constexpr engine::Color kLaserAimColor{1.0f, 0.55f, 0.2f, 0.6f};
constexpr engine::Color kLaserBlastColor{1.0f, 0.3f, 0.1f, 1.0f};
constexpr engine::Color kSpiderMineColor{0.35f, 0.35f, 0.4f};
constexpr engine::Color kSpiderMineLightColor{1.0f, 0.2f, 0.15f};
constexpr engine::Color kLaserLineColor{1.0f, 0.3f, 0.3f, 0.6f};

// Skips a name that is already taken, so the first builder stays and repeated calls are harmless.
void RegisterLaser(const std::string& name, engine::Template::Builder build) {
  auto& templates = engine::TemplateRegistry::Get();
  if (!templates.Find(name)) templates.Register(name, std::move(build));
}

// Both widths start at zero, so a freshly spawned ray does not flash at full size before it is
// aimed. The returned reference belongs to the object; the callers here do not need it.
engine::LineRenderer& AddLaserLine(engine::GameObject& go, engine::Color color) {
  auto& line = go.AddComponent<engine::LineRenderer>();
  line.set_startWidth(0);
  line.set_endWidth(0);
  line.material().set_color(color);
  return line;
}
}  // namespace

void RegisterMobRayTemplates() {
  RegisterLaser(kMobBlastRay, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    go.AddComponent<realtime::NetworkView>().set_synchronizePosition(false);
    // The line starts in the same colour as the charge phase set below, so the two should be
    // changed together.
    AddLaserLine(go, kLaserAimColor);
    mobskills::BlastRayController::Look look;
    look.startWidthLineRenderer = 0.08f;
    // Ten times the aiming width of 0.08, which sets the shot apart from the warning line.
    look.blastWidthLineRenderer = 0.8f;
    look.rayAimSound = "blastRayAim";
    look.lazerShootSound = "blastRayShoot";
    look.rayChargeMaterial = kLaserAimColor;
    look.rayExlodeMaterial = kLaserBlastColor;
    go.AddComponent<mobskills::BlastRayController>().SetLook(std::move(look));
  });
  RegisterLaser(kSpiderRay, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    AddLaserLine(go, kLaserLineColor);
    go.AddComponent<mobskills::SpiderBotRayController>();
  });
  // No controller and no network view: the object is just a line in the effects layer. The cross
  // ray below has the same build under another name, so the two can be changed apart.
  RegisterLaser(kLaserGratingRay, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    AddLaserLine(go, kLaserLineColor);
  });
  RegisterLaser(kLaserCrossRay, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    AddLaserLine(go, kLaserLineColor);
  });
  // A bat's lasting sand-gold beam, and the thin line that marks a boss's target.
  RegisterLaser(kDeathRayBeam, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    AddLaserLine(go, kDeathRayColor);
  });
  RegisterLaser(kLaserAimBeam, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    AddLaserLine(go, kLaserAimColor);
  });
  // A dark disc with a red light, thrown in an arc and lying where it lands.
  RegisterLaser(kSpiderMine, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Triggers);
    go.AddComponent<realtime::NetworkView>().set_synchronizePosition(false);
    go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder, engine::Vector3(0.8f, 0.2f, 0.8f), kSpiderMineColor,
                                             engine::Vector3(0, 0.1f, 0));
    // The lamp is a ball 0.2 across centred at 0.25, so it reaches from 0.15 to 0.35 and sits
    // slightly sunk into the disc, whose top is at 0.2.
    engine::GameObject& light = engine::GameObject::Create("Light", &go.transform());
    light.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, engine::Vector3(0.2f), kSpiderMineLightColor,
                                                engine::Vector3(0, 0.25f, 0));
    auto& sphere = go.AddComponent<engine::SphereCollider>();
    sphere.set_radius(kSpiderMineRadius);
    // A trigger detects those who come near but does not block their way.
    sphere.set_isTrigger(true);
    auto& thrower = go.AddComponent<skills::ThrowingObjectController>();
    skills::ThrowingObjectController::Flight flight;
    flight.speed = 8;
    // Time, value and two slopes in each key: up from 0 to 1 at half the flight and back to 0,
    // symmetric, so the mine ends at curve height 0.
    flight.yCurve = engine::AnimationCurve({{0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -4.0f, -4.0f}});
    flight.yCurveIntencity = 1.5f;
    thrower.SetFlight(std::move(flight));
    // The controller works with the thrower made above, so the thrower has to be added and given
    // its flight first.
    go.AddComponent<mobskills::SpiderBotMineController>().Setup(thrower, kSpiderMineBlast);
  });
}

}  // namespace scenes
