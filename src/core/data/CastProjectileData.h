#pragma once
#include <utility>

#include "engine/Math.h"
#include "engine/Template.h"

namespace core {

// One projectile to cast, built by attacks and hit effects for the projectile casting.
class CastProjectileData {
 public:
  CastProjectileData(int damage, engine::Quaternion rotation, float velocityOffset, bool useSecondFirePoint,
                     engine::TemplateRef projGo, float lifetimeOffset, bool isHoming)
      : damage_(damage), rotation_(rotation), velocityOffset_(velocityOffset),
        useSecondFirePoint_(useSecondFirePoint), projGo_(std::move(projGo)), lifetimeOffset_(lifetimeOffset),
        isHoming_(isHoming) {}

  int Damage() const { return damage_; }
  engine::Quaternion Rotation() const { return rotation_; }
  float VelocityOffset() const { return velocityOffset_; }
  bool UseSecondFirePoint() const { return useSecondFirePoint_; }
  const engine::TemplateRef& ProjGo() const { return projGo_; }
  float LifetimeOffset() const { return lifetimeOffset_; }
  bool IsHoming() const { return isHoming_; }

 private:
  int damage_;
  engine::Quaternion rotation_;
  float velocityOffset_;
  bool useSecondFirePoint_;
  engine::TemplateRef projGo_;
  float lifetimeOffset_;
  bool isHoming_;
};

}  // namespace core
