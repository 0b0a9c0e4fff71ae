#pragma once
#include <string>
#include <utility>

#include "engine/Component.h"

namespace dungeon {

// A freed hostage leaving the scene: after a delay its teleport effect plays from the pool and the
// character's object switches off.
class HostageTeleport : public engine::Component {
 public:
  static constexpr float kEffectLifetime = 4.0f;

  // Authored: the pooled effect template and the seconds before it plays.
  void set_teleportEffect(std::string effect) { teleportEffect_ = std::move(effect); }
  void set_teleportDelay(float seconds) { teleportDelay_ = seconds; }

  void StartTeleport();

 private:
  engine::Routine Teleport();

  std::string teleportEffect_;
  float teleportDelay_ = 4.0f;
};

}  // namespace dungeon
