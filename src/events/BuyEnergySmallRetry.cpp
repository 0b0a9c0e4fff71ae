/*
 * Works on three lists that share the pair of event name and number: the stored purchases, the
 * callbacks in waiting_ and the pairs in inFlight_. Buy and OnNetPrefsReady start a pair through
 * Send, whose failed or unanswered requests go through WaitAndTryAgain back to Send. OnAccepted
 * settles one purchase and starts the next one kept for the same pair. One chain of requests runs
 * per pair, so equal purchases go out one after another.
 */
#include "src/events/BuyEnergySmallRetry.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/events/GameEventServerBuyEnergySmall.h"
#include "src/events/StoredCallList.h"

namespace events {
namespace {

bool Same(const engine::Json& entry, const std::string& eventName, int eventNumber) {
  return entry.value("eventName", std::string()) == eventName && entry.value("eventNumber", -1) == eventNumber;
}

}  // namespace

BuyEnergySmallRetry* BuyEnergySmallRetry::Get() { return engine::Singleton<BuyEnergySmallRetry>::Get(); }

void BuyEnergySmallRetry::Awake() {
  if (!engine::Singleton<BuyEnergySmallRetry>::KeepFirst(*this)) return;
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &BuyEnergySmallRetry::OnNetPrefsReady);
}

engine::Json BuyEnergySmallRetry::Pending() const { return StoredCallList(kPendingKey).Read(); }

void BuyEnergySmallRetry::Buy(const std::string& eventName, int eventNumber, std::function<void()> onAccepted) {
  // Stored before anything is sent, so the purchase is already kept if the game stops during the
  // request.
  StoredCallList(kPendingKey).Append({{"eventName", eventName}, {"eventNumber", eventNumber}});
  waiting_.push_back({eventName, eventNumber, std::move(onAccepted)});
  // While the pair is in flight the new purchase only joins the lists; OnAccepted sends it later.
  if (!InFlight(eventName, eventNumber)) Send(eventName, eventNumber, kFirstWait);
}

void BuyEnergySmallRetry::OnNetPrefsReady() {
  for (const engine::Json& entry : Pending()) {
    const std::string eventName = entry.value("eventName", std::string());
    const int eventNumber = entry.value("eventNumber", -1);
    if (eventName.empty() || eventNumber < 0) {
      engine::Log::Error("PendingBuyEnergySmall holds " + entry.dump() + "; not sent");
      continue;
    }
    if (!InFlight(eventName, eventNumber)) Send(eventName, eventNumber, kFirstWait);
  }
}

bool BuyEnergySmallRetry::InFlight(const std::string& eventName, int eventNumber) const {
  return std::find(inFlight_.begin(), inFlight_.end(), std::make_pair(eventName, eventNumber)) != inFlight_.end();
}

void BuyEnergySmallRetry::Send(std::string eventName, int eventNumber, float nextWait) {
  // On a retry the pair is still listed, as it was through the wait, so it isn't added twice.
  if (!InFlight(eventName, eventNumber)) inFlight_.emplace_back(eventName, eventNumber);
  const engine::Ref<BuyEnergySmallRetry> self(this);
  const auto tryAgain = [self, eventName, eventNumber, nextWait] {
    if (self) self->StartCoroutine(self->WaitAndTryAgain(eventName, eventNumber, nextWait));
  };
  GameEventServerBuyEnergySmall request(
      [self, eventName, eventNumber] {
        if (self) self->OnAccepted(eventName, eventNumber);
      },
      tryAgain, eventName, eventNumber);
  // The purchase is kept until accepted, so a call lost on the way is sent again too.
  request.SetOnNoReply(tryAgain);
  request.Set();
}

// The name is taken by value because the routine outlives the call that started it. From 4 s the
// waits go 8, 16, 32 and then stay at 60.
engine::Routine BuyEnergySmallRetry::WaitAndTryAgain(std::string eventName, int eventNumber, float wait) {
  co_await engine::WaitForSecondsRealtime{wait};
  Send(std::move(eventName), eventNumber, std::min(wait * 2, kLongestWait));
}

void BuyEnergySmallRetry::OnAccepted(const std::string& eventName, int eventNumber) {
  // Must be done here: a pair left in the list would make a later Buy believe that its request is
  // already running.
  std::erase(inFlight_, std::make_pair(eventName, eventNumber));
  // One purchase of the pair is accepted per reply; a second bought one stays kept.
  StoredCallList(kPendingKey).RemoveFirst([&](const engine::Json& entry) { return Same(entry, eventName, eventNumber); });
  const engine::Json pending = Pending();
  const auto waiting = std::find_if(waiting_.begin(), waiting_.end(), [&](const Waiting& w) {
    return w.eventName == eventName && w.eventNumber == eventNumber;
  });
  std::function<void()> onAccepted;
  // Purchases left from an earlier session have no callback here. A found one is moved out and run
  // last, since it may call Buy, which changes waiting_.
  if (waiting != waiting_.end()) {
    onAccepted = std::move(waiting->onAccepted);
    waiting_.erase(waiting);
  }
  // Another purchase of the same event still kept goes next.
  if (std::any_of(pending.begin(), pending.end(),
                  [&](const engine::Json& e) { return Same(e, eventName, eventNumber); })) {
    Send(eventName, eventNumber, kFirstWait);
  }
  if (onAccepted) onAccepted();
}

}  // namespace events
