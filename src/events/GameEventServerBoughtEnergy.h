#pragma once
#include "src/events/GameEventServerRequest.h"

namespace events {

// The golden tickets the player holds in the event ("getEventBoughtEnergy").
class GameEventServerBoughtEnergy final : public GameEventServerIntRequest {
 public:
  using GameEventServerIntRequest::GameEventServerRequestOf;

  void Get();
};

}  // namespace events
