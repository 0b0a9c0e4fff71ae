#pragma once
#include "src/events/GameEventServerRequest.h"

namespace events {

// Tickets still to be had for watching advertisements today ("getMoreFreeAdsEnergyCount").
class GameEventServerEnergyAdsCount final : public GameEventServerIntRequest {
 public:
  using GameEventServerIntRequest::GameEventServerRequestOf;

  void Get();
};

}  // namespace events
