#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Json.h"
#include "src/backend/rpc/RetryBackoff.h"
#include "src/events/StoredCallList.h"

namespace events {

// The scores of finished event runs on their way to the event server, one at a time in order. A
// score is kept in the store ("PendingFinishPlayEvent") from the run's end until the server
// accepts it, so a refused or unanswered one is sent again after growing waits, and again after a
// restart; after kMaxTries refusals, counted across restarts, it is given up (logged), so a server
// that keeps refusing is not asked without end.
class FinishPlayQueue {
 public:
  static constexpr const char* kKey = "PendingFinishPlayEvent";
  static constexpr int kMaxTries = 6;
  static constexpr backend::RetryBackoff kWaits{4.0f, 60.0f};
  // The server accepted the score of a run of that event.
  using Accepted = std::function<void(int eventNumber, int score)>;

  explicit FinishPlayQueue(Accepted onAccepted);

  void Add(const std::string& eventName, int eventNumber, int score);
  // Sends the first kept score unless one is on its way (at each store-ready).
  void Resume();

 private:
  void SendFirst();
  void OnAccepted(const engine::Json& sent);
  void OnRefused(const engine::Json& sent);
  void OnNoReply(const engine::Json& sent);
  void SendAgainAfter(float seconds);

  Accepted onAccepted_;
  StoredCallList calls_{kKey};
  bool inFlight_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace events
