#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "src/events/StoredCallList.h"

namespace events {

// Pass records of claimed events on their way out of the server-synced store ("removeProp"). A
// key is kept in the store ("PendingRemoveProp") from the claim's batch until the server answers
// code 0, so a refused, failed or unanswered removal is sent again at the next store-ready, also
// after a restart. The claim's pay is in the same batch, so a resend never pays again.
class RemovePropQueue {
 public:
  static constexpr const char* kKey = "PendingRemoveProp";
  // True when the server removed the key.
  using Done = std::function<void(bool removed)>;

  // The kept list with key added, as the text to write in the claim's batch under kKey.
  static std::string WithKey(const std::string& key);
  // Sends the removal of a key already kept; onDone hears the outcome once.
  void Send(const std::string& key, Done onDone = {});
  // Sends every kept key that is not on its way.
  void Resume();
  engine::Json Pending() const { return calls_.Read(); }

 private:
  void OnReply(const std::string& key, bool removed);

  StoredCallList calls_{kKey};
  std::vector<std::string> inFlight_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace events
