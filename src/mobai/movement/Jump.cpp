/*
 * Watches for a hero coming close and answers with a jump through the mob's MobJump. OnStart
 * launches the Watch coroutine, which picks the hero, plays the animation, asks LandingAwayFrom
 * for a spot and waits out the flight. OnUpdate only reads done_, which Watch sets on each way
 * out, so the task succeeds whether or not a jump took place.
 */
#include "src/mobai/movement/Jump.h"

#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtx/norm.hpp>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TaskReader.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "src/mobai/movement/MobJump.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/run/GameManager.h"

namespace mobai {

using engine::bt::TaskStatus;

void Jump::Load(engine::bt::TaskReader& reader) {
  reader.Field("checkTime", checkTime_);
  reader.Field("checkPlayerDistance", checkPlayerDistance_);
}

void Jump::OnStart() {
  done_ = false;
  // Stopping the earlier watcher keeps two of them from setting the same done_.
  if (watch_) tree().StopCoroutine(watch_);
  watch_ = StartCoroutine(Watch());
}

TaskStatus Jump::OnUpdate() {
  return done_ ? TaskStatus::Success : TaskStatus::Running;
}

engine::Vector3 Jump::LandingAwayFrom(engine::Vector3 hero, float distance) const {
  const engine::Vector3 mob = transform().position();
  engine::Vector3 toHero = hero - mob;
  toHero.y = 0;
  const float length = glm::length(toHero);
  // A hero at the mob's own spot gives no direction and would mean dividing by zero, so the
  // reverse of the mob's forward is used.
  const engine::Vector3 away = length > 0.00001f ? -toHero / length : -transform().forward();
  engine::Quaternion rotation = engine::Quat::LookRotation(away);
  engine::Vector3 candidate = mob;
  // 72 steps of 5° make one full turn; the first candidate with mesh within 2 units wins, and the
  // mesh point is returned rather than the candidate.
  for (int i = 0; i < 72; ++i) {
    rotation = rotation * engine::Quat::AngleAxis(5.0f, engine::Vector3(0, 1, 0));
    candidate = mob + rotation * transform().forward() * distance;
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(candidate, hit, 2.0f, engine::NavMesh::AllAreas)) return hit.position;
  }
  engine::NavMeshHit edge;
  // With no hit in the whole circle, the last candidate is moved to the closest mesh edge, or
  // returned as it is if there is none.
  return engine::NavMesh::FindClosestEdge(candidate, edge, engine::NavMesh::AllAreas) ? edge.position : candidate;
}

engine::Routine Jump::Watch() {
  float left = checkTime_.Value();
  std::vector<engine::GameObject*> heroes;
  while (true) {
    if (left <= 0) {
      done_ = true;
      co_return;
    }
    const float reach = checkPlayerDistance_.Value();
    run::GameManager::Get().FillAllPlayers(heroes);
    const engine::GameObject* near = nullptr;
    for (const engine::GameObject* hero : heroes) {
      if (glm::distance2(hero->transform().position(), transform().position()) < reach * reach) {
        // Takes the first hero in the list within reach, which need not be the nearest.
        near = hero;
        break;
      }
    }
    if (near) {
      // Copied before the wait below, so the landing is worked out from where the hero stood 0.25
      // s earlier, but from the mob's position at take-off.
      const engine::Vector3 heroAt = near->transform().position();
      MobJump* jump = gameObject().GetComponent<MobJump>();
      if (!jump) break;
      if (player::PlayerAnimator* animator = player::PlayerAnimator::GetPlayerAnimator(&gameObject())) {
        animator->OnJumpAttackAnimNet();
      }
      co_await engine::WaitForSeconds{0.25f};
      jump->Run(LandingAwayFrom(heroAt, jump->GetJumpDistance()));
      co_await engine::WaitForSeconds{jump->GetJumpTime()};
      break;
    }
    left -= engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
  done_ = true;
}

}  // namespace mobai
