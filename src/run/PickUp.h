#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace run {

// A pooled level pickup: when this client's hero comes within reach it applies its game effects
// to that hero and goes back to its pool. Each client picks up its own copies.
class PickUp final : public engine::Component {
 public:
  // Reach of the hero, in world units.
  static constexpr float kPickUpDistance = 1.5f;

  // Names of game effects, applied in order.
  void SetEffects(std::vector<std::string> effects) { effects_ = std::move(effects); }
  // Not taken for that many seconds of game time from now.
  void HoldFor(float seconds);

  void Update() override;

 private:
  std::vector<std::string> effects_;
  float heldUntil_ = 0;
};

}  // namespace run
