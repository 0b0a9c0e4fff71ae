/*
 * Registers by name the objects that hero spells put into the world. The beacon and the illusion
 * have builders of their own, while marks and flashes come from two shared recipes that differ
 * only in shape, size and colour. Everything passes through one helper that leaves an already
 * registered name alone, so the registration can be repeated within a context. Spells reach these
 * objects by the name strings, which makes those strings part of the contract.
 */
#include "src/scenes/HeroSkillTemplates.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshShape.h"
#include "src/effects/pets/PetHealth.h"
#include "src/effects/pets/PetLifeTime.h"
#include "src/effects/pets/PetModelController.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/skills/attackobjects/DestroyAfterTime.h"
#include "src/skills/attackobjects/TeleportBeam.h"

namespace scenes {

namespace {
using Shape = engine::MeshShape::Shape;
constexpr engine::Color kBeaconColor{0.55f, 0.35f, 1.0f, 0.85f};
constexpr engine::Color kBeaconFxColor{0.75f, 0.5f, 1.0f, 0.5f};
constexpr engine::Color kChargeColor{1.0f, 0.75f, 0.35f, 0.5f};
constexpr engine::Color kShadowColor{0.35f, 0.3f, 0.6f, 0.5f};
constexpr engine::Color kStoneColor{0.6f, 0.6f, 0.55f, 0.7f};
constexpr engine::Color kJumpColor{0.85f, 0.8f, 0.6f, 0.6f};
constexpr engine::Color kIllusionColor{0.55f, 0.6f, 1.0f, 0.7f};
constexpr engine::Color kImproveColor{1.0f, 0.85f, 0.35f, 0.5f};
constexpr float kBeaconRadius = 1.0f;
constexpr float kMarkSeconds = 1.5f;
constexpr float kIllusionLifeTime = 8.0f;
// Sets both the drawn capsule's height and its lift of half that height, so the copy keeps its
// feet on the ground when this changes.
constexpr float kIllusionHeight = 2.0f;

// The first registration of a name wins. On a second call Find succeeds, the new builder is
// dropped and the existing template stays as it was.
void RegisterOnce(const std::string& name, engine::Template::Builder build) {
  auto& templates = engine::TemplateRegistry::Get();
  if (!templates.Find(name)) templates.Register(name, std::move(build));
}

// A pooled flash: a shape of the spell's colour with a puff of particles.
void RegisterFlash(const char* name, Shape shape, engine::Vector3 size, engine::Color color) {
  // The shape, size and colour are captured by value because the builder is kept by the registry
  // and can run after this call's arguments are gone.
  RegisterOnce(name, [shape, size, color](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    go.AddComponent<engine::MeshShape>().Set(shape, size, color, engine::Vector3(0, size.y * 0.5f, 0));
    auto& particles = go.AddComponent<engine::ParticleSystem>();
    particles.set_startColor(color);
    // One burst without a loop: emission stops after 0.4 seconds and a particle lives for 1, so
    // the last ones fade about 1.4 seconds after the start.
    particles.set_loop(false);
    particles.set_duration(0.4f);
    particles.set_startLifetime(1.0f);
  });
}

// A networked mark on the floor that its owner takes down after a while.
void RegisterMark(const char* name, engine::Color color) {
  RegisterOnce(name, [color](engine::GameObject& go) {
    go.set_layer(engine::PhysicsLayers::Fx);
    // A disc 0.05 thick centred at 0.05 spans 0.025 to 0.075, which keeps its underside just clear
    // of the floor so the two surfaces don't flicker into each other.
    go.AddComponent<engine::MeshShape>().Set(Shape::Cylinder, engine::Vector3(2.0f, 0.05f, 2.0f), color, engine::Vector3(0, 0.05f, 0));
    go.AddComponent<skills::DestroyAfterTime>().SetDestroyTime(kMarkSeconds);
  });
}

void BuildBeacon(engine::GameObject& go) {
  go.set_layer(engine::PhysicsLayers::Triggers);
  auto& volume = go.AddComponent<engine::SphereCollider>();
  // The trigger reaches further than the drawn disc, which is 1.4 wide: contact begins up to 0.3
  // outside its visible edge.
  volume.set_radius(kBeaconRadius);
  volume.set_isTrigger(true);
  // Kinematic, so gravity and collisions don't move the beacon, while it still has a body for
  // trigger contacts.
  go.AddComponent<engine::Rigidbody>().set_isKinematic(true);
  engine::GameObject& look = engine::GameObject::Create("Look", &go.transform());
  look.set_layer(engine::PhysicsLayers::Fx);
  look.AddComponent<engine::MeshShape>().Set(Shape::Cylinder, engine::Vector3(1.4f, 0.1f, 1.4f), kBeaconColor, engine::Vector3(0, 0.05f, 0));
  go.AddComponent<skills::TeleportBeam>();
}

// A standing copy of the hero that mobs may target; the spell sets its hit points and damage.
void BuildIllusion(engine::GameObject& go) {
  go.set_tag("Illusion");
  // The illusion shares the player's layer, so layer tests treat it like a hero; the tag is what
  // tells the two apart.
  go.set_layer(engine::PhysicsLayers::Player);
  go.AddComponent<player::PlayerAnimator>();
  go.AddComponent<player::PlayerParams>();
  go.AddComponent<player::PlayerPerks>();
  // The centre at height 1 is half of kIllusionHeight, written out as a number, so it has to be
  // changed along with that constant to keep the collider on the drawn capsule.
  go.AddComponent<engine::CapsuleCollider>().set_center(engine::Vector3(0, 1, 0));
  go.AddComponent<engine::Rigidbody>().set_isKinematic(true);
  auto& health = go.AddComponent<effects::PetHealth>();
  health.set_isShowHpBar(true);
  engine::GameObject& model = engine::GameObject::Create("Model", &go.transform());
  model.AddComponent<engine::MeshShape>().Set(Shape::Capsule, engine::Vector3(0.9f, kIllusionHeight, 0.9f), kIllusionColor,
                                             engine::Vector3(0, kIllusionHeight * 0.5f, 0));
  auto& modelController = go.AddComponent<effects::PetModelController>();
  modelController.set_modelObject(&model);
  // The model is a single shape, so the same object serves as the whole model and as its only
  // part.
  modelController.set_modelParts({engine::Ref<engine::GameObject>(&model)});
  go.AddComponent<effects::PetLifeTime>().SetLifeTime(kIllusionLifeTime);
}
}  // namespace

void RegisterHeroSkillTemplates() {
  RegisterOnce("TeleportBeacon", BuildBeacon);
  RegisterOnce("HeroIllusion", BuildIllusion);
  RegisterMark("JumpTakeOff", kJumpColor);
  RegisterMark("JumpLanding", kJumpColor);
  // Sinking and rising look alike but have separate names, so either can be restyled without
  // touching the spells. At 1.6 wide, both columns enclose the beacon's 1.4 disc.
  RegisterFlash("BeaconSinkFx", Shape::Cylinder, engine::Vector3(1.6f, 2, 1.6f), kBeaconFxColor);
  RegisterFlash("BeaconRiseFx", Shape::Cylinder, engine::Vector3(1.6f, 2, 1.6f), kBeaconFxColor);
  RegisterFlash("BeaconPickUpFx", Shape::Sphere, engine::Vector3(1.2f), kBeaconFxColor);
  RegisterFlash("ChargeFx", Shape::Box, engine::Vector3(1.2f, 1.6f, 2.4f), kChargeColor);
  RegisterFlash("ShadowStepFx", Shape::Sphere, engine::Vector3(2.0f), kShadowColor);
  RegisterFlash("ShadowTrailFx", Shape::Cylinder, engine::Vector3(1.2f, 0.05f, 1.2f), kShadowColor);
  RegisterFlash("StoneFormFx", Shape::Cylinder, engine::Vector3(2.0f, 2.2f, 2.0f), kStoneColor);
  RegisterFlash("StoneFormEndFx", Shape::Sphere, engine::Vector3(2.0f), kStoneColor);
  RegisterFlash("SkillImproveFx", Shape::Sphere, engine::Vector3(1.4f), kImproveColor);
}

}  // namespace scenes
