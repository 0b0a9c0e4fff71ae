// The points events' methods of the game server: tickets, runs and ratings, per account and event.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "engine/Json.h"
#include "server/EventsDocument.h"
#include "server/GameServerMethods.h"
#include "server/GameServerOptions.h"
#include "server/MethodParams.h"
#include "server/ServerDocuments.h"

namespace server {

namespace {

constexpr int kBadSession = 1;
constexpr int kUnknownEvent = 2;
constexpr int kRefused = 3;
constexpr int kAllowanceUsed = 4;
constexpr std::int64_t kSmallGoldenPack = 2;
constexpr double kDaySeconds = 24 * 3600;
// Bounds both a single score and the rating. Each addend in FinishRun stays within 32 bits while
// the sum is taken in 64, so the addition can't overflow before it is capped.
constexpr std::int64_t kMaxInt32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMaxOffset = 1'000'000'000;
constexpr const char* kWinStreakEventName = "tkLastStandWinStreak";

// Rounds up so that a wait of 0.2 seconds is told as 1 and not as 0, which would send the client
// back too early. A moment already past gives 0, never a negative wait.
std::int64_t WholeSecondsUntil(double when, double now) {
  return std::max<std::int64_t>(0, static_cast<std::int64_t>(std::ceil(when - now)));
}

// Days are counted from the zero of the server's clock, not from the player's midnight: 172799 is
// still day 1, 172800 begins day 2.
std::int64_t DayOf(double now) { return static_cast<std::int64_t>(std::floor(now / kDaySeconds)); }

// Common tickets come back one per period, counted from when the count fell below the cap.
void Refill(ServerDatabase::EventPlayer& player, int maxEnergy, double period, double now) {
  // A stock at the cap has no countdown, and 0 marks that. A stock above the cap, as after the
  // event's cap was lowered, is left as it is and not cut down.
  if (player.common >= maxEnergy) {
    player.commonSince = 0;
    return;
  }
  // With a period of 600, commonSince 1000 and now 2500, 2.5 periods have passed: two tickets come
  // back and commonSince moves to 2200, so the 300 seconds already waited count towards the next
  // one.
  const double periods = std::floor((now - player.commonSince) / period);
  // A clock that went back gives a negative number of periods and ends here too, with the state
  // unchanged.
  if (periods < 1) return;
  player.common = std::min<std::int64_t>(maxEnergy, player.common + static_cast<std::int64_t>(periods));
  // Moves on by whole periods rather than to now, which would throw away the part of a period
  // already waited. Reaching the cap ends the countdown.
  player.commonSince = player.common >= maxEnergy ? 0 : player.commonSince + periods * period;
}

// The day's ads count starts again on each server day.
void NewAdsDay(ServerDatabase::EventPlayer& player, double now) {
  const std::int64_t today = DayOf(now);
  // Compares for difference, not for later, so the count starts again after a clock set back to an
  // earlier day as well.
  if (player.adDay != today) {
    player.adDay = today;
    player.ads = 0;
  }
}

}  // namespace

// The common path of the event methods: it resolves the session, finds the event, loads the
// player's state, brings it up to now and hands it to call. The refill and the new ads day are
// made on the copy in eventCall and are stored only if call uses Keep. A method that merely reads
// may leave that out, since the next call works out the same refill from the stored commonSince.
engine::Json GameServerMethods::ForEvent(const engine::Json& params, const std::function<engine::Json(EventCall&)>& call) {
  const auto account = SessionAccount(params);
  if (!account) return Result(kBadSession);
  const std::string name = Text(params, 1);
  const std::string number = EventNumber(params, 2);
  const EventsDocument::PointsEvent* event = documents_.events.Find(name, number);
  if (!event) return Result(kUnknownEvent);
  const double now = Now();
  // The stored name joins event name and number, as in "tkLastStandWinStreak_7", so each number of
  // an event has its own tickets and rating. FinishPlayWinStreakEvent relies on this form.
  EventCall eventCall{*account, name + "_" + number, event->maxEnergy, {}};
  if (auto held = database_.GetEventPlayer(eventCall.event, *account)) {
    eventCall.player = *held;
  } else {
    eventCall.player.common = event->maxEnergy;  // a newcomer starts with a full stock
  }
  // Has to come before call, which judges tickets by the count it finds: without it a player whose
  // ticket has already come back would still be refused.
  Refill(eventCall.player, event->maxEnergy, options_.eventTicketSeconds, now);
  NewAdsDay(eventCall.player, now);
  return call(eventCall);
}

// Writes the whole player state, including what Refill and NewAdsDay changed, so a handler calls
// it after its last change. The account lock taken in Call keeps another call of this account from
// writing between the load and this.
void GameServerMethods::Keep(const EventCall& call) { database_.SetEventPlayer(call.event, call.account, call.player); }

engine::Json GameServerMethods::GetEventEnergy(const engine::Json& params) {
  return ForEvent(params, [](EventCall& call) { return Result(0, call.player.common); });
}

engine::Json GameServerMethods::GetEventBoughtEnergy(const engine::Json& params) {
  return ForEvent(params, [](EventCall& call) { return Result(0, call.player.golden); });
}

engine::Json GameServerMethods::GetTimeToNextEventEnergy(const engine::Json& params) {
  return ForEvent(params, [this](EventCall& call) {
    if (call.player.common >= call.maxEnergy) return Result(0, 0);
    // After Refill less than one period has passed, so with a period of 600, commonSince 2200 and
    // now 2500 the answer is 300. The clock is read again here and may have passed the moment
    // meanwhile, which gives 0.
    return Result(0, WholeSecondsUntil(call.player.commonSince + options_.eventTicketSeconds, Now()));
  });
}

engine::Json GameServerMethods::GetMoreFreeAdsEnergyCount(const engine::Json& params) {
  return ForEvent(params, [this](EventCall& call) {
    // The count of ads can exceed the allowance if the option was lowered during the day; the
    // answer is then 0, not a negative number.
    return Result(0, std::max<std::int64_t>(0, options_.adTicketsPerDay - call.player.ads));
  });
}

engine::Json GameServerMethods::GetTimeToNextFreeAdsEnergy(const engine::Json& params) {
  return ForEvent(params, [this](EventCall& call) {
    if (call.player.ads < options_.adTicketsPerDay) return Result(0, 0);
    // NewAdsDay has just set adDay to today, so this is the start of the next server day: with
    // adDay 1 and now 172790 it is 172800, 10 seconds away.
    return Result(0, WholeSecondsUntil(static_cast<double>(call.player.adDay + 1) * kDaySeconds, Now()));
  });
}

engine::Json GameServerMethods::BuyEnergy(const engine::Json& params) {
  return ForEvent(params, [this](EventCall& call) {
    // Golden tickets are held apart from the common ones: the event's cap and the countdown don't
    // apply to them.
    call.player.golden += options_.goldenTicketsPack;
    Keep(call);
    return Result(0, call.player.golden);
  });
}

engine::Json GameServerMethods::BuyEnergySmall(const engine::Json& params) {
  return ForEvent(params, [this](EventCall& call) {
    call.player.golden += kSmallGoldenPack;
    Keep(call);
    return Result(0, call.player.golden);
  });
}

// An ad's ticket fills the stock, never past its cap; a full stock spends nothing of the allowance.
engine::Json GameServerMethods::BuyEnergyAds(const engine::Json& params) {
  return ForEvent(params, [this](EventCall& call) {
    // The allowance is checked before the stock, so a player who has used it up and is also full
    // gets code 4, not 3.
    if (call.player.ads >= options_.adTicketsPerDay) return Result(kAllowanceUsed);
    if (call.player.common >= call.maxEnergy) return Result(kRefused);
    ++call.player.ads;
    // Below the cap commonSince stays as it is: the ad's ticket comes on top of the running
    // countdown and doesn't restart it.
    if (++call.player.common >= call.maxEnergy) call.player.commonSince = 0;
    Keep(call);
    return Result(0, call.player.common);
  });
}

engine::Json GameServerMethods::StartPlayEvent(const engine::Json& params) {
  return ForEvent(params, [this](EventCall& call) {
    if (call.player.common <= 0) return Result(kRefused);
    // The countdown starts when a full stock is first drawn on, so this must look at the count
    // before it is lowered. A stock already below the cap keeps its running countdown; setting it
    // again would cost the player the time waited.
    if (call.player.common >= call.maxEnergy) call.player.commonSince = Now();
    --call.player.common;
    Keep(call);
    return Result(0, call.player.common);
  });
}

engine::Json GameServerMethods::StartPlayEventWithBoughtEnergy(const engine::Json& params) {
  return ForEvent(params, [this](EventCall& call) {
    if (call.player.golden <= 0) return Result(kRefused);
    --call.player.golden;
    Keep(call);
    return Result(0, call.player.golden);
  });
}

// The score joins the rating; equal ratings place by who reached theirs first.
engine::Json GameServerMethods::FinishRun(EventCall& call, const engine::Json& params) {
  const std::int64_t score = WholeNumber(params, 3, 0, kMaxInt32);
  // A later run that scores 0 keeps the old time, so it can't cost the player a place among
  // equals. The first run sets it even with 0 points, so that a player with a run has a time to be
  // placed by.
  if (score > 0 || call.player.runs == 0) call.player.reached = Now();
  // The rating stops at the cap instead of wrapping: 2147483000 plus 1000 gives 2147483647.
  call.player.points = std::min(kMaxInt32, call.player.points + score);
  ++call.player.runs;
  Keep(call);
  return Result(0);
}

engine::Json GameServerMethods::FinishPlayEvent(const engine::Json& params) {
  // Capturing params by reference is fine because ForEvent runs the function before it returns.
  return ForEvent(params, [this, &params](EventCall& call) { return FinishRun(call, params); });
}

engine::Json GameServerMethods::FinishPlayWinStreakEvent(const engine::Json& params) {
  return ForEvent(params, [this, &params](EventCall& call) {
    // The underscore belongs to the test: without it an event named "tkLastStandWinStreak2" would
    // pass as well. Another event the document does hold gets the same code as an unknown one, and
    // its run isn't counted.
    if (!call.event.starts_with(std::string(kWinStreakEventName) + "_")) return Result(kUnknownEvent);
    return FinishRun(call, params);
  });
}

engine::Json GameServerMethods::GetEventRunsCount(const engine::Json& params) {
  return ForEvent(params, [](EventCall& call) { return Result(0, call.player.runs); });
}

engine::Json GameServerMethods::GetMyRatingPosition(const engine::Json& params) {
  return ForEvent(params, [this](EventCall& call) {
    const std::optional<std::int64_t> place = database_.EventPlace(call.event, call.account);
    return place ? Result(0, *place) : Result(kRefused);
  });
}

engine::Json GameServerMethods::GetMyRating(const engine::Json& params) {
  return ForEvent(params, [](EventCall& call) { return Result(0, call.player.points); });
}

// [account id, points, account id, points, ...] in place order from the offset.
engine::Json GameServerMethods::GetRatings(const engine::Json& params) {
  return ForEvent(params, [this, &params](EventCall& call) {
    const std::int64_t offset = WholeNumber(params, 3, 0, kMaxOffset);
    engine::Json flat = engine::Json::array();
    // Ids and points alternate in one flat array, so two rows give four entries. No rows give an
    // empty array, still with code 0.
    for (auto& [account, points] : database_.EventRatings(call.event, offset, options_.ratingsPageSize)) {
      flat.push_back(std::move(account));
      flat.push_back(points);
    }
    return Result(0, std::move(flat));
  });
}

}  // namespace server
