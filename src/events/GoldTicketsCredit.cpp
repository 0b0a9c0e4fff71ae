/*
 * Turns each ticket purchase into a stored entry plus a server call that is repeated until it is
 * accepted. Buy writes the entry first, and OnNetPrefsReady picks up entries left from earlier;
 * both go through Send, whose failed or unanswered calls come back by way of WaitAndTryAgain.
 * inFlight_ lets one call run per distinct purchase, so equal purchases go one after another:
 * OnAccepted removes one entry and starts the next equal one. The callbacks in waiting_ live in
 * memory and do not survive a restart.
 */
#include "src/events/GoldTicketsCredit.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/events/GameEventServerBuyEnergy.h"
#include "src/events/GameEventServerBuyEnergySmall.h"
#include "src/events/StoredCallList.h"

namespace events {
namespace {

// A missing or non-string method reads as small: an entry with just a name and a number gives
// "buyEnergySmall".
std::string MethodOf(const engine::Json& entry) {
  const auto at = entry.find("method");
  return at != entry.end() && at->is_string() ? at->get<std::string>() : GoldTicketsCredit::kSmall;
}

bool Same(const engine::Json& entry, const std::string& method, const std::string& eventName, int eventNumber) {
  return entry.is_object() && MethodOf(entry) == method && entry.value("eventName", std::string()) == eventName &&
         entry.value("eventNumber", -1) == eventNumber;
}

}  // namespace

GoldTicketsCredit* GoldTicketsCredit::Get() { return engine::Singleton<GoldTicketsCredit>::Get(); }

void GoldTicketsCredit::Awake() {
  if (!engine::Singleton<GoldTicketsCredit>::KeepFirst(*this)) return;
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &GoldTicketsCredit::OnNetPrefsReady);
}

engine::Json GoldTicketsCredit::Pending() const { return StoredCallList(kPendingKey).Read(); }

void GoldTicketsCredit::Buy(const std::string& eventName, int eventNumber, bool small,
                            std::function<void()> onAccepted) {
  engine::Json entry{{"eventName", eventName}, {"eventNumber", eventNumber}};
  // Small entries go without a method, the same form as the oldest ones, so Same matches both
  // alike.
  if (!small) entry["method"] = kBig;
  StoredCallList(kPendingKey).Append(entry);
  const Purchase purchase{small ? kSmall : kBig, eventName, eventNumber};
  waiting_.push_back({purchase, std::move(onAccepted)});
  // While an equal purchase is in flight the new one just waits in the store; OnAccepted sends it
  // after that reply.
  if (!InFlight(purchase)) Send(purchase, kFirstWait);
}

void GoldTicketsCredit::OnNetPrefsReady() {
  for (const engine::Json& entry : Pending()) {
    const std::string eventName = entry.is_object() ? entry.value("eventName", std::string()) : std::string();
    const int eventNumber = entry.is_object() ? entry.value("eventNumber", -1) : -1;
    const std::string method = entry.is_object() ? MethodOf(entry) : std::string();
    if (eventName.empty() || eventNumber < 0 || (method != kSmall && method != kBig)) {
      engine::Log::Error(std::string(kPendingKey) + " holds " + entry.dump() + "; not sent");
      // The unusable entry stays in the store and is logged again at the next store-ready.
      continue;
    }
    const Purchase purchase{method, eventName, eventNumber};
    if (!InFlight(purchase)) Send(purchase, kFirstWait);
  }
}

bool GoldTicketsCredit::InFlight(const Purchase& purchase) const {
  return std::find(inFlight_.begin(), inFlight_.end(), purchase) != inFlight_.end();
}

void GoldTicketsCredit::Send(const Purchase& purchase, float nextWait) {
  // On a retry the purchase is already listed, since it stays in flight through the wait.
  if (!InFlight(purchase)) inFlight_.push_back(purchase);
  const engine::Ref<GoldTicketsCredit> self(this);
  const auto tryAgain = [self, purchase, nextWait] {
    if (self) self->StartCoroutine(self->WaitAndTryAgain(purchase, nextWait));
  };
  const auto accepted = [self, purchase] {
    if (self) self->OnAccepted(purchase);
  };
  const auto& [method, eventName, eventNumber] = purchase;
  // The purchase is kept until accepted, so a call lost on the way is sent again too.
  if (method == kSmall) {
    GameEventServerBuyEnergySmall request(accepted, tryAgain, eventName, eventNumber);
    request.SetOnNoReply(tryAgain);
    request.Set();
  } else {
    GameEventServerBuyEnergy request(accepted, tryAgain, eventName, eventNumber);
    request.SetOnNoReply(tryAgain);
    request.Set();
  }
}

// Taken by value because the coroutine outlives the call that started it. Successive waits are 4,
// 8, 16, 32, 60 and 60 seconds, as 64 is cut to kLongestWait.
engine::Routine GoldTicketsCredit::WaitAndTryAgain(Purchase purchase, float wait) {
  co_await engine::WaitForSecondsRealtime{wait};
  Send(purchase, std::min(wait * 2, kLongestWait));
}

void GoldTicketsCredit::OnAccepted(const Purchase& purchase) {
  const auto& [method, eventName, eventNumber] = purchase;
  // The argument must not refer to an element of inFlight_, which this erase moves or destroys.
  std::erase(inFlight_, purchase);
  // One purchase of the kind is accepted per reply; a second bought one stays kept.
  StoredCallList(kPendingKey).RemoveFirst(
      [&](const engine::Json& entry) { return Same(entry, method, eventName, eventNumber); });
  const engine::Json pending = Pending();
  const auto waiting =
      std::find_if(waiting_.begin(), waiting_.end(), [&](const Waiting& w) { return w.purchase == purchase; });
  std::function<void()> onAccepted;
  if (waiting != waiting_.end()) {
    onAccepted = std::move(waiting->onAccepted);
    waiting_.erase(waiting);
  }
  // Another purchase of the same kind still kept goes next.
  if (std::any_of(pending.begin(), pending.end(),
                  [&](const engine::Json& e) { return Same(e, method, eventName, eventNumber); })) {
    Send(purchase, kFirstWait);
  }
  // Runs last, once the lists and the next send are settled: a callback that buys the same
  // purchase again finds the follow-up already in flight and does not send it twice.
  if (onAccepted) onAccepted();
}

}  // namespace events
