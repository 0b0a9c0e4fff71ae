/*
 * Translates game events into records for up to four analytics SDKs, each with its own event names
 * and value formats. The SendEvent overloads cover general events, and the other senders build
 * fixed records for progression, purchases, resources, tutorial steps and ads. Besides sending, it
 * keeps three values: the progression start and the revenue total in NetworkPrefs, and the session
 * start in client state. A progression start must be stored before its finish is sent, since the
 * duration is the difference between the two.
 */
#include "src/backend/services/GameAnalytics.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "engine/Context.h"
#include "engine/Log.h"
#include "services/AnalyticsSdk.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/time/TimeManager.h"

namespace backend {
namespace {

using services::AnalyticsSdk;
using services::AnalyticsSdkId;

struct GameAnalyticsState {
  engine::DateTime startSessionTime;
};

// In the general events A and B are given altName and C and D eventName. C takes event values as
// text, so numbers are converted for it.
AnalyticsSdk& SdkA() { return AnalyticsSdk::Get(AnalyticsSdkId::DevToDev); }
AnalyticsSdk& SdkB() { return AnalyticsSdk::Get(AnalyticsSdkId::Firebase); }
AnalyticsSdk& SdkC() { return AnalyticsSdk::Get(AnalyticsSdkId::ByteBrew); }
AnalyticsSdk& SdkD() { return AnalyticsSdk::Get(AnalyticsSdkId::GameAnalytics); }

std::int64_t UnixNow() { return core::TimeManager::GetUtcNow().ToUnixSeconds(); }

// Used to pick the numbers that A and B receive: 5 passes, while 3000000000 and 5.0 don't.
bool IsInt32(const engine::Json& value) {
  if (!value.is_number_integer()) return false;
  const std::int64_t v = value.get<std::int64_t>();
  return v >= INT32_MIN && v <= INT32_MAX;
}

// Strings go out without JSON quotes; other values use their JSON form, so true becomes "true" and
// 0.5 becomes "0.5".
std::string TextOf(const engine::Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// "." as the decimal point; a "," in stored totals is read as one too.
std::optional<double> ParseDecimal(std::string text) {
  // Needed because from_chars accepts only a point, whatever the locale: "4,99" is read as 4.99.
  std::replace(text.begin(), text.end(), ',', '.');
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number. "1,299.00" turns into "1.299.00", stops at the second point
  // and gives nullopt, as do "4.99 USD" and an empty text.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::string DecimalText(double value) {
  char buffer[64];
  // Ten significant digits hide binary rounding, so 0.1 + 0.2 is stored as "0.3". A locale that
  // prints a comma does no harm, since ParseDecimal reads it as a point.
  std::snprintf(buffer, sizeof buffer, "%.10g", value);
  return buffer;
}

}  // namespace

void GameAnalytics::SendEvent(const std::string& eventName, const std::string& altName, std::int32_t value,
                              bool isSendToDevToDev) {
  // The flag holds back A alone; the other three always get the event. A has the value under the
  // event's own name, where the others use "value".
  if (isSendToDevToDev) SdkA().Record("event", altName, {{altName, value}});
  SdkB().Record("event", altName, {{"value", value}});
  SdkC().Record("event", eventName, {{"value", std::to_string(value)}});
  SdkD().Record("event", eventName, {{"value", value}});
}

// Same routing as the integer overload, but the value is already text and needs no conversion for
// C.
void GameAnalytics::SendEvent(const std::string& eventName, const std::string& altName, const std::string& value,
                              bool isSendToDevToDev) {
  if (isSendToDevToDev) SdkA().Record("event", altName, {{altName, value}});
  SdkB().Record("event", altName, {{"value", value}});
  SdkC().Record("event", eventName, {{"value", value}});
  SdkD().Record("event", eventName, {{"value", value}});
}

void GameAnalytics::SendEvent(const std::string& eventName, const std::string& altName, bool isSendToDevToDev) {
  if (isSendToDevToDev) SdkA().Record("event", altName);
  SdkB().Record("event", altName);
  SdkC().Record("event", eventName);
  SdkD().Record("event", eventName);
}

void GameAnalytics::SendEvent(const std::string& eventName, const std::string& altName, const engine::Json& data,
                              bool isSendToDevToDev) {
  // Null, arrays, plain values and empty objects carry no named parameters, so the event goes out
  // bare.
  if (!data.is_object() || data.empty()) {
    SendEvent(eventName, altName, isSendToDevToDev);
    return;
  }
  engine::Json typed = engine::Json::object();
  engine::Json texts = engine::Json::object();
  for (const auto& [key, value] : data.items()) {
    // A and B get only strings and 32-bit integers, C gets everything as text and D the data
    // unchanged. For {"coins": 5, "ratio": 0.5}, A and B see only coins, C sees "5" and "0.5", and
    // D sees both numbers.
    if (IsInt32(value) || value.is_string()) typed[key] = value;
    texts[key] = TextOf(value);
  }
  if (isSendToDevToDev) SdkA().Record("event", altName, typed);
  SdkB().Record("event", altName, typed);
  SdkC().Record("event", eventName, texts);
  SdkD().Record("event", eventName, data);
}

void GameAnalytics::CustomEvent(const std::string& customEventName, const engine::Json& eventData) {
  // Goes to D alone; data that is not an object is replaced by an empty one.
  SdkD().Record("event", customEventName, eventData.is_object() ? eventData : engine::Json::object());
}

void GameAnalytics::SendStartProgressionToDevToDev(const std::string& eventName, const std::string& prevEventName) {
  // One key serves all progressions, so a new start replaces the time of one still unfinished. B
  // gets no record of a start.
  NetworkPrefs::SetLong("StartProgressionTime", UnixNow());
  engine::Log::Info("Start progression: " + eventName);
  SdkA().Record("progression_start", eventName, {{"source", prevEventName}});
  SdkC().Record("event", eventName);
  SdkD().Record("progression_start", eventName);
}

void GameAnalytics::SendFinishProgressionToDevToDev(const std::string& eventName) {
  // Whole seconds since the stored start: a start at 1000 and a finish at 1090 give 90. The stored
  // time is left in place, so a second finish counts from the same start.
  const auto duration = static_cast<std::int32_t>(static_cast<std::int32_t>(UnixNow()) -
                                                  static_cast<std::int32_t>(NetworkPrefs::GetLong("StartProgressionTime")));
  SdkA().Record("progression_finish", eventName, {{"success", true}, {"duration", duration}});
  SdkB().Record("event", eventName);
  SdkC().Record("event", eventName);
  SdkD().Record("progression_complete", eventName);
}

void GameAnalytics::SendBuyVirtualResourceToDevToDev(const std::string& resourceName, const std::string& resourceType,
                                                     int count, int price, const std::string& currencyName) {
  // A has its own payment record with "amount" and "currency"; the others get a plain event whose
  // keys are "count" and "currencyName".
  SdkA().Record("virtual_payment", resourceName,
                {{"type", resourceType}, {"amount", count}, {"price", price}, {"currency", currencyName}});
  const engine::Json typed{{"name", resourceName}, {"count", count}, {"type", resourceType}, {"price", price},
                           {"currencyName", currencyName}};
  SdkB().Record("event", "virtual_payment", typed);
  SdkC().Record("event", "virtual_payment",
                {{"name", resourceName}, {"count", std::to_string(count)}, {"type", resourceType},
                 {"price", std::to_string(price)}, {"currencyName", currencyName}});
  SdkD().Record("event", "virtual_payment", typed);
}

void GameAnalytics::SendLevelUpToDevToDEv(int level, const std::optional<std::map<std::string, std::int64_t>>& balance) {
  engine::Json params{{"level", level}};
  // The key is left out when no balance is given, so A can tell an unknown balance from an empty
  // one. The other SDKs get only the level.
  if (balance) params["balance"] = *balance;
  SdkA().Record("level_up", "", params);
  SdkB().Record("event", "level_up", {{"value", level}});
  SdkC().Record("event", "level_up", {{"value", std::to_string(level)}});
  SdkD().Record("event", "level_up", {{"value", level}});
}

// Only A receives balances.
void GameAnalytics::SendCurrentBalanceToDevToDev(const std::map<std::string, std::int64_t>& resources) {
  SdkA().Record("current_balance", "", engine::Json(resources));
}

namespace {
// Shared by earned and bought resources. A tells the two apart by accrual in its "type" field, the
// others by the event name.
void SendResource(const char* accrual, const char* event, const std::string& resourceName, int count,
                  const std::string& sourceName) {
  SdkA().Record("currency_accrual", resourceName, {{"amount", count}, {"source", sourceName}, {"type", accrual}});
  const engine::Json typed{{"name", resourceName}, {"count", count}, {"source", sourceName}};
  SdkB().Record("event", event, typed);
  SdkC().Record("event", event, {{"name", resourceName}, {"count", std::to_string(count)}, {"source", sourceName}});
  SdkD().Record("event", event, typed);
}
}  // namespace

void GameAnalytics::SendEarnedResourceToDevToDev(const std::string& resourceName, int count,
                                                 const std::string& sourceName) {
  SendResource("earned", "resource_earned", resourceName, count, sourceName);
}

void GameAnalytics::SendBoughtResourceToDevToDev(const std::string& resourceName, int count,
                                                 const std::string& sourceName) {
  SendResource("bought", "resource_bought", resourceName, count, sourceName);
}

namespace {
// A gets just the step number and no event name, so step alone must tell start, end and stages
// apart. The caller passes the parameters twice, typed for B and D and as text for C.
void SendTutorial(int step, const char* event, const engine::Json& typed, const engine::Json& texts) {
  SdkA().Record("tutorial", "", {{"step", step}});
  SdkB().Record("event", event, typed);
  SdkC().Record("event", event, texts);
  SdkD().Record("event", event, typed);
}
}  // namespace

void GameAnalytics::SendStartTutorialToDevToDev() {
  // A reads -1 as the start and -2, sent below, as the end, so stage numbers must stay clear of
  // both.
  SendTutorial(-1, "start_tutorial", engine::Json::object(), engine::Json::object());
}

void GameAnalytics::SendEndTutorialToDevToDev() {
  SendTutorial(-2, "end_tutorial", engine::Json::object(), engine::Json::object());
}

void GameAnalytics::SendTutorialStageToDevToDev(int val) {
  SendTutorial(val, "tutorial_step", {{"value", val}}, {{"value", std::to_string(val)}});
}

// Called from the mediation SDK's revenue notice. A gets nothing, and only B is told the ad format
// and the currency, which is fixed to USD.
void GameAnalytics::ADImpressionEvent(double revenue, const std::string& networkName,
                                      const std::string& adUnitIdentifier, const std::string& adFormat) {
  SdkB().Record("event", "ad_impression",
                {{"ad_platform", "AppLovin"}, {"ad_source", networkName}, {"ad_unit_name", adUnitIdentifier},
                 {"ad_format", adFormat}, {"value", revenue}, {"currency", "USD"}});
  SdkC().Record("ad", "interstitial", {{"network", networkName}, {"unit", adUnitIdentifier}, {"revenue", revenue}});
  SdkD().Record("ad", "REWARDED",
                {{"action", "reward_received"}, {"network", networkName}, {"unit", adUnitIdentifier}, {"revenue", revenue}});
}

void GameAnalytics::CheckAndSetFirstStartProgressionTime() {
  // Seeds the start time so that a finish sent before any start has something to count from; a
  // stored time is never overwritten.
  if (!NetworkPrefs::HasKey("StartProgressionTime")) NetworkPrefs::SetLong("StartProgressionTime", UnixNow());
}

void GameAnalytics::SetStartSessionTime() {
  // Held in memory only, so it must be set again in each run; until then startSessionTime returns
  // a default DateTime.
  engine::ClientStatic<GameAnalyticsState>().startSessionTime = core::TimeManager::GetUtcNow();
}

engine::DateTime GameAnalytics::startSessionTime() { return engine::ClientStatic<GameAnalyticsState>().startSessionTime; }

void GameAnalytics::UpdateTotalRevenew(const std::string& priceStr) {
  const std::optional<double> price = ParseDecimal(priceStr);
  const std::string stored = NetworkPrefs::GetString("TotalRevenew");
  // An empty store counts as zero, so the first purchase starts the total.
  const std::optional<double> total = stored.empty() ? std::optional<double>(0.0) : ParseDecimal(stored);
  // If either number can't be read, the stored total stays as it is rather than being replaced by
  // a wrong sum.
  if (!price || !total) {
    engine::Log::Error("UpdateTotalRevenew: can't read the price \"" + priceStr + "\" or the total \"" + stored + "\"");
    return;
  }
  // A stored "9.99" and a price of "4,99" give "14.98".
  NetworkPrefs::SetString("TotalRevenew", DecimalText(*total + *price));
}

double GameAnalytics::GetTotalRevenew() {
  const std::string stored = NetworkPrefs::GetString("TotalRevenew");
  if (stored.empty()) return 0;
  // An unreadable total is reported as 0 without changing the store, so here it looks the same as
  // no purchases.
  return ParseDecimal(stored).value_or(0);
}

}  // namespace backend
