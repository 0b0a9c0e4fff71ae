#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace realtime {
class NetworkView;
}

namespace skills {

// A pooled projectile of heroes and mobs. Its caster sets the shot before Run; every client flies
// the same ids, so hits can name a projectile across clients. It goes back to its pool at the end
// of its life.
class Projectile : public engine::Component {
 public:
  // The template's flight.
  void SetFlight(float velocity, float lifetime, float radius);
  float velocity() const { return velocity_; }
  float lifetime() const { return lifetime_; }
  float radius() const { return radius_; }

  // The per-shot state of a pooled copy goes; it starts from where it stands.
  void ResetProjectile();
  void SetID(std::int32_t id) { id_ = id; }
  std::int32_t ID() const { return id_; }
  void SetOwner(realtime::NetworkView* owner);
  realtime::NetworkView* owner() const { return owner_.get(); }
  void SetStartPosition(engine::Vector3 position) { startPosition_ = position; }
  engine::Vector3 startPosition() const { return startPosition_; }
  void SetHitDamage(int damage) { hitDamage_ = damage; }
  int hitDamage() const { return hitDamage_; }
  void SetVelocityOffset(float offset) { velocityOffset_ = offset; }
  float velocityOffset() const { return velocityOffset_; }
  void SetLifetimeOffset(float offset) { lifetTimeOffset_ = offset; }
  float lifetTimeOffset() const { return lifetTimeOffset_; }
  void SetCheckWallPoint(engine::Vector3 point) { checkWallPoint_ = point; }
  engine::Vector3 checkWallPoint() const { return checkWallPoint_; }
  void SetHoming(bool homing) { isHoming_ = homing; }
  bool isHoming() const { return isHoming_; }
  void SetTarget(engine::GameObject* target);
  engine::GameObject* target() const { return target_.get(); }
  bool isRunning() const { return running_; }

  virtual void Run();
  void Update() override;

 private:
  float velocity_ = 20;
  float lifetime_ = 3;
  float radius_ = 0.3f;
  std::int32_t id_ = 0;
  engine::Ref<realtime::NetworkView> owner_;
  float creationTime_ = 0;
  engine::Vector3 startPosition_;
  int hitDamage_ = 0;
  float velocityOffset_ = 0;
  float lifetTimeOffset_ = 0;
  engine::Vector3 checkWallPoint_;
  bool isHoming_ = false;
  engine::Ref<engine::GameObject> target_;
  bool running_ = false;
};

}  // namespace skills
