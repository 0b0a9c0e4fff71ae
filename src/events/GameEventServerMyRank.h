#pragma once
#include "src/events/GameEventServerRequest.h"

namespace events {

// The player's 0-based place on the event's leaderboard ("getMyRatingPosition").
class GameEventServerMyRank final : public GameEventServerIntRequest {
 public:
  using GameEventServerIntRequest::GameEventServerRequestOf;

  void Get();
};

}  // namespace events
