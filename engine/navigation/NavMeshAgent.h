#pragma once
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

class NavMeshData;

// Moves its object along the navigation mesh towards a destination. Paths are planned when a
// destination is set (pathPending stays true until the next Update plans it), then the agent
// accelerates along the corners and stops within stoppingDistance. It never rotates the object
// unless updateRotation is set.
class NavMeshAgent : public Component {
 public:
  NavMeshAgent();
  ~NavMeshAgent() override;

  // False when the agent is not on a mesh.
  bool SetDestination(Vector3 target);
  Vector3 destination() const { return destination_; }
  void set_destination(Vector3 target) { SetDestination(target); }
  // Moves to position (snapped onto the mesh within a short reach) and drops the path.
  bool Warp(Vector3 position);
  void ResetPath();
  // Same as isStopped = true: the path is kept.
  void Stop() { set_isStopped(true); }

  bool isStopped() const { return isStopped_; }
  void set_isStopped(bool stopped);
  bool hasPath() const { return hasPath_; }
  bool pathPending() const { return pathPending_; }
  bool isOnNavMesh() const;
  // Along the path's remaining corners; infinity while a path is pending.
  float remainingDistance() const;
  const NavMeshPath& path() const { return path_; }
  Vector3 steeringTarget() const;

  Vector3 velocity() const { return velocity_; }
  void set_velocity(Vector3 v) { velocity_ = v; }
  Vector3 desiredVelocity() const { return desiredVelocity_; }

  float speed() const { return speed_; }
  void set_speed(float v) { speed_ = v; }
  float acceleration() const { return acceleration_; }
  void set_acceleration(float v) { acceleration_ = v; }
  float angularSpeed() const { return angularSpeed_; }
  void set_angularSpeed(float v) { angularSpeed_ = v; }
  float stoppingDistance() const { return stoppingDistance_; }
  void set_stoppingDistance(float v) { stoppingDistance_ = v; }
  float radius() const { return radius_; }
  void set_radius(float v) { radius_ = v; }
  float height() const { return height_; }
  void set_height(float v) { height_ = v; }
  int avoidancePriority() const { return avoidancePriority_; }
  void set_avoidancePriority(int v) { avoidancePriority_ = v; }
  int areaMask() const { return areaMask_; }
  void set_areaMask(int mask) { areaMask_ = mask; }
  bool updatePosition() const { return updatePosition_; }
  void set_updatePosition(bool v) { updatePosition_ = v; }
  bool updateRotation() const { return updateRotation_; }
  void set_updateRotation(bool v) { updateRotation_ = v; }
  bool autoBraking() const { return autoBraking_; }
  void set_autoBraking(bool v) { autoBraking_ = v; }
  // The simulated position (the object's, while updatePosition is set).
  Vector3 nextPosition() const { return position_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool Plan();
  void Move(float dt);
  bool SnapToMesh(Vector3 around, float reach);

  std::shared_ptr<const NavMeshData> mesh_;
  std::uint64_t meshVersion_ = 0;
  NavMeshPath path_;
  std::size_t corner_ = 0;
  Vector3 destination_{0, 0, 0};
  Vector3 position_{0, 0, 0};
  Vector3 velocity_{0, 0, 0};
  Vector3 desiredVelocity_{0, 0, 0};
  float speed_ = 3.5f;
  float acceleration_ = 8;
  float angularSpeed_ = 120;
  float stoppingDistance_ = 0;
  float radius_ = 0.5f;
  float height_ = 2;
  int avoidancePriority_ = 50;
  int areaMask_ = -1;
  bool isStopped_ = false;
  bool hasPath_ = false;
  bool pathPending_ = false;
  bool updatePosition_ = true;
  bool updateRotation_ = false;
  bool autoBraking_ = true;
};

}  // namespace engine
