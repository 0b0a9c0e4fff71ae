#pragma once
#include "engine/Component.h"

namespace mobs {

// Makes the realtime service take networked objects from the game's pools and give them back.
class PoolBridge final : public engine::Component {
 public:
  void Start() override;
};

}  // namespace mobs
