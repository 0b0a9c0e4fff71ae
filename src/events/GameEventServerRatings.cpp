/*
 * Requests one leaderboard page and turns the reply's flat array into ordered pairs. An empty
 * array is a valid empty page, while a "data" that is no array fails the request.
 */
#include "src/events/GameEventServerRatings.h"

#include <algorithm>
#include <cstdint>

#include "engine/Log.h"

namespace events {
namespace {

constexpr GameEventServerTexts kRatingsTexts{"getRatings",
                                             "<color=#E72424FF>GET RATINGS ERROR: Code: ", ErrorReplyShape::M,
                                             "Something went wrong in get ratings, code: "};

}  // namespace

std::optional<GameEventServerRatings::Ratings> GameEventServerRatings::Read(const engine::Json& data) {
  if (!data.is_array()) return std::nullopt;
  Ratings ratings;
  for (std::size_t i = 0; i < data.size(); ++i) {
    if (!data[i].is_string()) continue;
    const std::string id = data[i].get<std::string>();
    // The index is not advanced here, so the next element may still be a key: ["a", 50, "b", "c",
    // 40] gives a 50 and c 40.
    if (i + 1 == data.size() || !data[i + 1].is_number_integer()) {
      engine::Log::Error("getRatings: the account " + id + " has no integer points after it; skipped");
      continue;
    }
    // Steps onto the points before the duplicate check, so a repeated account's points are passed
    // over too.
    const int points = static_cast<int>(static_cast<std::int32_t>(data[++i].get<std::int64_t>()));
    if (std::any_of(ratings.begin(), ratings.end(), [&](const auto& entry) { return entry.first == id; })) {
      engine::Log::Error("getRatings: the account " + id + " comes twice; its first place is kept");
      continue;
    }
    ratings.emplace_back(id, points);
  }
  return ratings;
}

void GameEventServerRatings::Get() {
  Send(
      kRatingsTexts,
      [onSuccess = std::move(onSuccess_)](const engine::Json& reply) {
        // Send runs this only for an object reply, which value() needs.
        const std::optional<Ratings> ratings = Read(reply.value("data", engine::Json()));
        if (!ratings) {
          engine::Log::Error("getRatings: the reply's \"data\" is no array: " +
                             reply.value("data", engine::Json()).dump());
          return false;
        }
        if (onSuccess) onSuccess(*ratings);
        return true;
      },
      engine::Json(offset_));
}

}  // namespace events
