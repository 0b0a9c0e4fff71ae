/*
 * Moves each write from the waiting set data_ to the single in-flight slot and on to the server,
 * and drops it from modifiedData_ and the device file once it is confirmed or given up.
 * AddToQueue, a settled reply, a fixed connection and CheckStuck all lead to SendNext, which fills
 * the slot only when it is empty. Replies come back through OnReply or OnError, and Confirm or
 * Reject empties the slot before the next send. A load is bracketed by BeginLoad and EndLoad,
 * which lays local writes over the loaded values and learns the account. Clear starts a new
 * generation, so replies to earlier sends are ignored.
 */
#include "src/backend/store/NetworkPrefsQueue.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "services/HttpClient.h"
#include "src/backend/rpc/ClientNetworking.h"
#include "src/backend/rpc/RetryBackoff.h"
#include "src/backend/rpc/ServerRequestEvents.h"
#include "src/backend/startup/LoginController.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/NetworkPrefsEvents.h"
#include "src/core/events/GlobalEventManager.h"

namespace backend {

namespace {

std::string ReplyCodeText(const engine::Json& result) {
  return result.is_object() && result.contains("code") ? result["code"].dump() : std::string("none");
}

}  // namespace

NetworkPrefsQueue::NetworkPrefsQueue() {
  otherAccounts_ = file_.Load();
  // Writes naming no account (older builds, or a run stopped before a load named its account) go
  // to the account logged in, as they always did.
  if (const auto unowned = otherAccounts_.find(""); unowned != otherAccounts_.end()) {
    modifiedData_ = *unowned;
    otherAccounts_.erase(unowned);
  }
  // Nothing is in flight yet, so every restored write is also a waiting one.
  data_ = modifiedData_;
  subs_.Add<OnServerConnectionFixed>(this, &NetworkPrefsQueue::OnConnectionFixed);
}

const NetworkPrefsTimings& NetworkPrefsQueue::Timings() { return NetworkPrefs::timings(); }

bool NetworkPrefsQueue::AddToQueue(const std::string& key, const engine::Json& value) {
  return AddToQueue(std::vector<std::string>{key}, std::vector<engine::Json>{value});
}

bool NetworkPrefsQueue::AddToQueue(const std::vector<std::string>& keys, const std::vector<engine::Json>& values) {
  // Surplus entries of the longer list are ignored.
  const std::size_t count = std::min(keys.size(), values.size());
  for (std::size_t i = 0; i < count; ++i) {
    data_[keys[i]] = values[i];
    modifiedData_[keys[i]] = values[i];
    backoff_.erase(keys[i]);  // a new value starts its own tries
  }
  // Saving comes before sending, so a write is handed to the file before its request leaves.
  const bool saved = Save();
  SendNext();
  return saved;
}

bool NetworkPrefsQueue::Save() {
  engine::Json byAccount = otherAccounts_;
  // Until a load names the account, account_ is empty and the writes are filed under the empty id,
  // where the constructor looks for them.
  if (!modifiedData_.empty()) byAccount[account_] = modifiedData_;
  return file_.Save(byAccount);
}

int NetworkPrefsQueue::pendingCount() const {
  // A key with one value in flight and a newer one waiting counts twice.
  return static_cast<int>(data_.size()) + (hasInFlight_ ? 1 : 0);
}

bool NetworkPrefsQueue::Sendable(const std::string& key) const {
  const auto backoff = backoff_.find(key);
  // Back-off runs on game time, while the age of unanswered sends is measured in real time.
  if (backoff != backoff_.end() && engine::Time::time() < backoff->second.notBefore) return false;
  const auto unsettled = unsettled_.find(key);
  return unsettled == unsettled_.end() || unsettled->second.empty();
}

void NetworkPrefsQueue::SendNext() {
  if (hasInFlight_ || data_.empty()) return;
  // Expired unanswered sends were given up by the transport.
  const float now = engine::Time::realtimeSinceStartup();
  // The transport's timeout is in milliseconds: 10000 becomes 10 seconds.
  const float timeout = static_cast<float>(services::HttpClient::Get().requestTimeout()) / 1000.0f;
  for (auto& [key, sends] : unsettled_) {
    std::erase_if(sends, [&](const auto& send) { return now - send.second > timeout; });
  }
  for (auto it = data_.begin(); it != data_.end(); ++it) {
    // A key held back is passed over, so it does not block the keys behind it.
    if (!Sendable(it.key())) continue;
    inFlight_ = InFlight{it.key(), it.value(), {}};
    hasInFlight_ = true;
    // The key leaves data_ but stays in modifiedData_. Finding it in data_ again later therefore
    // means a newer value was queued during the flight.
    data_.erase(it);
    Send();
    return;
  }
}

void NetworkPrefsQueue::Send() {
  if (!hasInFlight_) return;
  ClientNetworking* client = LoginController::client();
  // Set even when there is no client, so CheckStuck waits resendAfter before trying again instead
  // of trying every frame.
  lastSendingTime_ = engine::Time::time();
  if (client == nullptr) return;  // no login yet: the stuck check sends it once there is one
  const std::uint64_t generation = generation_;
  // The id is known only once sendRequest returns, so the callbacks share a string that is filled
  // in afterwards.
  auto id = std::make_shared<std::string>();
  *id = client->sendRequest(
      "setProp", {LoginController::session(), inFlight_.key, inFlight_.value},
      [this, generation, id](const engine::Json& result) {
        if (generation == generation_) OnReply(*id, result);
      },
      [this, generation, id](int code, const engine::Json& reply) {
        // Without a reply the write may still land: it stays in flight, resent like a lost reply.
        if (generation == generation_ && code != kNoReply) OnError(*id, reply);
      });
  // A resend adds its id to the earlier ones, so a reply to any send of this write can settle it.
  inFlight_.sendIds.insert(*id);
  unsettled_[inFlight_.key][*id] = engine::Time::realtimeSinceStartup();
}

void NetworkPrefsQueue::ForgetSend(const std::string& requestId) {
  // The reply carries no key here, so every key is searched. An emptied entry may remain, as
  // Sendable treats it like a missing one.
  for (auto& [key, sends] : unsettled_) sends.erase(requestId);
}

void NetworkPrefsQueue::OnReply(const std::string& requestId, const engine::Json& result) {
  ForgetSend(requestId);
  // False for a late reply to a write that has already left the slot; such a reply must not settle
  // the write there now.
  const bool ours = hasInFlight_ && inFlight_.sendIds.count(requestId) > 0;
  // A reply without a code gives null, which matches neither 0 nor 1 and ends as a rejection.
  const engine::Json code = result.is_object() ? result.value("code", engine::Json()) : engine::Json();
  if (code == 0) {
    if (ours) Confirm();
    core::GlobalEventManager::Get().GetEvent<OnPropsResendEndEvent>().Publish();
    SendNext();  // a key held back by this send may go now
    return;
  }
  if (code == 1) {
    NetworkPrefs::TryToReauth();  // the write stays in flight; a re-authentication success resends it
    return;
  }
  engine::Log::Error("Something went wrong in set prefs, code:" + ReplyCodeText(result));
  // Asked before Reject puts the write back into data_, so only other waiting writes count.
  if (hasWaiting()) core::GlobalEventManager::Get().GetEvent<OnPropsResendStartEvent>().Publish();
  if (ours) Reject(requestId, "code " + ReplyCodeText(result));
}

void NetworkPrefsQueue::OnError(const std::string& requestId, const engine::Json& reply) {
  ForgetSend(requestId);
  engine::Log::Error("SetPropError: 0 Message: " + reply.dump());
  if (hasWaiting()) core::GlobalEventManager::Get().GetEvent<OnPropsResendStartEvent>().Publish();
  if (hasInFlight_ && inFlight_.sendIds.count(requestId) > 0) Reject(requestId, "an error reply");
}

void NetworkPrefsQueue::BeginLoad() {
  loading_ = true;
  confirmedWhileLoading_ = engine::Json::object();
}

engine::Json NetworkPrefsQueue::EndLoad(engine::Json loaded) {
  // Must run first, because it can add kept writes to modifiedData_, which are laid over the
  // result below. If the server sent 5, 7 was confirmed during the load and 9 is still
  // unconfirmed, the result is 9.
  TakeAccount(loaded);
  for (const auto& [key, value] : confirmedWhileLoading_.items()) loaded[key] = value;
  // Writes not yet confirmed win over the server's values.
  for (const auto& [key, value] : modifiedData_.items()) loaded[key] = value;
  loading_ = false;
  confirmedWhileLoading_ = engine::Json::object();
  return loaded;
}

void NetworkPrefsQueue::TakeAccount(const engine::Json& loaded) {
  if (!account_.empty()) return;
  const auto account = loaded.find("AccountId");
  if (account == loaded.end() || !account->is_string() || account->get_ref<const std::string&>().empty()) return;
  account_ = account->get<std::string>();
  if (const auto kept = otherAccounts_.find(account_); kept != otherAccounts_.end()) {
    // Writes of this run are newer than the kept ones of the same key.
    for (const auto& [key, value] : kept->items()) {
      if (modifiedData_.contains(key)) continue;
      modifiedData_[key] = value;
      // Nothing is sent from here; the next SendNext, at the latest through CheckStuck, picks
      // these up.
      data_[key] = value;
    }
    otherAccounts_.erase(kept);
  }
  // Refiles writes saved so far under the empty id to the account now known.
  Save();
  if (!otherAccounts_.empty()) {
    engine::Log::Info("NetworkPrefsQueue: kept writes of " + std::to_string(otherAccounts_.size()) +
                      " other accounts wait for them");
  }
}

void NetworkPrefsQueue::Confirm() {
  const std::string key = inFlight_.key;
  if (loading_) confirmedWhileLoading_[key] = inFlight_.value;
  // If 3 was in flight and 4 was queued meanwhile, modifiedData_ holds 4, which must stay saved
  // until it is confirmed itself.
  if (!data_.contains(key)) {
    modifiedData_.erase(key);
    Save();
  }
  backoff_.erase(key);
  hasInFlight_ = false;
  inFlight_ = InFlight{};
  SendNext();
}

// A rejected write waits out its back-off behind the other writes; a newer value of the key
// replaces it, and one rejected too often is given up and reported.
void NetworkPrefsQueue::Reject(const std::string& /*requestId*/, std::string_view why) {
  const NetworkPrefsTimings& timings = Timings();
  // Copied because the slot is cleared before key and value are used.
  const std::string key = inFlight_.key;
  const engine::Json value = inFlight_.value;
  hasInFlight_ = false;
  inFlight_ = InFlight{};
  if (!data_.contains(key)) {
    Backoff& backoff = backoff_[key];
    ++backoff.rejections;
    // With a limit of 6, the first five rejections each lead to a retry and the sixth drops the
    // write.
    if (backoff.rejections >= timings.maxRejections) {
      engine::Log::Error("setProp of " + key + " rejected " + std::to_string(backoff.rejections) +
                         " times (" + std::string(why) + "); the write is given up");
      backoff_.erase(key);
      modifiedData_.erase(key);
      Save();
      core::GlobalEventManager::Get().GetEvent<OnPropWriteRejectedEvent>().Publish(key);
    } else {
      const float wait = RetryBackoff{timings.retryBackoff, timings.retryBackoffMax}.Wait(backoff.rejections);
      backoff.notBefore = engine::Time::time() + wait;
      engine::Log::Warning("setProp of " + key + " rejected (" + std::string(why) + "); retried in " +
                           std::to_string(wait) + " s");
      // No save is needed, since modifiedData_ and the file still hold this value.
      data_[key] = value;
    }
  }
  SendNext();
}

void NetworkPrefsQueue::CheckStuck() {
  if (hasInFlight_) {
    // Send restarts the clock, so resends stay more than resendAfter apart.
    if (engine::Time::time() - lastSendingTime_ > Timings().resendAfter) Send();
    return;
  }
  SendNext();
}

void NetworkPrefsQueue::OnConnectionFixed() {
  // The unanswered sends ended with the failure.
  unsettled_.clear();
  if (hasInFlight_) {
    Send();
  } else {
    SendNext();
  }
}

void NetworkPrefsQueue::Clear() {
  // Callbacks of earlier sends captured the old number and now do nothing.
  ++generation_;
  account_.clear();
  data_ = engine::Json::object();
  modifiedData_ = engine::Json::object();
  hasInFlight_ = false;
  inFlight_ = InFlight{};
  backoff_.clear();
  loading_ = false;
  confirmedWhileLoading_ = engine::Json::object();
  // With modifiedData_ empty, the file keeps only the writes of other accounts.
  Save();
}

}  // namespace backend
