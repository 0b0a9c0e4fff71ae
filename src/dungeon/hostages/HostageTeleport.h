#pragma once
#include <string>

#include "engine/Component.h"

namespace dungeon {

// A freed hostage leaving the scene: after a delay its teleport effect plays from the pool and the
// character's object switches off.
class HostageTeleport : public engine::Component {
 public:
  static constexpr float kEffectLifetime = 4.0f;

  std::string teleportEffect;  // pooled effect template
  float teleportDelay = 4.0f;

  void StartTeleport();

 private:
  engine::Routine Teleport();
};

}  // namespace dungeon
