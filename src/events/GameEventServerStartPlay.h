#pragma once
#include "src/events/GameEventServerRequest.h"

namespace events {

// Starts a run on a common ticket ("startPlayEvent").
class GameEventServerStartPlay final : public GameEventServerVoidRequest {
 public:
  using GameEventServerVoidRequest::GameEventServerRequestOf;

  void Send();
};

}  // namespace events
