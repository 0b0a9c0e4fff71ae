/*
 * Provides the steps of a laser attack for a caller to run in order: Build takes rays from the
 * pool and aims them, Blast widens one and deals its damage, and Fade narrows them all and passes
 * each to Release. Nothing is stored here; the caller keeps the returned refs between steps. Blast
 * reads its hit line from the ray's own two points, so the damage follows what is drawn.
 */
#include "src/mobskills/LaserCross.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlayingSound.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/Material.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit.h"
#include "src/core/pools/PoolsManager.h"
#include "src/skills/attackobjects/HeroesInReach.h"

namespace mobskills {

namespace {
// Only these two layers shorten a ray; colliders on any other layer let it through.
constexpr std::uint32_t kWalls = (1u << engine::PhysicsLayers::Default) | (1u << engine::PhysicsLayers::Walls);
// The order matters: Build uses the ray's index as its direction, so a count of 2 gives +z and +x.
constexpr std::array<engine::Vector3, LaserCross::kMaxRays> kDirections = {
    engine::Vector3(0, 0, 1), engine::Vector3(1, 0, 0), engine::Vector3(0, 0, -1), engine::Vector3(-1, 0, 0)};

void SetWidth(engine::LineRenderer& ray, float width) {
  ray.set_startWidth(width);
  ray.set_endWidth(width);
}
}  // namespace

engine::Vector3 LaserCross::EndPoint(engine::Vector3 q, int direction, float length) {
  const engine::Vector3 from(q.x, kRayHeight, q.z);
  // An index out of range takes the nearest valid direction, so 7 becomes 3, which is -x.
  const engine::Vector3 d = kDirections[static_cast<std::size_t>(std::clamp(direction, 0, kMaxRays - 1))];
  engine::RaycastHit hit;
  if (length > 0 && engine::Physics::Raycast(from, d, hit, length, kWalls)) return hit.point;
  return from + d * length;
}

std::vector<engine::Ref<engine::LineRenderer>> LaserCross::Build(const Look& look, engine::Vector3 q, engine::Quaternion rotation,
                                                                 float length, int count, engine::Vector3 caster,
                                                                 engine::Ref<engine::PlayingSound>& aimSound) {
  std::vector<engine::Ref<engine::LineRenderer>> rays;
  // A count of 6 gives 4 rays and -1 gives none.
  const int n = std::clamp(count, 0, kMaxRays);
  rays.reserve(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    engine::GameObject* go = core::PoolsManager::Inst(look.ray, q, rotation);
    auto* line = go ? go->GetComponent<engine::LineRenderer>() : nullptr;
    if (!line) {
      engine::Log::Error("LaserCross: \"" + look.ray + "\" makes no line");
      if (go) core::PoolsManager::Despawn(go);
      // Every ray uses the same template, so the loop ends here; rays already built are kept.
      break;
    }
    SetWidth(*line, look.aimWidth);
    line->set_positionCount(2);
    line->SetPosition(0, engine::Vector3(q.x, kRayHeight, q.z));
    line->SetPosition(1, EndPoint(q, k, length));
    line->material().set_color(look.charge);
    rays.emplace_back(line);
  }
  aimSound = engine::AudioManager::Exists() ? engine::AudioManager::Get().PlayAt(kAimSound, caster)
                                            : engine::Ref<engine::PlayingSound>();
  return rays;
}

void LaserCross::Blast(engine::LineRenderer& ray, const Look& look, int damage, engine::GameObject* owner) {
  ray.material().set_color(look.explode);
  SetWidth(ray, look.blastWidth);
  // A released ray has no points left, so there would be no line to hit along.
  if (ray.positionCount() < 2) return;
  skills::HeroesInReach::DamageFirstAlong(ray.GetPosition(0), ray.GetPosition(1), kHitRadius, damage, owner, true);
}

// Rays and look are taken by value because the coroutine outlives the call; references could
// dangle after the first wait.
engine::Routine LaserCross::Fade(std::vector<engine::Ref<engine::LineRenderer>> rays, Look look) {
  float t = 0;
  while (true) {
    for (const engine::Ref<engine::LineRenderer>& ray : rays) {
      if (engine::LineRenderer* line = ray.get()) SetWidth(*line, look.blastWidth * (1 - std::clamp(t, 0.0f, 1.0f)));
    }
    if (t >= 1) break;
    co_await engine::NextFrame{};
    // t is the share of the fade that has passed: with fadingTime 0.5, a frame of 0.1 seconds adds
    // 0.2. A fadingTime of 0 or less jumps to 1 and avoids the division.
    t = look.fadingTime > 0 ? t + engine::Time::deltaTime() / look.fadingTime : 1.0f;
  }
  for (const engine::Ref<engine::LineRenderer>& ray : rays) {
    if (engine::LineRenderer* line = ray.get()) Release(*line, look);
  }
}

void LaserCross::Release(engine::LineRenderer& ray, const Look& look) {
  // The ray is reset before Despawn, so its next user does not inherit the blast's width, colour
  // or points.
  SetWidth(ray, 0);
  ray.material().set_color(look.charge);
  ray.set_positionCount(0);
  core::PoolsManager::Despawn(&ray.gameObject());
}

}  // namespace mobskills
