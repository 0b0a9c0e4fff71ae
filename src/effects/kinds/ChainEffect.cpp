/*
 * Strikes an object and lets the blow jump to objects near it, drawing a lightning ray for each
 * link. Apply first tries the improved_lightning branch, which hits the target and the mobs around
 * it and returns. Otherwise it grows a Chain breadth first: each generation binds elements to
 * their nearest free targets, then appends those targets for the next generation to extend. Chain
 * damage is dealt only once the whole chain is known, and the rays come after it.
 */
#include "src/core/data/ChainEffect.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "realtime/NetworkView.h"
#include "src/bots/BotsController.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/Health.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/skills/projectiles/LightningPoints.h"
#include "src/skills/projectiles/ProjectileHitArgs.h"

namespace effects {

namespace {

// One struck object: chainDepth counts its links from the first target and sets its damage, and
// bindingObjects holds the objects it jumps to. The pointers are borrowed and used only within one
// Apply call.
struct ChainElement {
  engine::GameObject* mainObject;
  int chainDepth;
  std::vector<engine::GameObject*> bindingObjects;
};

using Chain = std::vector<ChainElement>;

bool IsElement(const Chain& chain, const engine::GameObject* object) {
  return std::any_of(chain.begin(), chain.end(), [object](const ChainElement& e) { return e.mainObject == object; });
}

// The nearest not-yet-chained objects of the colliders, nearest first (by squared distance, which
// orders alike); the physics order breaks ties.
std::vector<engine::GameObject*> GetNearestTargets(const Chain& chain, const std::vector<engine::Collider*>& colliders,
                                                   engine::Vector3 center, int branches) {
  std::vector<engine::GameObject*> potential;
  for (engine::Collider* collider : colliders) {
    if (collider->enabled() && !IsElement(chain, &collider->gameObject())) potential.push_back(&collider->gameObject());
  }
  std::vector<engine::GameObject*> picked;
  // Each pass takes the closest object not yet picked, so a shortage of objects gives fewer
  // results than branches.
  for (int branch = 0; branch < branches; ++branch) {
    engine::GameObject* candidate = nullptr;
    float best = 0;
    for (engine::GameObject* object : potential) {
      // An object with several colliders can stand in potential more than once; this check keeps
      // it to one branch.
      if (std::find(picked.begin(), picked.end(), object) != picked.end()) continue;
      const engine::Vector3 offset = object->transform().position() - center;
      const float distance = glm::dot(offset, offset);
      if (!candidate || distance < best) {
        candidate = object;
        best = distance;
      }
    }
    if (candidate) picked.push_back(candidate);
  }
  return picked;
}

void Ray(const std::string& templateName, engine::GameObject& from, engine::GameObject& to) {
  if (templateName.empty()) return;
  const engine::Transform& at = from.transform();
  engine::GameObject* ray = core::PoolsManager::Inst(templateName, at.position(), at.rotation());
  if (!ray) return;
  if (auto* points = ray->GetComponent<skills::LightningPoints>()) points->ApplyFx(from, to);
  engine::AudioManager::Get().Play("LightingFxAppear", &ray->transform());
  core::PoolsManager::Despawn(ray, 0.2f);
}

// percent scales the projectile's damage before any critical, cut to a whole number; data of
// another type yields fallback.
int WeaponDamage(const std::any& data, float percent, int fallback) {
  const auto* hit = std::any_cast<skills::ProjectileHitArgs>(&data);
  return hit ? static_cast<int>(percent * static_cast<float>(hit->nonCritDamage)) : fallback;
}

}  // namespace

void ChainEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject* owner,
                        const std::any& data) const {
  const auto* ownerView = owner ? owner->GetComponent<realtime::NetworkView>() : nullptr;
  // Bots and owners without a view deal their damage as actor -1.
  const std::int32_t playerId = bots::BotsController::IsBot(owner) || !ownerView ? -1 : ownerView->ownerActorNr();
  const player::PlayerParams* ownerParams = owner ? player::PlayerParams::GetPlayerParams(owner) : nullptr;
  const player::PlayerPerks* ownerPerks = player::PlayerPerks::GetPlayerPerks(owner);
  auto hit = [&](engine::GameObject& target, int amount) {
    if (player::Health* health = player::Health::GetHealth(&target)) {
      health->Damage(amount, playerId, owner, engine::Vector3(0), false, isHeroSkill, nullptr);
    }
  };

  if (applyImprovedLightning && ownerPerks && ownerPerks->HavePerk(player::PerkType::improved_lightning)) {
    const int amount = WeaponDamage(data, improvedDamagePercent, 0);
    hit(affectedObject, amount);
    const std::vector<player::MobHealth*> around =
        mobs::RoomMobsManager::Get().GetMobsInRadius(affectedObject.transform().position(), improvedRadius, &affectedObject);
    for (player::MobHealth* mob : around) hit(mob->gameObject(), amount);
    for (player::MobHealth* mob : around) Ray(iprovedRayFx, affectedObject, mob->gameObject());
    return;
  }

  const int skillPart = ownerParams ? static_cast<int>(ownerParams->skillPower.GetValue() * addDamageCoef) : 0;
  const bool neverChained = affectedObject.layer() == kNeverChainedLayer;
  // An object outside targetLayer starts no chain; only one on kNeverChainedLayer still takes a
  // direct hit.
  if ((targetLayer & (1u << affectedObject.layer())) == 0) {
    if (neverChained) hit(affectedObject, WeaponDamage(data, weaponDamagePercent, 0) + skillPart);
    return;
  }
  Chain chain;
  if (!neverChained) chain.push_back({&affectedObject, 0, {}});
  for (int generation = 0; generation < chainDepth; ++generation) {
    // Bindings are chosen for the whole generation before the chain grows, so two elements may
    // bind the same object; it then gets two rays but one hit.
    for (ChainElement& element : chain) {
      if (!element.bindingObjects.empty()) continue;
      const engine::Vector3 center = element.mainObject->transform().position();
      const std::vector<engine::Collider*> found = engine::Physics::OverlapSphere(center, radius, targetLayer);
      if (!found.empty()) element.bindingObjects = GetNearestTargets(chain, found, center, chainBranches);
    }
    // The size is fixed first so that elements appended here wait for the next generation.
    // push_back may move the chain's storage while the inner loop runs; this works because a moved
    // ChainElement keeps its bindingObjects buffer, which a copy would not.
    const std::size_t existing = chain.size();
    for (std::size_t i = 0; i < existing; ++i) {
      for (engine::GameObject* bound : chain[i].bindingObjects) {
        if (IsElement(chain, bound) || bound->layer() == kNeverChainedLayer) continue;
        chain.push_back({bound, generation + 1, {}});
      }
    }
  }
  // With applyOnSingleTarget off, a first target with nothing to jump to takes no damage at all.
  if (chain.empty() || (chain.front().bindingObjects.empty() && !applyOnSingleTarget)) return;

  // Without projectile data the weapon part is 10 here, not 0 as in the branches above.
  const int base = WeaponDamage(data, weaponDamagePercent, 10) + skillPart;
  for (const ChainElement& element : chain) {
    float factor = 1;
    if (element.chainDepth > 0) {
      // With reduceDamageCoef 0.5 and base 40, depth 1 takes 20 and depth 2 takes 10; a
      // coefficient of 0 means no reduction.
      factor = reduceDamageCoef / static_cast<float>(element.chainDepth);
      if (factor == 0) factor = 1;
    }
    hit(*element.mainObject, element.chainDepth == 0 ? base : static_cast<int>(factor * static_cast<float>(base)));
  }
  for (const ChainElement& element : chain) {
    for (engine::GameObject* bound : element.bindingObjects) Ray(rayFx, *element.mainObject, *bound);
  }
}

}  // namespace effects
