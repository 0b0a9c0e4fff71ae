/*
 * Serves a JSON list of events with its dates moved to the current day, and picks out the entries
 * that calls are matched against. The constructor keeps the document as given and fills events_
 * once for Find to search. Text and Version work from the clock value passed in and share Today,
 * so a new version and newly moved dates begin on the same day.
 */
#include "server/EventsDocument.h"

#include <cmath>
#include <utility>

#include "engine/DateTime.h"
#include "engine/Log.h"

namespace server {

namespace {

constexpr const char* kDateFormat = "dd.MM.yyyy";
constexpr std::int64_t kSecondsPerDay = 24 * 3600;
constexpr const char* kDateKeys[] = {"statDate", "endDate", "announcementDate"};

// The name term the game sends for an entry of the points kinds, or none for other kinds.
const char* PointsEventName(const engine::Json& type) {
  if (!type.is_string()) return nullptr;
  const std::string& text = type.get_ref<const std::string&>();
  if (text == "heroic_challenge") return "tkHeroicChallenge";
  if (text == "last_stand") return "tkLastStand";
  if (text == "last_stand_win_streak") return "tkLastStandWinStreak";
  return nullptr;
}

bool HasWholeNumber(const engine::Json& entry, const char* key) {
  return entry.contains(key) && (entry[key].is_number_integer() || entry[key].is_number_unsigned());
}

}  // namespace

std::optional<std::int64_t> EventsDocument::DayOf(const std::string& text) {
  engine::DateTime date;
  if (!engine::DateTime::TryParseExact(text, kDateFormat, date)) return std::nullopt;
  return date.ToUnixSeconds() / kSecondsPerDay;
}

EventsDocument::EventsDocument(engine::Json document, std::optional<std::int64_t> writtenOnDay)
    : document_(std::move(document)), writtenOnDay_(writtenOnDay) {
  // Anything but an array yields no points events, so Find returns null for every name; Text still
  // serves it unchanged.
  if (!document_.is_array()) return;
  for (const engine::Json& entry : document_) {
    if (!entry.is_object()) continue;
    const char* name = PointsEventName(entry.value("eventType", engine::Json()));
    if (!name) continue;
    // The type checks come first because get would otherwise read a missing or non-numeric value.
    // The range check also lets maxEnergy fit an int below.
    if (!HasWholeNumber(entry, "eventNumber") || !HasWholeNumber(entry, "maxEnergy") || entry["maxEnergy"].get<std::int64_t>() < 0 ||
        entry["maxEnergy"].get<std::int64_t>() > 1000) {
      engine::Log::Warning(std::string("events document: an entry of ") + name +
                           " lacks a whole \"eventNumber\" or \"maxEnergy\" (0 to 1000); it takes no calls");
      continue;
    }
    events_.push_back({name, entry["eventNumber"].get<std::int64_t>(), entry["maxEnergy"].get<int>()});
  }
}

// Rounds down rather than toward zero: 90000 gives day 1, and -1 gives day -1, not 0.
std::int64_t EventsDocument::Today(double now) { return static_cast<std::int64_t>(std::floor(now / kSecondsPerDay)); }

std::string EventsDocument::Version(const std::string& configVersion, double now) const {
  return writtenOnDay_ ? configVersion + "-" + std::to_string(Today(now)) : configVersion;
}

std::string EventsDocument::Text(double now) const {
  if (!writtenOnDay_ || !document_.is_array()) return document_.dump();
  const std::int64_t today = Today(now);
  // Negative when the clock is behind the written day. Written on day 100 and served on day 130,
  // the shift is 30, so "01.01.2024" goes out as "31.01.2024".
  const double shiftDays = static_cast<double>(today - *writtenOnDay_);
  // Works on a copy: moving document_ itself would add a further shift on each call.
  engine::Json dated = document_;
  for (engine::Json& entry : dated) {
    if (!entry.is_object()) continue;
    for (const char* key : kDateKeys) {
      engine::DateTime date;
      if (!entry.contains(key) || !entry[key].is_string() ||
          !engine::DateTime::TryParseExact(entry[key].get_ref<const std::string&>(), kDateFormat, date)) {
        continue;  // the game's reader reports it
      }
      entry[key] = date.AddDays(shiftDays).ToString(kDateFormat);
    }
  }
  return dated.dump();
}

const EventsDocument::PointsEvent* EventsDocument::Find(const std::string& name, const std::string& number) const {
  for (const PointsEvent& event : events_) {
    // Compared as text, so "07" does not match 7 and no input can fail to parse. Of duplicate
    // entries the first wins. The pointer is into events_ and lives no longer than this object.
    if (event.name == name && std::to_string(event.number) == number) return &event;
  }
  return nullptr;
}

}  // namespace server
