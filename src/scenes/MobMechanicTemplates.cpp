/*
 * Gives the template registry four builders for mob fight objects: a blocking pillar, a row of
 * stones, a thrown trap and a puff of sand. A builder runs when its object is made, not when it is
 * registered, so the meshes, colliders, controllers and buff lookup in the lambdas belong to that
 * later moment. Each builder puts together the root object first, then children and components,
 * and hands pointers to those parts to the controller that drives them. The parts must therefore
 * exist before the controller is set up.
 */
#include "src/scenes/MobMechanicTemplates.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkView.h"
#include "src/effects/buffs/BuffAssets.h"
#include "src/mobskills/beholder/BeholderObstacle.h"
#include "src/mobskills/cobold/CoboldTrapController.h"
#include "src/mobskills/mummy/MummyTeleportEffect.h"
#include "src/skills/attackobjects/ThrowingObjectController.h"
#include "src/skills/attackobjects/TrenchController.h"

namespace scenes {

namespace {
using Shape = engine::MeshShape::Shape;

constexpr const char* kBeholderObstacle = "BeholderObstacle";
constexpr const char* kBeholderObstacleFx = "MobDeathFx";
constexpr const char* kTrench = "CoboldTrench";
constexpr const char* kTrap = "CoboldTrap";
constexpr const char* kTrapBuff = "CoboldTrapHold";
// Eight stones 1.5 apart put the last one at z = 10.5. A stone is 1.2 deep, so a gap of 0.3 is
// left between neighbours.
constexpr int kTrenchStones = 8;
constexpr float kTrenchSpacing = 1.5f;
constexpr float kBeholderObstacleLife = 4.0f;
constexpr float kTrapRadius = 1.0f;
constexpr engine::Color kObstacleColor{0.45f, 0.35f, 0.55f};
constexpr engine::Color kTrenchStoneColor{0.5f, 0.42f, 0.32f};
constexpr engine::Color kTrapColor{0.55f, 0.55f, 0.6f};
constexpr engine::Color kTrapJawColor{0.75f, 0.2f, 0.15f};
constexpr engine::Color kMummySandColor{0.85f, 0.72f, 0.45f, 0.9f};

// A name that is already in the registry keeps its first builder, so a second registration pass
// changes nothing.
void RegisterObject(const std::string& name, engine::Template::Builder build) {
  auto& templates = engine::TemplateRegistry::Get();
  if (!templates.Find(name)) templates.Register(name, std::move(build));
}

// A pillar that rises out of the floor and blocks the way while it stands.
void RegisterBeholderObstacle() {
  RegisterObject(kBeholderObstacle, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Walls);
    // The view gives the object its network identity, while its position is left out of the
    // synchronized state.
    go.AddComponent<realtime::NetworkView>().set_synchronizePosition(false);
    // The visible pillar is a child, so the controller can be handed the model apart from the root
    // that carries the collider.
    engine::GameObject& model = engine::GameObject::Create("Model", &go.transform());
    model.AddComponent<engine::MeshShape>().Set(Shape::Cylinder, engine::Vector3(1.4f, 2.4f, 1.4f), kObstacleColor,
                                                engine::Vector3(0, 1.2f, 0));
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.set_size(engine::Vector3(1.4f, 2.4f, 1.4f));
    // Half the height of 2.4, so the box stands on the object's origin and covers the same space
    // as the mesh.
    box.set_center(engine::Vector3(0, 1.2f, 0));
    go.AddComponent<mobskills::BeholderObstacle>().Set(kBeholderObstacleFx, &model, kBeholderObstacleLife);
  });
}

// A line of stones ahead of the caster, each with its own obstacle to the mobs' paths.
void RegisterTrench() {
  RegisterObject(kTrench, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    go.AddComponent<realtime::NetworkView>().set_synchronizePosition(false);
    engine::GameObject& stones = engine::GameObject::Create("Stones", &go.transform());
    // Two lists in the same order: entry i of both belongs to stone i. They hold plain pointers to
    // parts that the object itself owns.
    std::vector<engine::GameObject*> row;
    std::vector<engine::NavMeshObstacle*> obstacles;
    for (int i = 0; i < kTrenchStones; ++i) {
      engine::GameObject& stone = engine::GameObject::Create("Stone" + std::to_string(i), &stones.transform());
      // Stones are laid along the local z axis from the origin, at 0, 1.5, 3.0 and so on, so the
      // root's rotation decides where the row points.
      stone.transform().set_localPosition(engine::Vector3(0, 0, kTrenchSpacing * static_cast<float>(i)));
      stone.AddComponent<engine::MeshShape>().Set(Shape::Box, engine::Vector3(1.2f, 1.0f, 1.2f), kTrenchStoneColor,
                                                  engine::Vector3(0, 0.5f, 0));
      auto& obstacle = stone.AddComponent<engine::NavMeshObstacle>();
      obstacle.set_size(engine::Vector3(1.2f, 1.0f, 1.2f));
      obstacle.set_center(engine::Vector3(0, 0.5f, 0));
      row.push_back(&stone);
      obstacles.push_back(&obstacle);
    }
    skills::StoneBarrierController::Shape shape;
    // The masks are bit sets built from layer numbers: one bit for the players, and two joined
    // bits for what stops a stone.
    shape.castMask = 1u << engine::PhysicsLayers::Player;
    shape.stoneStopHitMask = (1u << engine::PhysicsLayers::Default) | (1u << engine::PhysicsLayers::Walls);
    auto& trench = go.AddComponent<skills::TrenchController>();
    trench.SetTemplate(shape, &stones, &go, row, nullptr);
    // The obstacle list is moved away here, so it must not be read after this line.
    trench.SetDig(0.1f, std::move(obstacles));
  });
}

// A pair of jaws thrown in an arc; it opens where it lands.
void RegisterTrap() {
  RegisterObject(kTrap, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Triggers);
    go.AddComponent<realtime::NetworkView>().set_synchronizePosition(false);
    go.AddComponent<engine::MeshShape>().Set(Shape::Cylinder, engine::Vector3(1.2f, 0.15f, 1.2f), kTrapColor, engine::Vector3(0, 0.08f, 0));
    engine::GameObject& jaws = engine::GameObject::Create("Jaws", &go.transform());
    jaws.AddComponent<engine::MeshShape>().Set(Shape::Box, engine::Vector3(1.0f, 0.2f, 0.15f), kTrapJawColor, engine::Vector3(0, 0.2f, 0));
    auto& animator = go.AddComponent<engine::Animator>();
    // A kinematic body, so the heroes walking in are met.
    go.AddComponent<engine::Rigidbody>().set_isKinematic(true);
    auto& sphere = go.AddComponent<engine::SphereCollider>();
    sphere.set_radius(kTrapRadius);
    // As a trigger the sphere reports heroes who enter it without pushing them back.
    sphere.set_isTrigger(true);
    auto& thrower = go.AddComponent<skills::ThrowingObjectController>();
    skills::ThrowingObjectController::Flight flight;
    flight.speed = 8;
    // Each key holds time, value and the two slopes. The height goes 0, 1, 0 with slopes 4, 0, -4,
    // which is the parabola 4t(1 - t): at a quarter of the way it stands at 0.75.
    flight.yCurve = engine::AnimationCurve({{0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -4.0f, -4.0f}});
    flight.yCurveIntencity = 1.5f;
    thrower.SetFlight(std::move(flight));
    // The buff is looked up while a trap is being built, so the buff assets have to be loaded by
    // then, not at registration. A missing buff is logged and the trap is still built, with a null
    // buff.
    const effects::BuffBase* buff = effects::BuffAssets::Get().Find(kTrapBuff);
    if (!buff) engine::Log::Error(std::string("CoboldTrap: no buff \"") + kTrapBuff + "\"; the trap holds no one");
    go.AddComponent<mobskills::CoboldTrapController>().Setup(buff, &animator);
  });
}

// The mummy's puff of sand where it vanishes and where it comes back; pooled, local to each client.
void RegisterMummyTeleportFx() {
  // The name comes from the effect class itself, so the code that spawns the puff and this
  // template cannot drift apart.
  RegisterObject(mobskills::MummyTeleportEffect::kTeleportFx, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    go.transform().set_localScale(engine::Vector3(2.0f));
    auto& particles = go.AddComponent<engine::ParticleSystem>();
    particles.set_startColor(kMummySandColor);
    particles.set_loop(false);
    particles.set_duration(0.5f);
    particles.set_startLifetime(1.2f);
    // At 140 grains a second for half a second a puff has about 70 grains, and the last fade about
    // 1.7 seconds after the start.
    particles.set_emissionRate(140);
  });
}
}  // namespace

// The four calls do not depend on each other, so their order is free.
void RegisterMobMechanicTemplates() {
  RegisterBeholderObstacle();
  RegisterTrench();
  RegisterTrap();
  RegisterMummyTeleportFx();
}

}  // namespace scenes
