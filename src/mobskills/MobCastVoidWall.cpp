/*
 * Grows a cross of damaging zones outwards from the caster. CastWall casts four rays at right
 * angles and sends the wall points they hit; SpawnVoidWall turns each point into a zone count and
 * starts Spawning, which calls LayZone step by step. The counts and points are parallel lists, so
 * an index means the same arm in both. Each client times its own steps after that single call.
 */
#include "src/mobskills/MobCastVoidWall.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/skills/attackobjects/PlagueZone.h"

namespace mobskills {

namespace {
// Bit mask for the rays: other layers, such as those of units, don't stop an arm.
constexpr std::uint32_t kWallLayers = (1u << engine::PhysicsLayers::Default) | (1u << engine::PhysicsLayers::Walls);
}  // namespace

void MobCastVoidWall::BindMethods(engine::MethodTable& t) {
  t.Rpc("SpawnVoidWall", &MobCastVoidWall::SpawnVoidWall, engine::Sender::Owner());
}

void MobCastVoidWall::Awake() { mobController_ = GetComponent<mobs::MobController>(); }

// With a distance of 10 and a radius of 2 the spacing is 4, 10 / 4 truncates to 2, and the result
// is 3, for offsets 0, 4 and 8. A radius of zero or less gives 1 instead of dividing by zero.
int MobCastVoidWall::ZonesTo(float distance, float radius) {
  const float spacing = 2 * radius;
  return (spacing > 0 ? static_cast<int>(distance / spacing) : 0) + 1;
}

void MobCastVoidWall::CastWall() {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) return;
  const engine::Vector3 origin = transform().position() + engine::Vector3(0, 1.5f, 0);
  const float angle = engine::Random::Range(0.0f, 359.0f);
  std::vector<std::int32_t> x;
  std::vector<std::int32_t> z;
  // A start angle of 20 gives arms at 20, 110, 200 and 290.
  for (int k = 0; k < 4; ++k) {
    const engine::Vector3 direction = engine::Quat::Euler(0, angle + 90.0f * static_cast<float>(k), 0) * engine::Vector3(0, 0, 1);
    engine::RaycastHit hit;
    // An arm that meets no wall is left out, so receivers may get fewer than four points.
    if (!engine::Physics::Raycast(origin, direction, hit, 1e30f, kWallLayers)) continue;
    x.push_back(MobSkillCast::Pack(hit.point.x));
    z.push_back(MobSkillCast::Pack(hit.point.z));
  }
  view->RPC<&MobCastVoidWall::SpawnVoidWall>(realtime::RpcTarget::All, x, z);
}

void MobCastVoidWall::SpawnVoidWall(const std::vector<std::int32_t>& xPositions, const std::vector<std::int32_t>& zPositions) {
  if (MobSkillCast::IsPauseDelay()) return;
  const engine::Vector3 caster = transform().position();
  // The points take the caster's own height, so the distances below are measured level.
  std::vector<engine::Vector3> points = MobSkillCast::UnpackPoints(xPositions, zPositions, caster.y, "SpawnVoidWall");
  MobSkillCast::PlayAttack(gameObject());
  std::vector<int> counts;
  for (const engine::Vector3& point : points) counts.push_back(ZonesTo(glm::distance(point, caster), values_.radius));
  // Both lists are moved into the coroutine, which outlives this call.
  StartCoroutine(Spawning(std::move(counts), std::move(points)));
}

engine::Routine MobCastVoidWall::Spawning(std::vector<int> counts, std::vector<engine::Vector3> points) {
  const mobs::MobController* controller = mobController_.get();
  // Settled once, so all zones of this wall deal the same damage even if the mode adjustment would
  // change meanwhile.
  const int damage = controller ? MobSkillCast::ModeAdjustedDamage(*controller, values_.damage) : values_.damage;
  // The longest arm sets the number of steps. Without any wall point there are none, and not even
  // the centre zone is laid.
  const int steps = counts.empty() ? 0 : *std::max_element(counts.begin(), counts.end());
  for (int n = 0; n < steps; ++n) {
    const engine::Vector3 from = transform().position();
    // The arms share their first spot, so it gets one zone instead of one per arm.
    if (n == 0) {
      LayZone(from, damage);
    } else {
      for (std::size_t i = 0; i < points.size(); ++i) {
        if (counts[i] < n) continue;
        const engine::Vector3 toward = points[i] - from;
        const float length = glm::length(toward);
        // Normalizing a near-zero vector would give unusable coordinates; a zero direction puts
        // the zone on the caster instead.
        const engine::Vector3 direction = length > 1e-5f ? toward / length : engine::Vector3(0);
        // With a radius of 1.5, step 2 lands 6 from the caster.
        LayZone(from + direction * (2 * values_.radius * static_cast<float>(n)), damage);
      }
    }
    co_await engine::WaitForSeconds{kStepSeconds};
  }
}

void MobCastVoidWall::LayZone(engine::Vector3 at, int damage) {
  engine::GameObject* go = core::PoolsManager::Inst(values_.prefab, at, engine::Quaternion(1, 0, 0, 0));
  auto* zone = go ? go->GetComponent<skills::PlagueZone>() : nullptr;
  // A prefab without the zone component is returned to the pool, so a wrong name doesn't leave
  // stray objects in the scene.
  if (!zone) {
    engine::Log::Error("MobCastVoidWall: \"" + values_.prefab + "\" makes no void zone");
    if (go) core::PoolsManager::Despawn(go);
    return;
  }
  skills::PlagueZone::Values zoneValues;
  zoneValues.damage = damage;
  zoneValues.duration = values_.duration;
  zoneValues.damageDelay = values_.damageTickTime;
  zoneValues.radius = values_.radius;
  // The zone needs its values and owner before Run.
  zone->Set(zoneValues, &gameObject());
  zone->Run();
}

}  // namespace mobskills
