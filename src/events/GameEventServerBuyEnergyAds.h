#pragma once
#include "src/events/GameEventServerRequest.h"

namespace events {

// Credits a common ticket for a watched advertisement ("buyEnergyAds").
class GameEventServerBuyEnergyAds final : public GameEventServerVoidRequest {
 public:
  using GameEventServerVoidRequest::GameEventServerRequestOf;

  void Set();
};

}  // namespace events
