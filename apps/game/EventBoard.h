#pragma once
#include <string>
#include <vector>

namespace server {
class GameServer;
}

// Other players on a points event's leaderboard, made on a game server in this process for looks
// at the event's screens and for tests that need a crowded board.
namespace event_board {

struct Rival {
  std::string name;
  int iconID = 1;
  int points = 0;
};

// count rivals with points of their own: ownPlace of them above ownPoints, the rest below, so a
// player with ownPoints stands at the 0-based ownPlace. ownPoints must exceed count - ownPlace.
std::vector<Rival> Around(int count, int ownPlace, int ownPoints);

// Makes an account for each rival (devices named after the event and the rival's index), gives it
// its name and avatar and one finished run of its points in the event. False, logged, at the first
// call the server refuses.
bool Seed(server::GameServer& server, const std::string& eventName, int eventNumber, const std::vector<Rival>& rivals);

// One finished run of points in the event for the session's account.
bool FinishRun(server::GameServer& server, const std::string& session, const std::string& eventName, int eventNumber,
               int points);

}  // namespace event_board
