#pragma once
#include "src/events/GameEventServerRequest.h"

namespace events {

// Credits the two golden tickets of the small pack and of the one-time tickets offer ("buyEnergySmall").
class GameEventServerBuyEnergySmall final : public GameEventServerVoidRequest {
 public:
  using GameEventServerVoidRequest::GameEventServerRequestOf;

  void Set();
};

}  // namespace events
