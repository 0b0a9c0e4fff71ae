#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "src/bots/SafeArc.h"

namespace engine {
class GameObject;
}
namespace player {
class MobHealth;
}

namespace bots {

// A bot's dodging: a sweep of short rays for walls in 72 directions, then a search of the open ones
// against the live dangers for the middle of the widest safe arc, or, with a mob close, the safe
// step farthest from it. The buffers are the object's own and kept between searches.
class BotObstaclesAndDangers {
 public:
  static constexpr float kWallRay = 3.0f;
  static constexpr float kCloseMob = 10.0f;
  static constexpr float kMobGuard = 1.0f;
  static constexpr float kProjectileGuard = 1.25f;
  static constexpr float kRayReach = 100.0f;
  static constexpr float kRayNear = 7.0f;
  static constexpr float kVoidReach = 7.0f;

  void Set(engine::GameObject& bot);
  void CheckObstacles();
  engine::Vector3 GetSafePoint(float combatDistance, float speed);

  // Path p1->p2 against segment p3->p4 in x and z, both ends included; parallel ones never meet.
  static bool LineSegmentsIntersection(engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3, engine::Vector3 p4,
                                       engine::Vector3& intersection);
  // The segment of half-length h across the line from a danger at center towards the bot at bot,
  // one unit from the danger.
  static void GuardSegment(engine::Vector3 center, engine::Vector3 bot, float h, engine::Vector3& a, engine::Vector3& b);

 private:
  // Mobs closer than kCloseMob to the bot guard it; nearest is the nearest of those examined.
  bool CheckMob(engine::Vector3 start, engine::Vector3 end, player::MobHealth*& nearest) const;
  // The live dangers of the boss rooms' registries.
  bool CheckProjectiles(engine::Vector3 start, engine::Vector3 end) const;
  bool CheckRays(engine::Vector3 start, engine::Vector3 end) const;
  bool CheckBombs(engine::Vector3 start, engine::Vector3 end, float combatDistance) const;
  bool CheckVoidZones(engine::Vector3 start, engine::Vector3 end) const;
  // The guards of the projectiles that fly at the bot, found once per search: their answer is the
  // same for every direction tried.
  void FindProjectileGuards(float combatDistance);
  bool Crosses(engine::Vector3 start, engine::Vector3 end, engine::Vector3 center, float h) const;

  engine::GameObject* bot_ = nullptr;
  std::uint32_t mask_ = 0;
  bool swept_ = false;
  std::array<bool, SafeArc::kAngles> anglesWithObstacles_{};
  std::array<SafeArc::Way, SafeArc::kAngles> ways_{};
  std::array<float, SafeArc::kAngles> freeAngles_{};
  int freeCount_ = 0;
  // The living mobs around the bot, gathered once per search.
  std::vector<player::MobHealth*> mobs_;
  struct Guard {
    engine::Vector3 a;
    engine::Vector3 b;
  };
  // Kept between searches so a search allocates nothing once it has seen as many.
  std::vector<Guard> projectileGuards_;
  std::uint32_t playerMask_ = 0;
};

}  // namespace bots
