#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"

namespace server {

// The events configuration as the server hands it out and checks calls against it.
//
// Its dates may be written as of a fixed day (config.json "eventsWrittenOn", "dd.MM.yyyy"): each
// entry's "statDate", "endDate" and "announcementDate" are then served moved by as many days as
// the server's today lies past that day, so their spacing stays and the events run on any day the
// server's clock shows (the game's --date among them). Without it they are served as written.
class EventsDocument {
 public:
  // An entry played with tickets and ranked: heroic challenge, last stand and its win streak.
  struct PointsEvent {
    std::string name;     // the event's name term, which the game sends with each call
    std::int64_t number;  // "eventNumber"
    int maxEnergy;        // cap of the common tickets
  };

  EventsDocument() = default;
  // document: the parsed file; writtenOnDay: the day the dates are written as of, in days since
  // the epoch. Entries of the points kinds without a whole "eventNumber" and "maxEnergy" are
  // served as they are but take no calls (logged).
  EventsDocument(engine::Json document, std::optional<std::int64_t> writtenOnDay);

  // The document as compact text, dated for the server time now (seconds since the epoch).
  std::string Text(double now) const;
  // The configuration's version as served: a dated document is a new one each day, and the game
  // downloads the documents again only when the version changes.
  std::string Version(const std::string& configVersion, double now) const;
  // The points event of that name and number, written as decimal digits; none when unknown.
  const PointsEvent* Find(const std::string& name, const std::string& number) const;

  // "dd.MM.yyyy" as days since the epoch; none when the text is no such date.
  static std::optional<std::int64_t> DayOf(const std::string& text);

 private:
  static std::int64_t Today(double now);

  engine::Json document_ = engine::Json::array();
  std::optional<std::int64_t> writtenOnDay_;
  std::vector<PointsEvent> events_;
};

}  // namespace server
