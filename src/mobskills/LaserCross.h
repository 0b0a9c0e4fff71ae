#pragma once
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class LineRenderer;
class PlayingSound;
}

namespace mobskills {

// One laser cross as the crosses and the death burst draw it: up to four pooled rays from a point
// along +z, +x, −z and −x at chest height, each stopped by the first wall; they aim thin, blast wide
// once (the first hero met that this client hurts: its own, and the master's bots), then fade out
// and go back to their pool.
class LaserCross {
 public:
  static constexpr float kRayHeight = 1.8f;
  static constexpr float kHitRadius = 1.0f;
  static constexpr int kMaxRays = 4;
  static constexpr const char* kAimSound = "spiderBotLaserAim";
  static constexpr const char* kShootSound = "spiderBotLazerShoot";

  // Authored with the skill: the ray template, its widths, its fade and its two looks.
  struct Look {
    std::string ray;
    float aimWidth = 0.1f;
    float blastWidth = 0.9f;
    float fadingTime = 0.5f;
    engine::Color charge{1.0f, 0.35f, 0.3f, 0.6f};
    engine::Color explode{1.0f, 0.15f, 0.1f, 1.0f};
  };

  // The ray's far end from (q.x, 1.8, q.z) along one of the four directions: the first wall within
  // length, else length away.
  static engine::Vector3 EndPoint(engine::Vector3 q, int direction, float length);
  // Takes count rays (cut to four) from the pool at q, aiming; a template that makes no line is
  // logged and gives fewer. The aiming sound plays at the caster.
  static std::vector<engine::Ref<engine::LineRenderer>> Build(const Look& look, engine::Vector3 q, engine::Quaternion rotation,
                                                              float length, int count, engine::Vector3 caster,
                                                              engine::Ref<engine::PlayingSound>& aimSound);
  // The ray turns to its blast and hits along its whole length.
  static void Blast(engine::LineRenderer& ray, const Look& look, int damage, engine::GameObject* owner);
  // Widths shrink from the blast's to 0 over the fade, then every ray goes back to its pool.
  static engine::Routine Fade(std::vector<engine::Ref<engine::LineRenderer>> rays, Look look);
  // Thin, aiming, without points, back in its pool.
  static void Release(engine::LineRenderer& ray, const Look& look);
};

}  // namespace mobskills
