#pragma once
#include "src/events/GameEventServerRequest.h"

namespace events {

// The player's leaderboard points in the event ("getMyRating").
class GameEventServerMyRating final : public GameEventServerIntRequest {
 public:
  using GameEventServerIntRequest::GameEventServerRequestOf;

  void Get();
};

}  // namespace events
