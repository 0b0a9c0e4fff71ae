/*
 * Turns the pet records of the game's data into templates, and registers the short particle
 * effects pets use. Registering builds nothing: each template keeps a copy of its record or
 * colour, and its builder works from that copy when it is run on an object. The pet builder adds
 * stats, body, navigation and behaviour tree first, then the model and the controllers that point
 * at it, and last the skills, which share one cast point. Effects reach the pets in two ways, as
 * inactive children handed to a controller or as registered names, so a renamed template must be
 * renamed at its users too.
 */
#include "src/scenes/PetPrefabs.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshShape.h"
#include "src/core/data/PetFxMap.h"
#include "src/core/data/PetTemplates.h"
#include "src/effects/pets/PetApplyEffectSkill.h"
#include "src/effects/pets/PetCastProjectileSkill.h"
#include "src/effects/pets/PetChargeSkill.h"
#include "src/effects/pets/PetController.h"
#include "src/effects/pets/PetFxController.h"
#include "src/effects/pets/PetHealAfterBattleSkill.h"
#include "src/effects/pets/PetHealth.h"
#include "src/effects/pets/PetInvisibleSkill.h"
#include "src/effects/pets/PetLifeTime.h"
#include "src/effects/pets/PetMeeleAttackSkill.h"
#include "src/effects/pets/PetModelController.h"
#include "src/effects/pets/PetModelMaterials.h"
#include "src/effects/pets/PetTeleportController.h"
#include "src/effects/pets/ShadowMobsEffects.h"
#include "src/mobai/MobTasks.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/hero/PlayerColisions.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/skills/attackobjects/BlinkToOwner.h"

namespace scenes {
namespace {
// Dealt out in turn to the summon effects, so this list may be shorter or longer than theirs.
constexpr engine::Color kPetSummonColors[] = {
    {0.45f, 0.95f, 0.45f, 0.9f}, {0.45f, 0.7f, 1.0f, 0.9f}, {1.0f, 0.85f, 0.35f, 0.9f}, {0.9f, 0.9f, 1.0f, 0.9f}};
constexpr engine::Color kPetRiseColor{0.95f, 0.95f, 0.6f, 0.9f};
constexpr engine::Color kPetTrailColor{0.85f, 0.75f, 0.55f, 0.6f};
constexpr engine::Color kPetTeleportColor{0.6f, 0.5f, 1.0f, 0.8f};
constexpr engine::Color kPetInvisColor{0.8f, 0.8f, 1.0f, 0.6f};
constexpr engine::Color kShadowSmokeColor{0.25f, 0.15f, 0.35f, 0.8f};
// One radius for every pet; the capsule's height comes from the data.
constexpr float kPetRadius = 0.45f;
constexpr float kPetTurning = 360.0f;

// Dresses an object as a burst that plays once. It serves both as the body of the effect templates
// and for the effect children inside a pet, so it sets no position and leaves the active state to
// the caller.
void PetBurst(engine::GameObject& go, engine::Color color, float duration, float lifetime) {
  go.set_layer(engine::PhysicsLayers::Fx);
  auto& particles = go.AddComponent<engine::ParticleSystem>();
  particles.set_startColor(color);
  particles.set_loop(false);
  particles.set_duration(duration);
  particles.set_startLifetime(lifetime);
}

// The full value is recomputed after the base is written; in the other order it would still
// reflect the old base.
void PetSetStat(player::CharackterParam& stat, float base) {
  stat.baseValue = base;
  stat.UpdateFullVal();
}

// Expects a fresh object, since it adds components without looking for existing ones. Components
// that need the model, an effect child or the cast point are given it here, so those objects must
// be created before the setter that takes them.
void BuildPet(engine::GameObject& go, const core::PetTemplates::PetTemplate& pet) {
  go.set_tag("Pet");
  // Off the heroes' and mobs' layers, so neither's shots nor a charge's wall test meet it.
  go.set_layer(engine::PhysicsLayers::IgnoreProjectile);
  go.AddComponent<player::PlayerAnimator>();
  auto& params = go.AddComponent<player::PlayerParams>();
  PetSetStat(params.maxHp, pet.maxHp);
  PetSetStat(params.resist, pet.resist);
  PetSetStat(params.speed, pet.speed);
  PetSetStat(params.skillPower, pet.skillPower);
  params.SetRotatonSpeed(kPetTurning);
  go.AddComponent<player::PlayerPerks>();
  auto& capsule = go.AddComponent<engine::CapsuleCollider>();
  capsule.set_radius(kPetRadius);
  capsule.set_height(pet.height);
  // Raised by half the height, so the capsule stands on the object's origin: a pet 1.2 high has
  // its centre at 0.6 and spans 0 to 1.2.
  capsule.set_center(engine::Vector3(0, pet.height * 0.5f, 0));
  go.AddComponent<player::PlayerColisions>();
  auto& agent = go.AddComponent<engine::NavMeshAgent>();
  agent.set_speed(pet.speed);
  // The speed is already set, but the agent does not steer the pet until something enables it.
  agent.set_enabled(false);
  // The tree's tasks must be known by now, which is why RegisterPetPrefabs registers them before
  // any pet template.
  go.AddComponent<engine::bt::BehaviourTree>().Load(pet.tree);
  auto& health = go.AddComponent<effects::PetHealth>();
  health.set_canResurect(pet.canResurect);
  health.set_resurectTime(pet.resurectTime);
  health.set_resurectionHpCoef(pet.resurectionHpCoef);
  // Looked up by name: must match the template registered in RegisterPetPrefabs.
  health.set_resurectionFx("PetResurectFx");
  health.set_isShowHpBar(pet.isShowHpBar);
  // A lifetime of zero or less means no limit: the component is left out altogether.
  if (pet.lifeTime > 0) go.AddComponent<effects::PetLifeTime>().SetLifeTime(pet.lifeTime);
  engine::GameObject& model = engine::GameObject::Create("Model", &go.transform());
  // Width and depth are 0.8 of the height, so a pet 1.5 high is drawn 1.2 by 1.5 by 1.2. The
  // collider's radius does not follow this.
  const engine::Vector3 size(pet.height * 0.8f, pet.height, pet.height * 0.8f);
  auto& shape = model.AddComponent<engine::MeshShape>();
  shape.Set(pet.shape, size, pet.color, engine::Vector3(0, pet.height * 0.5f, 0));
  auto& modelController = go.AddComponent<effects::PetModelController>();
  modelController.set_modelObject(&model);
  // The model is a single mesh, so it is both the whole and its own one part.
  modelController.set_modelParts({engine::Ref<engine::GameObject>(&model)});
  auto& materials = go.AddComponent<effects::PetModelMaterials>();
  materials.set_modelMeshes({engine::Ref<engine::MeshShape>(&shape)});
  // Must come after the mesh list is filled and the shape has its colour, or there would be no
  // finished look to capture.
  materials.CaptureDefaults();
  go.AddComponent<effects::PetFxController>();
  engine::GameObject& teleportFx = engine::GameObject::Create("TeleportFx", &go.transform());
  PetBurst(teleportFx, kPetTeleportColor, 3.0f, 1.0f);
  // Kept off so that the burst does not play as the pet appears; the controller receives the
  // object to show it later.
  teleportFx.SetActive(false);
  go.AddComponent<effects::PetTeleportController>().set_teleportFx(&teleportFx);
  go.AddComponent<effects::PetController>().SetDamageCoef(pet.damageCoef);
  // After its hero crosses the map by a portal, the pet jumps back beside it.
  go.AddComponent<skills::BlinkToOwner>().set_blinkFx("PetBlinkFx");
  if (pet.isShadow) {
    engine::GameObject& smoke = engine::GameObject::Create("Smoke", &go.transform());
    PetBurst(smoke, kShadowSmokeColor, 2.0f, 1.0f);
    smoke.SetActive(false);
    go.AddComponent<effects::ShadowMobsEffects>().set_smokeFx(&smoke);
  }
  // Half way up the body and 0.3 ahead, which is still inside the 0.45 capsule. It is made for
  // every pet, and the projectile and charge skills below share it.
  engine::GameObject& castPoint = engine::GameObject::Create("CastPoint", &go.transform());
  castPoint.transform().set_localPosition(engine::Vector3(0, pet.height * 0.5f, 0.3f));
  // A pet without a projectile name gets no shooting skill.
  if (!pet.projectile.empty()) {
    auto& shooter = go.AddComponent<effects::PetCastProjectileSkill>();
    shooter.set_firePoint(&castPoint);
    shooter.set_projectile(pet.projectile);
  }
  // One component is added per entry, in data order, so a kind listed twice gives two components
  // with their own descriptions.
  for (const core::PetSkillDescription& skill : pet.skills) {
    if (skill.kind == "PetChargeSkill") {
      auto& charge = go.AddComponent<effects::PetChargeSkill>();
      charge.SetDescription(skill);
      charge.set_castPoint(&castPoint);
    } else if (skill.kind == "PetApplyEffectSkill") {
      go.AddComponent<effects::PetApplyEffectSkill>().SetDescription(skill);
    } else if (skill.kind == "PetHealAfterBattleSkill") {
      go.AddComponent<effects::PetHealAfterBattleSkill>().SetDescription(skill);
    } else if (skill.kind == "PetInvisibleSkill") {
      go.AddComponent<effects::PetInvisibleSkill>().SetDescription(skill);
    } else {
      // The fallback: a kind that equals none of the names above, whatever its text, becomes a
      // melee attack.
      go.AddComponent<effects::PetMeeleAttackSkill>().SetDescription(skill);
    }
  }
}
}  // namespace

void RegisterPetPrefabs() {
  mobai::MobTasks::Register();
  engine::TemplateRegistry& registry = engine::TemplateRegistry::Get();
  for (const core::PetTemplates::PetTemplate& pet : core::PetTemplates::Get().pets) {
    // The record is captured by value, so the builder does not depend on the loop's reference, and
    // later changes to the data do not reach a registered pet.
    registry.Register(pet.name, [pet](engine::GameObject& go) { BuildPet(go, pet); });
  }
  const std::vector<std::string>& summons = core::PetFxMap::Get().petFxs;
  for (std::size_t i = 0; i < summons.size(); ++i) {
    // Wraps round the four colours: effect 3 takes the last one, effect 4 gives 4 % 4 = 0 and
    // starts again at the first.
    const engine::Color color = kPetSummonColors[i % std::size(kPetSummonColors)];
    registry.Register(summons[i], [color](engine::GameObject& go) { PetBurst(go, color, 0.4f, 1.2f); });
  }
  registry.Register("PetResurectFx", [](engine::GameObject& go) { PetBurst(go, kPetRiseColor, 0.5f, 1.5f); });
  registry.Register("PetInvisFx", [](engine::GameObject& go) { PetBurst(go, kPetInvisColor, 0.5f, 1.0f); });
  registry.Register("PetChargeTrail", [](engine::GameObject& go) { PetBurst(go, kPetTrailColor, 0.1f, 0.6f); });
}

}  // namespace scenes
