#pragma once
#include "src/events/GameEventServerRequest.h"

namespace events {

// The common tickets the player holds in the event ("getEventEnergy").
class GameEventServerEnergy final : public GameEventServerIntRequest {
 public:
  using GameEventServerIntRequest::GameEventServerRequestOf;

  void Get();
};

}  // namespace events
