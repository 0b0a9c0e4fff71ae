/*
 * Registers the templates for the ice wall, the void rift and the smoke flask, each as a builder
 * that fills a bare game object. The three areas share AddAreaVolume for layer, rigidbody and
 * effect settings, then add their own trigger collider, look and lifetime or controller. Templates
 * refer to one another by name: the wall carries the names of its two bursts and the flask that of
 * its pool, so these constants must match the registered names.
 */
#include "src/scenes/AreaEffectTemplates.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshShape.h"
#include "src/effects/buffs/BuffAssets.h"
#include "src/mobskills/IceWallController.h"
#include "src/skills/attackobjects/AreaEffectController.h"
#include "src/skills/attackobjects/DestroyAfterTime.h"
#include "src/skills/attackobjects/ThrowAreaProjectile.h"

namespace scenes {

namespace {
using Shape = engine::MeshShape::Shape;

constexpr const char* kIceWall = "IceWall";
constexpr const char* kIceWallAppearFx = "IceWallAppearFx";
constexpr const char* kIceWallHideFx = "IceWallHideFx";
constexpr const char* kIceWallBuff = "IceWallChill";
const engine::Vector3 kIceWallSize(4.0f, 2.5f, 0.8f);
// Mobs within a step of either face are chilled.
const engine::Vector3 kIceWallAuraSize(5.0f, 2.5f, 3.0f);
constexpr engine::Color kIceColor{0.6f, 0.85f, 1.0f, 0.8f};

constexpr const char* kVoidRiftZone = "VoidRiftZone";
constexpr const char* kVoidRiftBuff = "VoidWeakness";
constexpr float kVoidRiftRadius = 3.5f;
constexpr float kVoidRiftSeconds = 6.0f;
constexpr engine::Color kVoidColor{0.35f, 0.1f, 0.55f, 0.45f};

constexpr const char* kSmokeFlask = "SmokeFlask";
constexpr const char* kSmokeFlaskPool = "SmokeFlaskPool";
constexpr float kSmokeFlaskSpeed = 14.0f;
constexpr float kSmokePoolRadius = 3.0f;
constexpr float kSmokePoolSeconds = 5.0f;
constexpr engine::Color kFlaskColor{0.8f, 0.8f, 0.75f};
constexpr engine::Color kSmokeColor{0.7f, 0.7f, 0.72f, 0.5f};

constexpr float kAreaDiscThickness = 0.05f;

// The first registration of a name wins; a later one is dropped, so registering again neither
// replaces a builder nor adds a second.
void RegisterArea(const std::string& name, engine::Template::Builder build) {
  auto& templates = engine::TemplateRegistry::Get();
  if (!templates.Find(name)) templates.Register(name, std::move(build));
}

// Called from inside the builders, so the buff is looked up when an area is built, not when its
// template is registered. A missing buff is logged and comes back as nullptr, and the area is
// still built.
const effects::BuffBase* AreaBuff(const char* name) {
  const effects::BuffBase* buff = effects::BuffAssets::Get().Find(name);
  if (!buff) engine::Log::Error(std::string("area buff not found: ") + name);
  return buff;
}

// The area's trigger on the triggers' layer; kinematic, so that it meets standing mobs too.
void AddAreaVolume(engine::GameObject& go, skills::AreaEffectController::Settings settings) {
  // The layer belongs to the whole object, which is why solid or visible parts go on children with
  // layers of their own. The caller still has to add the trigger collider that gives the area its
  // shape.
  go.set_layer(engine::PhysicsLayers::Triggers);
  go.AddComponent<engine::Rigidbody>().set_isKinematic(true);
  go.AddComponent<skills::AreaEffectController>().Set(std::move(settings));
}

// Takes the radius of the area's trigger and doubles it for the mesh: 3.5 gives a disc 7 across,
// so the look matches the reach at floor level.
void AddFloorDisc(engine::GameObject& go, float radius, engine::Color color) {
  engine::GameObject& look = engine::GameObject::Create("Look", &go.transform());
  look.set_layer(engine::PhysicsLayers::Fx);
  look.AddComponent<engine::MeshShape>().Set(Shape::Cylinder, engine::Vector3(2 * radius, kAreaDiscThickness, 2 * radius), color,
                                              engine::Vector3(0, kAreaDiscThickness, 0));
}

void RegisterBurstFx(const char* name, engine::Color color, float size) {
  // Colour and size are captured by value because the builder is kept in the registry after this
  // call has returned.
  RegisterArea(name, [color, size](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    go.transform().set_localScale(engine::Vector3(size));
    auto& particles = go.AddComponent<engine::ParticleSystem>();
    particles.set_startColor(color);
    particles.set_loop(false);
    // One short burst: 0.4 seconds at 120 a second makes about 48 particles, and the last of them
    // fade about 1.4 seconds after the start.
    particles.set_duration(0.4f);
    particles.set_startLifetime(1.0f);
    particles.set_emissionRate(120);
  });
}

std::shared_ptr<const engine::AnimatorController> IceWallAnimator() {
  const auto& controller = engine::DataAssets::Load<engine::AnimatorController>("skills/IceWallAnimator.json");
  // The deleter does nothing because the asset store keeps ownership; an ordinary shared_ptr would
  // delete an object it does not own.
  return std::shared_ptr<const engine::AnimatorController>(&controller, [](const engine::AnimatorController*) {});
}

void RegisterIceWall() {
  RegisterBurstFx(kIceWallAppearFx, kIceColor, 2.0f);
  RegisterBurstFx(kIceWallHideFx, engine::Color{0.85f, 0.95f, 1.0f, 0.8f}, 2.0f);
  // The root carries the chilling trigger and the Body child the solid ice, since the two need
  // different sizes and layers.
  RegisterArea(kIceWall, [](engine::GameObject& go) {
    skills::AreaEffectController::Settings aura;
    aura.affectBuff = AreaBuff(kIceWallBuff);
    aura.affectLayers = {engine::PhysicsLayers::Mob};
    AddAreaVolume(go, std::move(aura));
    auto& volume = go.AddComponent<engine::BoxCollider>();
    volume.set_size(kIceWallAuraSize);
    // Raising the centre by half the height, 1.25, stands the box on the object's origin, from 0
    // to 2.5, instead of sinking half of it below.
    volume.set_center(engine::Vector3(0, kIceWallAuraSize.y / 2, 0));
    volume.set_isTrigger(true);
    // The solid ice stops heroes, mobs and shots alike.
    engine::GameObject& body = engine::GameObject::Create("Body", &go.transform());
    body.set_layer(engine::PhysicsLayers::Walls);
    auto& solid = body.AddComponent<engine::BoxCollider>();
    solid.set_size(kIceWallSize);
    solid.set_center(engine::Vector3(0, kIceWallSize.y / 2, 0));
    body.AddComponent<engine::MeshShape>().Set(Shape::Box, kIceWallSize, kIceColor, engine::Vector3(0, kIceWallSize.y / 2, 0));
    // Only the animator is inside the try, so an unreadable file costs the wall its animation and
    // not its aura, its ice or its controller.
    try {
      go.AddComponent<engine::Animator>().set_runtimeAnimatorController(IceWallAnimator());
    } catch (const engine::DataError& error) {
      engine::Log::Error(std::string("Ice wall animator not read, the wall melts without it: ") + error.what());
    }
    // Comes last because it needs the solid collider. The pointer is not an owning one: the
    // collider belongs to the Body child of this same object.
    go.AddComponent<mobskills::IceWallController>().SetLook({kIceWallAppearFx, kIceWallHideFx, "iceWallHide"}, &solid);
  });
}

void RegisterVoidRift() {
  RegisterArea(kVoidRiftZone, [](engine::GameObject& go) {
    skills::AreaEffectController::Settings rift;
    rift.affectBuff = AreaBuff(kVoidRiftBuff);
    rift.affectLayers = {engine::PhysicsLayers::Mob};
    AddAreaVolume(go, std::move(rift));
    auto& volume = go.AddComponent<engine::SphereCollider>();
    // The sphere is centred on the object's origin, so it is widest there and narrows with height.
    volume.set_radius(kVoidRiftRadius);
    volume.set_isTrigger(true);
    AddFloorDisc(go, kVoidRiftRadius, kVoidColor);
    go.AddComponent<skills::DestroyAfterTime>().SetDestroyTime(kVoidRiftSeconds);
  });
}

void RegisterSmokeFlask() {
  // Heroes in the smoke are not seen by the mobs.
  RegisterArea(kSmokeFlaskPool, [](engine::GameObject& go) {
    skills::AreaEffectController::Settings smoke;
    // The smoke hands out a perk where the other two areas set a buff, and it is aimed at the
    // player layer instead of the mobs'.
    smoke.affectPerk = true;
    smoke.affectPerkType = player::PerkType::invisible;
    smoke.affectLayers = {engine::PhysicsLayers::Player};
    AddAreaVolume(go, std::move(smoke));
    auto& volume = go.AddComponent<engine::SphereCollider>();
    volume.set_radius(kSmokePoolRadius);
    volume.set_isTrigger(true);
    AddFloorDisc(go, kSmokePoolRadius, kSmokeColor);
    go.AddComponent<skills::DestroyAfterTime>().SetDestroyTime(kSmokePoolSeconds);
  });
  // The flask only flies and names the pool to leave behind; the smoke's effect, radius and
  // lifetime all belong to the pool template above.
  RegisterArea(kSmokeFlask, [](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    go.AddComponent<engine::MeshShape>().Set(Shape::Sphere, engine::Vector3(0.4f), kFlaskColor);
    // The trail has an object of its own under the flask, and its particle system is also handed
    // to the projectile below.
    engine::GameObject& trail = engine::GameObject::Create("Trail", &go.transform());
    auto& smoke = trail.AddComponent<engine::ParticleSystem>();
    smoke.set_startColor(kSmokeColor);
    smoke.set_startLifetime(0.5f);
    skills::ThrowAreaProjectile::Look look;
    look.speed = kSmokeFlaskSpeed;
    look.spawnAreaTemplate = kSmokeFlaskPool;
    // Up and back down to the line: the flask lands where the line ends.
    look.yCurve = engine::AnimationCurve({{0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -4.0f, -4.0f}});
    look.yCurveIntencity = 1.5f;
    look.shootSoundName = "flaskThrow";
    look.hitSoundName = "flaskBreak";
    // The look is moved from here, so all its fields must be set before this line.
    go.AddComponent<skills::ThrowAreaProjectile>().SetLook(std::move(look), {&smoke});
  });
}
}  // namespace

// Calling this again changes nothing as long as the names are still registered.
void RegisterAreaEffectTemplates() {
  RegisterIceWall();
  RegisterVoidRift();
  RegisterSmokeFlask();
}

}  // namespace scenes
