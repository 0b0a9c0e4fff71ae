#include "src/dungeon/build/MobMechanics.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/effects/Material.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshShape.h"
#include "src/mobskills/beholder/BeholderInvisController.h"
#include "src/mobskills/cobold/MobVisibleController.h"
#include "src/mobskills/demon/FlameMobEffect.h"

namespace dungeon {

namespace {
constexpr engine::Color kBeholderTint{0.55f, 0.5f, 0.8f, 0.5f};
constexpr engine::Color kFlameColor{1.0f, 0.45f, 0.1f};

// One see-through material for every beholder: they all fade with the same alpha.
std::shared_ptr<engine::Material> BeholderMaterial() {
  static const std::shared_ptr<engine::Material> material = [] {
    auto made = std::make_shared<engine::Material>("BeholderInvisible", "Particles/Additive");
    made->SetColor(mobskills::BeholderInvisController::kTintColor, kBeholderTint);
    return made;
  }();
  return material;
}

void AddFlameTrail(engine::GameObject& mob, const engine::MeshShape& model) {
  engine::GameObject& trail = engine::GameObject::Create("FlameTrail", &mob.transform());
  trail.set_layer(engine::PhysicsLayers::Fx);
  trail.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder, engine::Vector3(1.4f, 0.04f, 1.4f),
                                              engine::Color{kFlameColor.r, kFlameColor.g, kFlameColor.b, 0.6f});
  engine::GameObject& flames = engine::GameObject::Create("Flames", &mob.transform());
  flames.set_layer(engine::PhysicsLayers::Fx);
  flames.transform().set_localPosition(engine::Vector3(0, model.size().y * 0.6f, 0));
  auto& particles = flames.AddComponent<engine::ParticleSystem>();
  particles.set_startColor(kFlameColor);
  trail.SetActive(false);
  mob.AddComponent<mobskills::FlameMobEffect>().Set(&trail, {&particles});
}
}  // namespace

void AddMobMechanic(engine::GameObject& mob, const std::string& mechanic, engine::MeshShape& model,
                    const std::vector<engine::MeshShape*>& parts, engine::Collider& hitBox) {
  if (mechanic == "beholder") {
    mob.AddComponent<mobskills::BeholderInvisController>().Set({BeholderMaterial(), &model, &hitBox});
  } else if (mechanic == "cobold") {
    std::vector<engine::GameObject*> modelParts{&model.gameObject()};
    for (engine::MeshShape* part : parts) modelParts.push_back(&part->gameObject());
    mob.AddComponent<mobskills::MobVisibleController>().SetModelParts(std::move(modelParts));
  } else if (mechanic == "flame") {
    AddFlameTrail(mob, model);
  }
}

}  // namespace dungeon
