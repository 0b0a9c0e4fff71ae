#pragma once
#include "src/events/GameEventServerRequest.h"

namespace events {

// Credits a bought golden tickets pack, every pack but the two-ticket one ("buyEnergy").
class GameEventServerBuyEnergy final : public GameEventServerVoidRequest {
 public:
  using GameEventServerVoidRequest::GameEventServerRequestOf;

  void Set();
};

}  // namespace events
