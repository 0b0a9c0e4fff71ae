/*
 * Lists a bomb with MobsBombs while its timer runs, then shows the effect, damages heroes in reach
 * and returns the object to its pool. Despawning and destruction both take it off the list.
 */
#include "src/skills/attackobjects/TimeBomb.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobskills/MobsBombs.h"
#include "src/run/GameManager.h"
#include "src/skills/attackobjects/HeroesInReach.h"

namespace skills {

void TimeBomb::BindMethods(engine::MethodTable& t) { t.Method("OnDespawned", &TimeBomb::OnDespawned); }

void TimeBomb::Set(int damage, float duration, engine::GameObject* owner) {
  damage_ = damage;
  duration_ = duration;
  owner_ = owner;
}

void TimeBomb::Run() {
  if (!run::GameManager::Get().GetCurrentPlayer()) {
    core::PoolsManager::Despawn(&gameObject());
    return;
  }
  StartCoroutine(Timer());
}

engine::Routine TimeBomb::Timer() {
  bombData_.position = transform().position();
  bombData_.damageDistance = radius_;
  // Removes any entry left from an earlier run, so the same pointer is not listed twice.
  Unlist();
  mobskills::MobsBombs::AddBomb(&bombData_);
  co_await engine::WaitForSeconds{duration_};
  if (!explosionFx_.empty()) {
    if (engine::GameObject* fx = core::PoolsManager::Inst(explosionFx_, transform().position(), engine::Quaternion(1, 0, 0, 0))) {
      core::PoolsManager::Despawn(fx, kFxSeconds);
    }
  }
  HeroesInReach::Damage(transform().position(), radius_, damage_, owner_.get());
  core::PoolsManager::Despawn(&gameObject());
}

void TimeBomb::Unlist() { mobskills::MobsBombs::RemoveBomb(&bombData_); }

void TimeBomb::OnDespawned() {
  // A bomb despawned early must not explode later from the pool.
  StopAllCoroutines();
  Unlist();
}

// The list was given a member's address, so the entry has to go before the object does.
void TimeBomb::OnDestroy() { Unlist(); }

}  // namespace skills
