#pragma once
#include <functional>
#include <string>

namespace events {

// The event server's small energy purchase: "buyEnergySmall" with the session, the event's name and
// its number as text; a reply with "code" 0 is a success, anything else (or no reply) a failure.
class GameEventServerBuyEnergySmall {
 public:
  using Handler = std::function<void()>;

  GameEventServerBuyEnergySmall(Handler onSuccess, Handler onFailure, std::string eventName, int eventNumber);

  // Before login nothing is sent and the failure runs at once.
  void Set();

 private:
  Handler onSuccess_;
  Handler onFailure_;
  std::string eventName_;
  int eventNumber_;
};

}  // namespace events
