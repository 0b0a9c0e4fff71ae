/*
 * Fills an event's leaderboard by playing the part of other clients: requests are handed to the
 * server object as JSON text, with no network between. Around works out the rivals, and Seed logs
 * each one in, names it and finishes a run with the session it got. The first refusal ends Seed,
 * and accounts made until then stay.
 */
#include "apps/game/EventBoard.h"

#include <array>
#include <cstddef>
#include <utility>

#include "engine/Json.h"
#include "engine/Log.h"
#include "server/GameServer.h"

namespace event_board {
namespace {

using engine::Json;

constexpr std::array<const char*, 12> kNames = {"Arlen", "Brisa", "Corvin", "Dalia", "Edrik", "Fenna",
                                                "Galen", "Hesper", "Ilsa", "Joren", "Kestra", "Lucan"};
constexpr int kAvatars = 12;

// The reply's "result" of one JSON-RPC call; null when the server answered with an error.
Json Call(server::GameServer& server, const std::string& method, Json params) {
  const Json request = {{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}, {"id", "board"}};
  // A reply that does not parse also ends as null, which Succeeded counts as a refusal.
  const Json reply = Json::parse(server.Handle(request.dump()).body, nullptr, false);
  return reply.is_object() ? reply.value("result", Json()) : Json();
}

bool Succeeded(const Json& result, const std::string& what) {
  // A result without a code reads as -1, so silence is not taken for success.
  if (result.is_object() && result.value("code", -1) == 0) return true;
  engine::Log::Error("event board: " + what + " was refused: " + result.dump());
  return false;
}

}  // namespace

std::vector<Rival> Around(int count, int ownPlace, int ownPoints) {
  std::vector<Rival> rivals;
  for (int i = 0; i < count; ++i) {
    // Steps of 10 above and 7 below keep the points distinct and falling: count 5, ownPlace 2 and
    // ownPoints 100 give 120, 110, 93, 86, 79. After twelve rivals the names start over with the
    // next number, so index 12 is Arlen2.
    const int points = i < ownPlace ? ownPoints + 10 * (ownPlace - i) : ownPoints - 7 * (i - ownPlace + 1);
    const std::size_t name = static_cast<std::size_t>(i) % kNames.size();
    rivals.push_back({std::string(kNames[name]) + std::to_string(i / static_cast<int>(kNames.size()) + 1),
                      i % kAvatars + 1, points});
  }
  return rivals;
}

bool Seed(server::GameServer& server, const std::string& eventName, int eventNumber, const std::vector<Rival>& rivals) {
  const std::string number = std::to_string(eventNumber);
  for (std::size_t i = 0; i < rivals.size(); ++i) {
    // The index keeps devices apart within one event; seeding the same event and number again logs
    // in with the same device names.
    const std::string device = "board-" + eventName + "-" + number + "-" + std::to_string(i);
    const Json login = Call(server, "authByDeviceID", Json::array({device, Json::object()}));
    if (!Succeeded(login, "the login of " + device) || !login.value("data", Json()).is_string()) return false;
    const std::string session = login["data"].get<std::string>();
    const Rival& rival = rivals[i];
    if (!Succeeded(Call(server, "setProps",
                        Json::array({session, Json::array({"PlayerName", "IconID"}), Json::array({rival.name, rival.iconID})})),
                   "the name of " + device) ||
        !FinishRun(server, session, eventName, eventNumber, rival.points)) {
      return false;
    }
  }
  return true;
}

bool FinishRun(server::GameServer& server, const std::string& session, const std::string& eventName, int eventNumber,
               int points) {
  return Succeeded(Call(server, "finishPlayEvent", Json::array({session, eventName, std::to_string(eventNumber), points})),
                   "a run of " + eventName);
}

}  // namespace event_board
