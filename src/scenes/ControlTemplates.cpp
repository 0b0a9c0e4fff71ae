/*
 * Registers the objects bosses use to hinder heroes, each as a builder that sets the Fx layer,
 * adds its shape if it has one, and then the components that act. A small local helper stands
 * between the builders and the registry and keeps the first registration of a name. Three of the
 * four objects carry a timer that ends them, while the stun is given a trigger instead.
 */
#include "src/scenes/ControlTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshShape.h"
#include "src/dungeon/Trigger.h"
#include "src/skills/attackobjects/BlackHoleController.h"
#include "src/skills/attackobjects/DestroyAfterTime.h"
#include "src/skills/attackobjects/FloorDestroyer.h"
#include "src/skills/attackobjects/PlayerStunController.h"

namespace scenes {

namespace {
// A boss's hole that draws every hero towards it for its lifetime.
constexpr const char* kBlackHole = "BlackHole";
constexpr float kBlackHolePull = 2.5f;  // units per second
constexpr float kBlackHoleSeconds = 4.0f;
constexpr engine::Color kBlackHoleColor{0.12f, 0.02f, 0.2f, 0.85f};
constexpr engine::Color kBlackHoleRimColor{0.55f, 0.25f, 0.9f, 0.4f};

// A cage of light round a held combatant.
constexpr const char* kPlayerStun = "PlayerStun";
constexpr engine::Color kStunColor{1.0f, 0.9f, 0.35f, 0.35f};

// Breaks the floor piece under the spot a boss leaves it on, probing for a while.
constexpr const char* kFloorDestroyer = "FloorDestroyer";
constexpr float kFloorDestroyerSeconds = 3.0f;

// The dark wave a boss sends out as it fears every hero.
constexpr const char* kFearCastFx = "AnanshiFearCastFx";
constexpr float kFearCastFxSeconds = 1.2f;
constexpr engine::Color kFearCastColor{0.3f, 0.05f, 0.4f, 0.45f};

// Skips a name that is already taken, so RegisterControlTemplates can run again on the same
// registry. The builder is taken by value and moved on, which spares a copy.
void Register(const std::string& name, engine::Template::Builder build) {
  auto& templates = engine::TemplateRegistry::Get();
  if (templates.Find(name)) return;
  templates.Register(name, std::move(build));
}
}  // namespace

void RegisterControlTemplates() {
  Register(kBlackHole, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, engine::Vector3(1.6f), kBlackHoleColor,
                                             engine::Vector3(0, 1.0f, 0));
    // The root's MeshShape already holds the sphere, so the flat disc gets a child object. It
    // spans 0.03 to 0.07 in height, just above the ground, while the sphere floats from 0.2 to
    // 1.8.
    engine::GameObject& rim = engine::GameObject::Create("Rim", &go.transform());
    rim.set_layer(engine::PhysicsLayers::Fx);
    rim.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder, engine::Vector3(4.0f, 0.04f, 4.0f),
                                              kBlackHoleRimColor, engine::Vector3(0, 0.05f, 0));
    go.AddComponent<skills::DestroyAfterTime>().SetDestroyTime(kBlackHoleSeconds);
    go.AddComponent<skills::BlackHoleController>().SetAttractForceCoef(kBlackHolePull);
  });
  Register(kPlayerStun, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder, engine::Vector3(1.4f, 2.2f, 1.4f), kStunColor,
                                             engine::Vector3(0, 1.1f, 0));
    // Added before the controller, which needs a pointer to it. Both sit on the same object, and
    // no DestroyAfterTime is set, so nothing in this builder limits how long the hold lasts.
    auto& endStun = go.AddComponent<dungeon::Trigger>();
    go.AddComponent<skills::PlayerStunController>().SetEndStunTrigger(&endStun);
  });
  // Purely a visual: a disc 9 units wide, lying just above the ground, and a timer. The fear
  // itself is not applied by anything added here.
  Register(kFearCastFx, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder, engine::Vector3(9.0f, 0.05f, 9.0f), kFearCastColor,
                                             engine::Vector3(0, 0.06f, 0));
    go.AddComponent<skills::DestroyAfterTime>().SetDestroyTime(kFearCastFxSeconds);
  });
  Register(kFloorDestroyer, [](engine::GameObject& go) {
    // Has no shape, so it is not seen; where the object is placed is what matters. The timer
    // bounds how long the probing can go on.
    go.set_layer(engine::PhysicsLayers::Fx);
    go.AddComponent<skills::DestroyAfterTime>().SetDestroyTime(kFloorDestroyerSeconds);
    go.AddComponent<skills::FloorDestroyer>();
  });
}

}  // namespace scenes
