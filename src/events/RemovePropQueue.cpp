/*
 * Sends record removals to the server and keeps each key stored until a reply confirms it. WithKey
 * prepares the stored list for the caller's batch, Send makes one request, and Resume goes through
 * what is still stored. Each outcome passes through the report lambda to OnReply, which frees the
 * key in inFlight_ and drops it from the store on success.
 */
#include "src/events/RemovePropQueue.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "src/backend/rpc/ClientNetworking.h"
#include "src/backend/rpc/RPCActions.h"
#include "src/backend/startup/LoginController.h"

namespace events {

std::string RemovePropQueue::WithKey(const std::string& key) {
  engine::Json calls = StoredCallList(kKey).Read();
  // A key already listed is not added again, so one confirmed removal clears it.
  if (std::find(calls.begin(), calls.end(), engine::Json(key)) == calls.end()) calls.push_back(key);
  return calls.dump();
}

void RemovePropQueue::Send(const std::string& key, Done onDone) {
  // A key on its way is not sent twice; the second caller hears false at once, whatever the first
  // request brings.
  if (std::find(inFlight_.begin(), inFlight_.end(), key) != inFlight_.end()) {
    if (onDone) onDone(false);
    return;
  }
  inFlight_.push_back(key);
  // A reply can arrive after the queue is destroyed. The weak pointer expires with alive_, and
  // report tests it before touching this.
  const std::weak_ptr<int> alive = alive_;
  auto done = std::make_shared<Done>(std::move(onDone));
  const auto report = [this, alive, key, done](bool removed) {
    if (alive.expired()) return;
    // OnReply runs before the caller's callback, so a callback that sends the key again is not
    // turned away as in flight.
    OnReply(key, removed);
    if (*done) (*done)(removed);
  };
  backend::ClientNetworking* client = backend::LoginController::client();
  if (client == nullptr) {
    engine::Log::Error("removeProp before login; not sent");
    // Reporting here takes the key out of inFlight_ again, so a later Resume can send it.
    report(false);
    return;
  }
  engine::Log::Info("delete prop: " + key);
  client->sendRequest(
      "removeProp", {backend::LoginController::session(), key},
      [report](const engine::Json& reply) {
        // Only an object can be asked for "code"; other replies leave it null, which counts as not
        // removed.
        const engine::Json code = reply.is_object() ? reply.value("code", engine::Json()) : engine::Json();
        const bool removed = code.is_number_integer() && code.get<int>() == 0;
        if (!removed) engine::Log::Error("Something went wrong in remove prop, code: " + code.dump());
        report(removed);
      },
      [report](int code, const engine::Json&) {
        engine::Log::Error(code == backend::kNoReply ? "removeProp got no reply" : "OnRemovePropFailure");
        report(false);
      });
}

void RemovePropQueue::Resume() {
  // Read returns a copy, so a removal from the store during the loop does not disturb it.
  for (const engine::Json& key : calls_.Read()) {
    if (!key.is_string() || key.get_ref<const std::string&>().empty()) {
      engine::Log::Error(std::string(kKey) + " holds " + key.dump() + "; not sent");
      continue;
    }
    Send(key.get<std::string>());
  }
}

void RemovePropQueue::OnReply(const std::string& key, bool removed) {
  std::erase(inFlight_, key);
  if (removed) {
    calls_.RemoveFirst([&](const engine::Json& kept) { return kept == engine::Json(key); });
  } else {
    engine::Log::Info(key + " stays kept; its removal goes again at the next store-ready");
  }
}

}  // namespace events
