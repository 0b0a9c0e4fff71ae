#pragma once
#include "src/events/GameEventServerRequest.h"

namespace events {

// Starts a run on a golden ticket ("startPlayEventWithBoughtEnergy").
class GameEventServerStartPlayWithBoughtEnergy final : public GameEventServerVoidRequest {
 public:
  using GameEventServerVoidRequest::GameEventServerRequestOf;

  void Send();
};

}  // namespace events
