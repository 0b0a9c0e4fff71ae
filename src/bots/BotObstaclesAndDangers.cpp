/*
 * Finds a point to which a bot can step out of danger. CheckObstacles casts rays for walls in a
 * fixed set of directions, and GetSafePoint then tests the open ones against mobs, projectiles,
 * rays, bombs and void zones. Except for rays, a danger is modelled as a guard, a short segment on
 * the ground across the way to it, and a direction is dangerous when its path crosses one. Set
 * must come first, then CheckObstacles; until a sweep is done GetSafePoint returns the bot's own
 * position.
 */
#include "src/bots/BotObstaclesAndDangers.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Layers.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/mobskills/MobsBombs.h"
#include "src/mobskills/MobsProjectiles.h"
#include "src/mobskills/MobsRays.h"
#include "src/mobskills/MobsVoids.h"
#include "src/player/health/MobHealth.h"

namespace bots {

namespace {
constexpr float kRadPerDeg = 3.14159265358979f / 180.0f;

float DangerDistance(engine::Vector3 a, engine::Vector3 b) {
  const engine::Vector3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// 0 degrees points along z and 90 along x, so sine goes with x here.
engine::Vector3 Direction(float degrees) {
  return engine::Vector3(std::sin(degrees * kRadPerDeg), 0, std::cos(degrees * kRadPerDeg));
}

engine::Vector3 Ground(engine::Vector3 p) { return engine::Vector3(p.x, 0, p.z); }
}  // namespace

void BotObstaclesAndDangers::Set(engine::GameObject& bot) {
  bot_ = &bot;
  mask_ = engine::Layers::GetMask({"Default", "Walls"});
  playerMask_ = engine::Layers::GetMask({"Player"});
  // Forgets the earlier sweep, whose results belonged to another bot or place.
  swept_ = false;
}

void BotObstaclesAndDangers::CheckObstacles() {
  // Raised one unit so that the rays do not run along the floor.
  const engine::Vector3 origin = bot_->transform().position() + engine::Vector3(0, 1, 0);
  for (int i = 0; i < SafeArc::kAngles; ++i) {
    anglesWithObstacles_[static_cast<std::size_t>(i)] = engine::Physics::Raycast(
        origin, Direction(static_cast<float>(i) * SafeArc::kStep), kWallRay, mask_, engine::Physics::QTI::Ignore);
  }
  swept_ = true;
}

// Solves for the crossing in x and z only. For a path from (0, 0) to (0, 10) and a guard from (-1,
// 4) to (1, 4), den is -20, t is 0.4 and u is 0.5, giving (0, 4). Touching an end counts. Parallel
// or zero-length segments never cross, and a miss leaves intersection at zero.
bool BotObstaclesAndDangers::LineSegmentsIntersection(engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3,
                                                      engine::Vector3 p4, engine::Vector3& intersection) {
  intersection = engine::Vector3(0);
  const engine::Vector3 d1 = p2 - p1;
  const engine::Vector3 d2 = p4 - p3;
  const float den = d1.x * d2.z - d1.z * d2.x;
  if (den == 0) return false;
  const float t = ((p1.z - p3.z) * d2.x - (p1.x - p3.x) * d2.z) / den;
  const float u = (d1.x * (p1.z - p3.z) - d1.z * (p1.x - p3.x)) / den;
  if (t < 0 || t > 1 || u < 0 || u > 1) return false;
  intersection = engine::Vector3(p1.x + d1.x * t, 0, p1.z + d1.z * t);
  return true;
}

// Puts the guard one unit from the center towards the bot, at right angles to that line and
// reaching h to each side. A center at (0, 0), a bot at (0, 5) and h of 2 give a guard from (-2,
// 1) to (2, 1).
void BotObstaclesAndDangers::GuardSegment(engine::Vector3 center, engine::Vector3 bot, float h, engine::Vector3& a,
                                          engine::Vector3& b) {
  const engine::Vector3 w = bot - center;
  const float length = std::sqrt(w.x * w.x + w.y * w.y + w.z * w.z);
  // When both points coincide there is no direction; the zero vector shrinks the guard to a point,
  // which no path crosses.
  const engine::Vector3 u = length > 0.00001f ? w / length : engine::Vector3(0);
  const engine::Vector3 c(center.x + u.x, 0, center.z + u.z);
  a = engine::Vector3(c.x - h * u.z, 0, c.z + h * u.x);
  b = engine::Vector3(c.x + h * u.z, 0, c.z - h * u.x);
}

bool BotObstaclesAndDangers::CheckMob(engine::Vector3 start, engine::Vector3 end, player::MobHealth*& nearest) const {
  nearest = nullptr;
  const engine::Vector3 position = bot_->transform().position();
  float nearestDistance = 0;
  for (player::MobHealth* mob : mobs_) {
    const engine::Vector3 at = mob->transform().position();
    const float distance = DangerDistance(at, position);
    if (distance >= kCloseMob) continue;
    // Done before the crossing test, so a mob that blocks the path can itself become nearest.
    if (!nearest || distance < nearestDistance) {
      nearest = mob;
      nearestDistance = distance;
    }
    engine::Vector3 a, b, crossing;
    GuardSegment(at, position, kMobGuard, a, b);
    if (LineSegmentsIntersection(start, end, a, b, crossing)) return true;
  }
  return false;
}

bool BotObstaclesAndDangers::Crosses(engine::Vector3 start, engine::Vector3 end, engine::Vector3 center, float h) const {
  engine::Vector3 a, b, crossing;
  GuardSegment(center, bot_->transform().position(), h, a, b);
  return LineSegmentsIntersection(start, end, a, b, crossing);
}

// Prepares guards once for each GetSafePoint call, so the sphere casts are not repeated for every
// direction.
void BotObstaclesAndDangers::FindProjectileGuards(float combatDistance) {
  projectileGuards_.clear();
  const engine::Vector3 position = bot_->transform().position();
  for (const mobskills::MobProjectileData* projectile : mobskills::MobsProjectiles::GetProjectiles()) {
    if (DangerDistance(projectile->position, position) > combatDistance) continue;
    engine::RaycastHit hit;
    const bool hits = engine::Physics::SphereCast(projectile->position, 1.0f, projectile->direction, hit, combatDistance,
                                                  playerMask_, engine::Physics::QTI::Ignore);
    // Only a projectile whose flight meets this bot first matters; one that would hit another
    // player is ignored.
    if (!hits || !hit.collider || &hit.collider->gameObject() != bot_) continue;
    Guard near;
    GuardSegment(projectile->position, position, kProjectileGuard, near.a, near.b);
    projectileGuards_.push_back(near);
    // The same guard half the combat distance beyond the bot, along the projectile's approach.
    const engine::Vector3 w = position - projectile->position;
    const float length = DangerDistance(position, projectile->position);
    const engine::Vector3 u = length > 0.00001f ? w / length : engine::Vector3(0);
    // With the projectile at (0, 0), the bot at (0, 6) and a combatDistance of 10, the near guard
    // lies at z 1 and the far one at z 11. Together they close the ways towards the projectile and
    // straight away from it, leaving the sideways ones.
    const engine::Vector3 c(position.x + u.x * combatDistance * 0.5f, 0, position.z + u.z * combatDistance * 0.5f);
    Guard far;
    far.a = engine::Vector3(c.x - kProjectileGuard * u.z, 0, c.z + kProjectileGuard * u.x);
    far.b = engine::Vector3(c.x + kProjectileGuard * u.z, 0, c.z - kProjectileGuard * u.x);
    projectileGuards_.push_back(far);
  }
}

bool BotObstaclesAndDangers::CheckProjectiles(engine::Vector3 start, engine::Vector3 end) const {
  engine::Vector3 crossing;
  for (const Guard& guard : projectileGuards_) {
    if (LineSegmentsIntersection(start, end, guard.a, guard.b, crossing)) return true;
  }
  return false;
}

bool BotObstaclesAndDangers::CheckRays(engine::Vector3 start, engine::Vector3 end) const {
  const engine::Vector3 path = end - start;
  const float length = std::sqrt(path.x * path.x + path.y * path.y + path.z * path.z);
  // The first unit of the path is left out, so a bot standing almost on a ray may still step off
  // it: a line crossed at 0.5 is not counted.
  const engine::Vector3 from = length > 0 ? start + path / length : start;
  const engine::Vector3 position = bot_->transform().position();
  for (const mobskills::MobRayData* ray : mobskills::MobsRays::GetRays()) {
    if (DangerDistance(ray->GetPosition(), position) > kRayReach || !(ray->GetTimePercentToBlast() > 0)) continue;
    const auto [a, b] = ray->GetLineCoordinates();
    engine::Vector3 crossing;
    if (!LineSegmentsIntersection(Ground(from), Ground(end), Ground(a), Ground(b), crossing)) continue;
    // Both points are flattened because the crossing has no height; a height difference would
    // otherwise lengthen the distance.
    if (DangerDistance(crossing, Ground(from)) < kRayNear) return true;
  }
  return false;
}

bool BotObstaclesAndDangers::CheckBombs(engine::Vector3 start, engine::Vector3 end, float combatDistance) const {
  const engine::Vector3 position = bot_->transform().position();
  for (const mobskills::MobBombData* bomb : mobskills::MobsBombs::GetBombs()) {
    // A copy, so the nudge below leaves the bomb's own position untouched.
    engine::Vector3 center = bomb->position;
    // Right under the bot the way to it has no direction: a random nudge gives it one.
    if (center.x == position.x && center.z == position.z) {
      center.x += engine::Random::Range(-1.0f, 1.0f);
      center.z += engine::Random::Range(-1.0f, 1.0f);
    }
    if (DangerDistance(center, position) > combatDistance) continue;
    // The guard is as wide to each side as the bomb's damage reaches, so bigger blasts close more
    // directions.
    if (Crosses(start, end, center, bomb->damageDistance)) return true;
  }
  return false;
}

bool BotObstaclesAndDangers::CheckVoidZones(engine::Vector3 start, engine::Vector3 end) const {
  const engine::Vector3 position = bot_->transform().position();
  bool sawEmpty = false;
  for (const mobskills::MobVoidData* zone : mobskills::MobsVoids::GetVoids()) {
    if (!zone) {
      sawEmpty = true;
      continue;
    }
    if (DangerDistance(zone->position, position) > kVoidReach) continue;
    if (Crosses(start, end, zone->position, zone->damageDistance)) return true;
  }
  // Empty entries are removed only after the loop, since changing the list while walking it could
  // invalidate the iteration. When a zone blocks the path first, they wait for a later call.
  if (sawEmpty) mobskills::MobsVoids::RemoveNulls();
  return false;
}

// Tests paths of length combatDistance, but the returned point lies only speed away from the bot.
// With no danger found the bot's own position is returned, meaning it can stay. Otherwise the
// direction comes from SafeArc::BestMiddle, unless a close mob makes distance from it the deciding
// factor.
engine::Vector3 BotObstaclesAndDangers::GetSafePoint(float combatDistance, float speed) {
  freeCount_ = 0;
  const engine::Vector3 position = bot_->transform().position();
  if (!swept_) return position;
  const engine::Vector3 s = position + engine::Vector3(0, 1, 0);
  mobs_ = mobs::RoomMobsManager::Get().GetMobsInRadius(Ground(s), combatDistance, nullptr);
  FindProjectileGuards(combatDistance);
  int dangers = 0;
  player::MobHealth* closeMob = nullptr;
  for (int i = 0; i < SafeArc::kAngles; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    if (anglesWithObstacles_[slot]) {
      ways_[slot] = SafeArc::Way::blocked;
      continue;
    }
    const float angle = static_cast<float>(i) * SafeArc::kStep;
    const engine::Vector3 start = Ground(s);
    const engine::Vector3 end = start + Direction(angle) * combatDistance;
    // CheckMob stands first because the later checks are skipped once one succeeds, and closeMob
    // has to be refreshed for each open direction.
    if (CheckMob(start, end, closeMob) || CheckProjectiles(start, end) || CheckRays(start, end) ||
        CheckBombs(start, end, combatDistance) || CheckVoidZones(start, end)) {
      ways_[slot] = SafeArc::Way::dangerous;
      ++dangers;
      continue;
    }
    ways_[slot] = SafeArc::Way::safe;
    // Only the first freeCount_ entries are valid; the rest may be left from earlier calls.
    freeAngles_[static_cast<std::size_t>(freeCount_++)] = angle;
  }
  if (dangers == 0) return position;
  engine::Vector3 answer = s + Direction(SafeArc::BestMiddle(ways_)) * speed;
  if (closeMob) {
    const engine::Vector3 m = closeMob->transform().position();
    float farthest = -1;
    for (int i = 0; i < freeCount_; ++i) {
      const engine::Vector3 candidate = s + Direction(freeAngles_[static_cast<std::size_t>(i)]) * speed;
      const engine::Vector3 d = candidate - m;
      const float square = d.x * d.x + d.y * d.y + d.z * d.z;
      // Takes the free point farthest from the mob that still lies within combat distance of it.
      // With a limit of 6, squared distances of 14 and 26 pick 26, while 40 is over 36 and drops
      // out. If none fits, the BestMiddle answer stands.
      if (square < combatDistance * combatDistance && square > farthest) {
        answer = candidate;
        farthest = square;
      }
    }
  }
  return answer;
}

}  // namespace bots
