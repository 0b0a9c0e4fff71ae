/*
 * Moves the local hero towards the hole a little each frame. The loop starts at network creation,
 * when the hero's components are looked up, and stops when DestroyAfterTime calls back.
 */
#include "src/skills/attackobjects/BlackHoleController.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/skills/attackobjects/DestroyAfterTime.h"

namespace skills {

namespace {
constexpr float kEpsilon = 0.00001f;
}

void BlackHoleController::Awake() {
  destroyAfterTime_ = GetComponent<DestroyAfterTime>();
  // The callback captures this object, so OnDestroy has to clear it in case the lifetime component
  // calls later.
  if (DestroyAfterTime* lifetime = destroyAfterTime_.get()) lifetime->SetOnDestroy([this] { OnHoleDestroy(); });
}

void BlackHoleController::OnDestroy() {
  if (DestroyAfterTime* lifetime = destroyAfterTime_.get()) lifetime->SetOnDestroy(nullptr);
}

void BlackHoleController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  playerPerks_ = hero ? hero->GetComponent<player::PlayerPerks>() : nullptr;
  playerHealth_ = hero ? hero->GetComponent<player::PlayerHealth>() : nullptr;
  // Stops an earlier loop first; two running together would double the pull.
  if (attract_) StopCoroutine(attract_);
  attract_ = StartCoroutine(Attract());
}

engine::Routine BlackHoleController::Attract() {
  while (true) {
    const player::PlayerPerks* perks = playerPerks_.get();
    player::PlayerHealth* health = playerHealth_.get();
    if (perks && health && !perks->HavePerk(player::PerkType::stuned) && !health->isDead()) {
      engine::Transform& hero = health->transform();
      const engine::Vector3 toHole = transform().position() - hero.position();
      const float distance = glm::length(toHole);
      // At the centre the direction is zero, which avoids dividing by almost nothing.
      const engine::Vector3 direction = distance > kEpsilon ? toHole / distance : engine::Vector3(0);
      // The speed does not depend on distance: a coefficient of 3 over a 0.02 second frame moves
      // the hero 0.06 units.
      hero.set_position(hero.position() + direction * attractForceCoef_ * engine::Time::deltaTime());
    }
    co_await engine::NextFrame{};
  }
}

void BlackHoleController::OnHoleDestroy() {
  if (attract_) StopCoroutine(attract_);
  // Clearing the handle is what makes isPulling report false.
  attract_ = {};
}

}  // namespace skills
