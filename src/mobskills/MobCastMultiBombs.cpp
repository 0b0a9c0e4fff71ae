/*
 * Throws a group of bombs at random spots around a mob. StartCast draws the landings, packs their
 * x and z and broadcasts them; CastBombsRPC unpacks them on each client and launches one bomb per
 * pair. The randomness stays with the sender, so all clients get the same spots. DrawLandings
 * samples the navigation mesh, lets Spread push close points apart, then brings back those that
 * were pushed off the mesh.
 */
#include "src/mobskills/MobCastMultiBombs.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "realtime/NetworkView.h"
#include "src/core/pools/PoolsManager.h"
#include "engine/navigation/NavMesh.h"
#include "src/mobai/points/NavPoints.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/skills/attackobjects/FlyingBomb.h"

namespace mobskills {

void MobCastMultiBombs::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastBombsRPC", &MobCastMultiBombs::CastBombsRPC, engine::Sender::Owner());
}

void MobCastMultiBombs::Awake() { mobController_ = GetComponent<mobs::MobController>(); }

void MobCastMultiBombs::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // Overwrites the authored base, from which CastBombsRPC later works out each cast's damage.
  values_.damage = MobSkillCast::BossBaseDamage(mobController_.get(), values_.damage);
}

void MobCastMultiBombs::StartCast() {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) return;
  std::vector<std::int32_t> x;
  std::vector<std::int32_t> z;
  // Height is not sent, as the receiver gives each landing a fixed one.
  for (const engine::Vector3& point : DrawLandings(transform().position())) {
    x.push_back(MobSkillCast::Pack(point.x));
    z.push_back(MobSkillCast::Pack(point.z));
  }
  view->RPC<&MobCastMultiBombs::CastBombsRPC>(realtime::RpcTarget::All, x, z);
}

std::vector<engine::Vector3> MobCastMultiBombs::DrawLandings(engine::Vector3 center) const {
  const int mask = mobai::NavPoints::AreaMask(values_.navMeshAreaName);
  const float half = values_.maxDistance;
  std::vector<engine::Vector3> points;
  engine::Vector3 last = center;
  // Counted over the whole cast, not per bomb: with maxTries 10, ten misses in total end the
  // random search for all bombs still to be placed. This bounds the loop where little ground is
  // walkable.
  int failures = 0;
  for (int i = 0; i < values_.count; ++i) {
    while (failures < values_.maxTries) {
      const float x = engine::Random::Range(center.x - half, center.x + half);
      const float z = engine::Random::Range(center.z - half, center.z + half);
      engine::NavMeshHit hit;
      const bool found = engine::NavMesh::SamplePosition(engine::Vector3(x, center.y, z), hit, 2.0f, mask);
      last = found ? hit.position : engine::Vector3(x, center.y, z);
      if (found) break;
      ++failures;
    }
    if (failures >= values_.maxTries) {
      engine::NavMeshHit edge;
      // Once the tries are used up, last is the latest miss or the previous landing, and the bomb
      // goes to the mesh edge nearest to it, or to the centre if there is none.
      last = engine::NavMesh::FindClosestEdge(last, edge, mask) ? edge.position : center;
    }
    // One common height makes the distances in Spread purely horizontal.
    last.y = center.y;
    points.push_back(last);
  }
  Spread(points, center);
  // Spread ignores the mesh, so each point is checked again and moved to the nearest edge if no
  // mesh lies within 2 units.
  for (engine::Vector3& point : points) {
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(point, hit, 2.0f, mask)) continue;
    point = engine::NavMesh::FindClosestEdge(point, hit, mask) ? hit.position : center;
  }
  return points;
}

void MobCastMultiBombs::Spread(std::vector<engine::Vector3>& points, engine::Vector3 center) const {
  // With radius 2 and radiusPercent 0.25, a point closer than 4 to another moves 0.5 away from it.
  // Points move in place, so later comparisons in the same pass see the new positions.
  const float step = values_.radius * values_.radiusPercent;
  for (int pass = 0; pass < values_.correctingTries; ++pass) {
    for (std::size_t i = 0; i < points.size(); ++i) {
      for (std::size_t j = 0; j < points.size(); ++j) {
        if (i == j || glm::distance(points[i], points[j]) >= 2 * values_.radius) continue;
        engine::Vector3 away = points[i] - points[j];
        // Coinciding points give no direction, so the point moves towards the centre instead; if
        // it is already there, it stays put.
        if (glm::length(away) <= 0.00001f) away = center - points[i];
        const float length = glm::length(away);
        if (length > 0.00001f) points[i] += away / length * step;
      }
    }
  }
}

void MobCastMultiBombs::CastBombsRPC(const std::vector<std::int32_t>& xPositions,
                                     const std::vector<std::int32_t>& zPositions) {
  if (MobSkillCast::IsPauseDelay()) return;
  mobs::MobController* controller = mobController_.get();
  if (!controller) return;
  if (xPositions.size() != zPositions.size()) {
    engine::Log::Error("CastBombsRPC with " + std::to_string(xPositions.size()) + " x and " +
                       std::to_string(zPositions.size()) + " z positions; the extra ones are dropped");
  }
  const int damage = MobSkillCast::ModeAdjustedDamage(*controller, values_.damage);
  for (std::size_t i = 0; i < std::min(xPositions.size(), zPositions.size()); ++i) {
    skills::FlyingBomb* bomb = MobSkillCast::LaunchBomb(gameObject(), values_.prefab);
    // All bombs share one prefab, so a failed launch ends the cast instead of trying the rest.
    if (!bomb) return;
    skills::FlyingBomb::Throw thrown;
    // The call carries 32-bit integers, narrowed here to the 16-bit form that Unpack takes.
    thrown.endPoint = engine::Vector3(MobSkillCast::Unpack(static_cast<std::int16_t>(xPositions[i])), 0.25f,
                                      MobSkillCast::Unpack(static_cast<std::int16_t>(zPositions[i])));
    thrown.damage = damage;
    thrown.distance = values_.radius;
    bomb->Set(std::move(thrown), &gameObject());
    bomb->Run();
  }
}

}  // namespace mobskills
