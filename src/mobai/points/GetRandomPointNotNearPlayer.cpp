/*
 * Searches by trial for a spot away from the players. Each try draws a point in a square around
 * the mob, moves it to the navigation mesh and tests it against the heroes gathered once at the
 * start.
 */
#include "src/mobai/points/GetRandomPointNotNearPlayer.h"

#include <algorithm>
#include <glm/gtx/norm.hpp>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "engine/navigation/NavMesh.h"
#include "src/mobai/points/NavPoints.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameManager.h"

namespace mobai {

using engine::bt::TaskStatus;

void GetRandomPointNotNearPlayer::Load(engine::bt::TaskReader& reader) {
  reader.Field("randomPoint", randomPoint_);
  reader.Field("iterations", iterations_);
  reader.Field("distanceToPlayer", distanceToPlayer_);
}

TaskStatus GetRandomPointNotNearPlayer::OnUpdate() {
  const engine::Vector3 mob = transform().position();
  const float reach = distanceToPlayer_ * 3.0f;
  // Squared to match distance2, which spares a root: the default distance of 5 gives a clearance
  // of 25 and a reach of 15.
  const float clearance = distanceToPlayer_ * distanceToPlayer_;
  run::GameManager::Get().FillAllPlayers(heroes_);
  for (std::int32_t i = 0; i < iterations_; ++i) {
    engine::Vector3 candidate(engine::Random::Range(mob.x - reach, mob.x + reach), mob.y,
                              engine::Random::Range(mob.z - reach, mob.z + reach));
    NavPoints::SampleOrEdge(candidate, 2.0f, engine::NavMesh::AllAreas, candidate);
    // Written before the test, so that when every try fails the last candidate is already in
    // place.
    randomPoint_.SetValue(candidate);
    const bool near = std::any_of(heroes_.begin(), heroes_.end(), [&](engine::GameObject* hero) {
      const player::PlayerHealth* health = player::PlayerHealth::GetPlayerHealth(hero);
      // Dead heroes and objects without player health do not block a candidate.
      return health && !health->isDead() && glm::distance2(hero->transform().position(), candidate) < clearance;
    });
    if (!near) break;
  }
  return TaskStatus::Success;
}

}  // namespace mobai
