#pragma once
#include "src/events/GameEventServerRequest.h"

namespace events {

// The runs the player played in the event ("getEventRunsCount"); a refusal is not logged.
class GameEventServerRunsCount final : public GameEventServerIntRequest {
 public:
  using GameEventServerIntRequest::GameEventServerRequestOf;

  void Get();
};

}  // namespace events
