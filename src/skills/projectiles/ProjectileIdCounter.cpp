/*
 * Hands out blocks of consecutive projectile ids from one running counter.
 */
#include "src/skills/projectiles/ProjectileIdCounter.h"

#include "engine/Singleton.h"

namespace skills {

ProjectileIdCounter& ProjectileIdCounter::Get() { return engine::Singleton<ProjectileIdCounter>::Get(); }

std::int32_t ProjectileIdCounter::Reserve(std::int32_t count) {
  // From 10, Reserve(3) returns 11 for ids 11 to 13 and leaves the counter at 14, so the next
  // block starts at 15.
  const std::int32_t first = value_ + 1;
  value_ += count + 1;
  return first;
}

}  // namespace skills
