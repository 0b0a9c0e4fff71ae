#pragma once
#include "src/events/GameEventServerRequest.h"

namespace events {

// Seconds until the next free common ticket ("getTimeToNextEventEnergy").
class GameEventServerTimeToNextEnergy final : public GameEventServerIntRequest {
 public:
  using GameEventServerIntRequest::GameEventServerRequestOf;

  void Get();
};

}  // namespace events
