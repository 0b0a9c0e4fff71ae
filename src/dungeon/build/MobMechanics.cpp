/*
 * Gives a mob the one extra component that its mechanic string names. AddMobMechanic picks the
 * branch; the helpers above it build child objects on the Fx layer where the mechanic needs them,
 * then hand those to a component on the mob itself. The components receive pointers to the mob's
 * own body, parts and hit box, so these have to exist before the call.
 */
#include "src/dungeon/build/MobMechanics.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/effects/Material.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshShape.h"
#include "engine/animation/Animator.h"
#include "src/mobai/state/LizzardBossFailCollider.h"
#include "src/mobskills/appear/IceGolemAnimation.h"
#include "src/mobskills/beholder/BeholderInvisController.h"
#include "src/mobskills/cobold/MobVisibleController.h"
#include "src/mobskills/demon/FlameMobEffect.h"
#include "src/mobskills/mummy/MummyTeleportEffect.h"

namespace dungeon {

namespace {
constexpr engine::Color kBeholderTint{0.55f, 0.5f, 0.8f, 0.5f};
// Given without an alpha; the trail disc copies the three channels and sets its own alpha of 0.6.
constexpr engine::Color kFlameColor{1.0f, 0.45f, 0.1f};
constexpr engine::Color kIceShadow{0.05f, 0.08f, 0.15f, 0.45f};
constexpr engine::Color kFailArea{0.85f, 0.1f, 0.1f, 0.35f};
constexpr float kFailAreaRadius = 6.0f;
constexpr const char* kMummyTeleportSound = "mummyTeleport";

// One see-through material for every beholder: they all fade with the same alpha.
std::shared_ptr<engine::Material> BeholderMaterial() {
  // Built on the first call and kept from then on. Later calls return the same pointer, so the
  // tint is set just once, here.
  static const std::shared_ptr<engine::Material> material = [] {
    auto made = std::make_shared<engine::Material>("BeholderInvisible", "Particles/Additive");
    made->SetColor(mobskills::BeholderInvisController::kTintColor, kBeholderTint);
    return made;
  }();
  return material;
}

// The disc and the particles are separate children of the mob, so the disc can be switched off
// while the particle object stays active.
void AddFlameTrail(engine::GameObject& mob, const engine::MeshShape& model) {
  engine::GameObject& trail = engine::GameObject::Create("FlameTrail", &mob.transform());
  trail.set_layer(engine::PhysicsLayers::Fx);
  trail.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder, engine::Vector3(1.4f, 0.04f, 1.4f),
                                              engine::Color{kFlameColor.r, kFlameColor.g, kFlameColor.b, 0.6f});
  engine::GameObject& flames = engine::GameObject::Create("Flames", &mob.transform());
  flames.set_layer(engine::PhysicsLayers::Fx);
  // Lifts the emitter to 0.6 of the model's height: a model 2 units tall gets its flames at y 1.2.
  flames.transform().set_localPosition(engine::Vector3(0, model.size().y * 0.6f, 0));
  auto& particles = flames.AddComponent<engine::ParticleSystem>();
  particles.set_startColor(kFlameColor);
  // The trail begins hidden, and FlameMobEffect gets the pointer with which it can be shown.
  trail.SetActive(false);
  mob.AddComponent<mobskills::FlameMobEffect>().Set(&trail, {&particles});
}

// The body's object comes first, then the parts in their given order. Entries are dereferenced
// unchecked, so parts must hold no null.
std::vector<engine::GameObject*> ModelParts(engine::MeshShape& model, const std::vector<engine::MeshShape*>& parts) {
  std::vector<engine::GameObject*> modelParts{&model.gameObject()};
  for (engine::MeshShape* part : parts) modelParts.push_back(&part->gameObject());
  return modelParts;
}

// Two flat shadows under the golem, one wide and one long, shown while it stands.
engine::GameObject& AddIceShadow(engine::GameObject& mob, const char* name, engine::Vector3 size) {
  engine::GameObject& shadow = engine::GameObject::Create(name, &mob.transform());
  shadow.set_layer(engine::PhysicsLayers::Fx);
  shadow.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder, size, kIceShadow, engine::Vector3(0, 0.02f, 0));
  return shadow;
}

void AddIceGolemAnimation(engine::GameObject& mob, engine::MeshShape& model) {
  const engine::Vector3 size = model.size();
  // Both shadows scale with the model's width alone, not its depth: a width of 2 gives 3.2 by 2.4
  // here and 2.2 by 3.6 for the longer one.
  engine::GameObject& wide = AddIceShadow(mob, "Shadow1", engine::Vector3(size.x * 1.6f, 0.02f, size.x * 1.2f));
  engine::GameObject& longer = AddIceShadow(mob, "Shadow2", engine::Vector3(size.x * 1.1f, 0.02f, size.x * 1.8f));
  // The animator is looked up on the mob at this moment, so it has to be added before the mechanic
  // is.
  mob.AddComponent<mobskills::IceGolemAnimation>().Set({&model.gameObject(), mob.GetComponent<engine::Animator>(), &wide, &longer});
}
// The ring round the boss that marks its fail area, down from its death until it is made again.
void AddFailArea(engine::GameObject& mob) {
  engine::GameObject& area = engine::GameObject::Create("FailArea", &mob.transform());
  area.set_layer(engine::PhysicsLayers::Fx);
  // The cylinder takes full widths, so the radius is doubled: 6 gives a disc 12 across.
  area.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder,
                                             engine::Vector3(kFailAreaRadius * 2, 0.02f, kFailAreaRadius * 2), kFailArea,
                                             engine::Vector3(0, 0.03f, 0));
  mob.AddComponent<mobai::LizzardBossFailCollider>().Set(&area);
}
}  // namespace

// Matches the whole string, case included; any other value, the empty string among them, leaves
// the mob unchanged. Only cobold and mummy use parts, and only beholder uses hitBox.
void AddMobMechanic(engine::GameObject& mob, const std::string& mechanic, engine::MeshShape& model,
                    const std::vector<engine::MeshShape*>& parts, engine::Collider& hitBox) {
  if (mechanic == "beholder") {
    mob.AddComponent<mobskills::BeholderInvisController>().Set({BeholderMaterial(), &model, &hitBox});
  } else if (mechanic == "cobold") {
    mob.AddComponent<mobskills::MobVisibleController>().SetModelParts(ModelParts(model, parts));
  } else if (mechanic == "flame") {
    AddFlameTrail(mob, model);
  } else if (mechanic == "mummy") {
    mob.AddComponent<mobskills::MummyTeleportEffect>().Set(
        {ModelParts(model, parts), mobskills::MummyTeleportEffect::kTeleportFx, kMummyTeleportSound});
  } else if (mechanic == "iceGolem") {
    AddIceGolemAnimation(mob, model);
  } else if (mechanic == "failArea") {
    AddFailArea(mob);
  }
}

}  // namespace dungeon
