#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Json.h"
#include "src/backend/store/ModifiedPrefsFile.h"
#include "src/core/events/Subscriptions.h"

namespace backend {

struct NetworkPrefsTimings;

// The store's write queue: waiting writes (one per key, newest value), the write in flight, and
// every unconfirmed write kept on the device in a ModifiedPrefsFile so it survives a restart.
// A write belongs to the account whose store was loaded when it was made: kept writes of an
// account go only to that account, once a load shows it is the one logged in; the others stay
// kept for their account.
class NetworkPrefsQueue {
 public:
  // Restores the unconfirmed writes of an earlier run. Those naming no account (older builds)
  // wait until the first SendNext; the others until a load names their account.
  NetworkPrefsQueue();
  NetworkPrefsQueue(const NetworkPrefsQueue&) = delete;
  NetworkPrefsQueue& operator=(const NetworkPrefsQueue&) = delete;

  // Queues the pairs with one save; false when the save did not reach the device.
  bool AddToQueue(const std::string& key, const engine::Json& value);
  bool AddToQueue(const std::vector<std::string>& keys, const std::vector<engine::Json>& values);
  void SendNext();
  // Resends the write in flight with the session valid now.
  void Send();
  // Per frame: resends an unanswered write, and sends writes whose back-off has passed.
  void CheckStuck();
  // Drops every unsent and unconfirmed write of the account left (an account switch) and ignores
  // replies to them; the next load names the account the writes from then on belong to.
  void Clear();

  // A store load is asked: writes confirmed until it is answered may be missing from its reply.
  void BeginLoad();
  // The answered load's values with the writes it may have missed laid over them. Its "AccountId"
  // names the logged-in account once, which takes over the kept writes made for it.
  engine::Json EndLoad(engine::Json loaded);

  const engine::Json& modifiedData() const { return modifiedData_; }
  int pendingCount() const;
  bool hasWaiting() const { return !data_.empty(); }

 private:
  struct Backoff {
    int rejections = 0;
    float notBefore = 0.0f;
  };
  struct InFlight {
    std::string key;
    engine::Json value;
    std::unordered_set<std::string> sendIds;
  };

  bool Save();
  void TakeAccount(const engine::Json& loaded);
  void Confirm();
  void Reject(const std::string& requestId, std::string_view why);
  void OnReply(const std::string& requestId, const engine::Json& result);
  void OnError(const std::string& requestId, const engine::Json& reply);
  void OnConnectionFixed();
  bool Sendable(const std::string& key) const;
  void ForgetSend(const std::string& requestId);
  static const NetworkPrefsTimings& Timings();

  ModifiedPrefsFile file_;
  // The logged-in account, empty until a load names it; modifiedData_ and data_ are its writes.
  std::string account_;
  // Kept writes of other accounts (and, until a load names it, of this one): account id to writes.
  engine::Json otherAccounts_ = engine::Json::object();
  engine::Json modifiedData_ = engine::Json::object();
  engine::Json data_ = engine::Json::object();
  bool hasInFlight_ = false;
  InFlight inFlight_;
  float lastSendingTime_ = 0.0f;
  std::unordered_map<std::string, Backoff> backoff_;
  // Sends of each key still unanswered, with the real time they left: a newer value of the key
  // waits until they settle, so a late one cannot land over it.
  std::unordered_map<std::string, std::unordered_map<std::string, float>> unsettled_;
  bool loading_ = false;
  engine::Json confirmedWhileLoading_ = engine::Json::object();
  std::uint64_t generation_ = 0;
  core::Subscriptions subs_;
};

}  // namespace backend
