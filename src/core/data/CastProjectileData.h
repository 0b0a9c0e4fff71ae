#pragma once
#include <string>

#include "engine/Math.h"

namespace core {

// One projectile of a mob's volley.
struct CastProjectileData {
  int damage = 0;
  engine::Quaternion rotation;
  float velocityOffset = 0;
  // Carried for the pattern tasks; the casts leave from the mob's one fire point.
  bool useSecondFirePoint = false;
  // Empty: the mob's own projectile.
  std::string projGo;
  float lifetimeOffset = 0;
  bool isHoming = false;
};

}  // namespace core
