#pragma once
#include <string>
#include <utility>
#include <vector>

#include "src/events/GameEventServerRequest.h"

namespace events {

// A page of the event's leaderboard from place offset ("getRatings"): account ids with their
// points, in leaderboard order.
class GameEventServerRatings final
    : public GameEventServerRequestOf<std::function<void(const std::vector<std::pair<std::string, int>>&)>> {
 public:
  using Ratings = std::vector<std::pair<std::string, int>>;

  GameEventServerRatings(std::function<void(const Ratings&)> onSuccess, Handler onFail, std::string eventName,
                         int eventNumber, int offset)
      : GameEventServerRequestOf(std::move(onSuccess), std::move(onFail), std::move(eventName), eventNumber),
        offset_(offset) {}

  void Get();
  // The flat "data" array [account id, points, ...]: each string is a key and the element after it
  // its points; other elements are skipped. Null when data is no array.
  static std::optional<Ratings> Read(const engine::Json& data);

 private:
  int offset_;
};

}  // namespace events
