#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "engine/Json.h"

#include "tests/support/TempFolder.h"

namespace testing_support {

// The shipped game-server documents in a folder of their own, serving the events on the dates they
// were written with, not moved along with the days since: an event ends at its own date, so a
// client whose clock starts just before it sees it end (scenes::ServerSettings::documentsFolder).
class EventsAsWritten {
 public:
  EventsAsWritten();
  const std::filesystem::path& folder() const { return temp_.path(); }
  // Rewrites one served document (its file name, e.g. "eventsConfig.json") through change, before
  // a server that serves the folder starts.
  void Edit(const std::string& document, const std::function<void(engine::Json&)>& change);

 private:
  TempFolder temp_{"velmora-events"};
};

}  // namespace testing_support
