#pragma once
#include <memory>
#include <string>

#include "engine/Json.h"
#include "src/core/events/Subscriptions.h"
#include "tests/support/ScriptedServerLogin.h"

namespace engine {
class GameObject;
}

namespace backend {
class ADSController;
}
namespace events {
struct GameEventChallengeData;
class GameEventStartPlayPanel;
class GameEventsTicketInfoPanel;
}  // namespace events

namespace events_testing {

// A logged-in client with the event start panel and the tickets panel of the menu, a stand-in
// advertisement and the served heroic challenge's record; replies are the local server's unless
// scripted.
class EventPanelsClient : public testing_support::ScriptedServerLogin {
 protected:
  static constexpr const char* kEventName = "tkHeroicChallenge";
  static constexpr int kEventNumber = 12;

  // Builds the panels again on every call; the rest once. With lastStand the record is a last
  // stand's and the start panel its party one.
  void Build(bool adsOnDevice = true, bool lastStand = false);
  // Opens the start panel for the record and steps until its counts are read.
  void Open();
  // Steps past a button's press, then a little for the server's reply.
  void Press(engine::GameObject& button, double seconds = 1.0);
  void Script(const std::string& method, int data);
  void ScriptCode(const std::string& method, int code);
  int Calls(const std::string& method) const;
  // The server's own number of a method for this client's account.
  int ServerNumber(const std::string& method);
  void OnStarted(const std::shared_ptr<events::GameEventChallengeData>& with);
  void OnTicketsClosed() { ++ticketsClosed; }

  backend::ADSController* ads = nullptr;
  std::shared_ptr<events::GameEventChallengeData> event;
  events::GameEventStartPlayPanel* start = nullptr;
  events::GameEventsTicketInfoPanel* tickets = nullptr;
  int started = 0;
  int ticketsClosed = 0;
  std::shared_ptr<events::GameEventChallengeData> startedWith;
  core::Subscriptions subs;
};

}  // namespace events_testing
