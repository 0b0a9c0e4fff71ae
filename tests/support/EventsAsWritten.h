#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "engine/Json.h"

#include <gtest/gtest.h>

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

class PlayerHands;

// The menu's way into a served event, for the events' roads.
namespace event_buttons {
// A started event's start window over the menu, closed by its own button.
inline constexpr const char* kStartClose = "StartEventPanel/content/Frame/closeButton";
inline constexpr const char* kEventsButton = "GameEventsButton";
// Longer than a window's show or hide animation.
inline constexpr double kAnimationSeconds = 0.6;
// A launch this long before an event's written end sees it end.
inline constexpr long long kLastSeconds = 90;

// Presses the menu's events button (see PlayerHands::PressTheEventsButton) within the limit; the
// failure names what is drawn over it.
::testing::AssertionResult PressTheEventsButton(PlayerHands& hands, double limitSeconds);
}  // namespace event_buttons

}  // namespace testing_support
