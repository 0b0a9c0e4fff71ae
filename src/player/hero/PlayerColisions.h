#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/PhysicsLayers.h"

namespace engine {
class Transform;
}

namespace player {

// Keeps the own player hero out of obstacles and walls and on the floor: its movement sets the
// position directly, so after every frame this pushes the hero back out of what it walked into and
// undoes a step that passed through a wall. It starts switched off: whoever places the hero switches
// it on afterwards (so the placement is not undone as a step), teleports switch it off meanwhile.
class PlayerColisions final : public engine::Component {
 public:
  float playerRadius() const { return playerRadius_; }
  std::uint32_t wallsLayermsk() const { return wallsLayermsk_; }

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

  // One collision check against the mask; true when the hero was pushed out of an obstacle.
  bool CheckObsticals(std::uint32_t mask, bool wallPass);

  bool isOnGround() const { return isOnGround_; }

 private:
  // Bot heroes and heroes owned by another client are left alone.
  bool IsOwnPlayerHero() const;
  engine::Vector3 CastPosition() const;
  // How deep an obstacle on the side of the sweep direction reaches into the hero's body; 0 for none.
  float Penetration(engine::Vector3 direction, std::uint32_t mask) const;
  // Moves the hero along the axis out of the obstacles on both sides; true when it moved.
  bool PushOut(engine::Vector3 axis, std::uint32_t mask);
  void KeepOnGround();
  void RememberPositions();

  bool isOnGround_ = true;
  engine::Vector3 oldPosition_{0.0f};
  engine::Vector3 oldOriginPosition_{0.0f};
  // Where the obstacle casts start; without one they start at body height above the hero.
  engine::Ref<engine::Transform> castPoint_;
  float castSphereRadius_ = 0.3f;
  std::uint32_t layerMask_ = 1u << engine::PhysicsLayers::Default;
  bool skipWallChecking_ = false;
  bool skipCheckGravity_ = false;
  float playerRadius_ = 0.6f;
  std::uint32_t wallsLayermsk_ = 1u << engine::PhysicsLayers::Walls;
  float offset_ = 0.6f;
};

}  // namespace player
