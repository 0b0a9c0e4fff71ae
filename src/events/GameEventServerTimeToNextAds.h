#pragma once
#include "src/events/GameEventServerRequest.h"

namespace events {

// Seconds until an advertisement may give a ticket again ("getTimeToNextFreeAdsEnergy").
class GameEventServerTimeToNextAds final : public GameEventServerIntRequest {
 public:
  using GameEventServerIntRequest::GameEventServerRequestOf;

  void Get();
};

}  // namespace events
