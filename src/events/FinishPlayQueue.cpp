/*
 * Sends the stored scores from the front of the list, with inFlight_ as the lock that keeps a
 * second request from starting. SendFirst sets it, and it stays set until the score is done with
 * or its wait is over. The outcomes lead back to SendFirst, which reads the store afresh each
 * time.
 */
#include "src/events/FinishPlayQueue.h"

#include <string>
#include <utility>

#include "engine/Log.h"
#include "src/events/GameEventServerFinishPlay.h"
#include "src/events/GameEventsRoutines.h"

namespace events {
namespace {

bool ReadableFinish(const engine::Json& call) {
  // The object test comes first because value() throws on anything else; a missing key gives null,
  // which fails its type test.
  return call.is_object() && call.value("eventName", engine::Json()).is_string() &&
         call.value("eventNumber", engine::Json()).is_number_integer() &&
         call.value("score", engine::Json()).is_number_integer();
}

}  // namespace

FinishPlayQueue::FinishPlayQueue(Accepted onAccepted) : onAccepted_(std::move(onAccepted)) {}

void FinishPlayQueue::Add(const std::string& eventName, int eventNumber, int score) {
  calls_.Append({{"eventName", eventName}, {"eventNumber", eventNumber}, {"score", score}, {"tries", 0}});
  Resume();
}

void FinishPlayQueue::Resume() {
  if (!inFlight_) SendFirst();
}

void FinishPlayQueue::SendFirst() {
  engine::Json calls = calls_.Read();
  // An unreadable entry at the front would block the scores behind it, so it is taken out of the
  // store too.
  while (!calls.empty() && !ReadableFinish(calls.front())) {
    engine::Log::Error(std::string(kKey) + " holds " + calls.front().dump() + "; dropped");
    calls.erase(calls.begin());
    calls_.Write(calls);
  }
  if (calls.empty()) return;
  inFlight_ = true;
  const engine::Json sent = calls.front();
  // The callbacks hold a bare this; alive expires with the queue, so a late reply does nothing.
  const std::weak_ptr<int> alive = alive_;
  GameEventServerFinishPlay request(
      [this, alive, sent] {
        if (!alive.expired()) OnAccepted(sent);
      },
      [this, alive, sent] {
        if (!alive.expired()) OnRefused(sent);
      },
      sent["eventName"].get<std::string>(), sent["eventNumber"].get<int>(), sent["score"].get<int>());
  request.SetOnNoReply([this, alive, sent] {
    if (!alive.expired()) OnNoReply(sent);
  });
  request.Set();
}

void FinishPlayQueue::OnAccepted(const engine::Json& sent) {
  inFlight_ = false;
  // Entries are compared whole, and only the first match goes: two runs with equal scores are two
  // entries.
  calls_.RemoveFirst([&](const engine::Json& call) { return call == sent; });
  if (onAccepted_) onAccepted_(sent["eventNumber"].get<int>(), sent["score"].get<int>());
  SendFirst();
}

void FinishPlayQueue::OnRefused(const engine::Json& sent) {
  engine::Json calls = calls_.Read();
  // If the stored front is no longer what was sent, the refusal is not counted against it.
  if (calls.empty() || calls.front() != sent) {
    inFlight_ = false;
    SendFirst();
    return;
  }
  // A stored count of 0 becomes 1 and waits; a stored 5 becomes 6, reaches kMaxTries and drops the
  // score.
  const int tries = sent.value("tries", 0) + 1;
  if (tries >= kMaxTries) {
    engine::Log::Error("finishPlayEvent: the event server kept refusing the score " + sent["score"].dump() +
                       " of event " + sent["eventNumber"].dump() + "; given up");
    calls.erase(calls.begin());
    calls_.Write(calls);
    inFlight_ = false;
    SendFirst();
    return;
  }
  calls.front()["tries"] = tries;
  calls_.Write(calls);
  SendAgainAfter(kWaits.Wait(tries));
}

// A finish lost on the way is sent again without counting a try: the server never refused it.
void FinishPlayQueue::OnNoReply(const engine::Json& sent) { SendAgainAfter(kWaits.Wait(sent.value("tries", 0) + 1)); }

void FinishPlayQueue::SendAgainAfter(float seconds) {
  GameEventsRoutines* routines = GameEventsRoutines::Get();
  if (!routines) {
    // Without the routines' object the score waits for the next store-ready.
    inFlight_ = false;
    return;
  }
  const std::weak_ptr<int> alive = alive_;
  routines->After(seconds, true, [this, alive] {
    if (alive.expired()) return;
    inFlight_ = false;
    SendFirst();
  });
}

}  // namespace events
