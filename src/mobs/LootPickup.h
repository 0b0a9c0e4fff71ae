#pragma once
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace mobs {

// A pickup dropped by a mob's loot on this client. It stands in the world until the level's
// pick-ups collect it; meanwhile it only tells what dropped.
class LootPickup final : public engine::Component {
 public:
  // Pickups of that kind now standing in this client's scene.
  static int CountActive(std::string_view kind);

  explicit LootPickup(std::string kind = {}) : kind_(std::move(kind)) {}
  const std::string& kind() const { return kind_; }

 private:
  std::string kind_;
};

}  // namespace mobs
