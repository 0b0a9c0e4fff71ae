/*
 * Copies the shipped server documents into a temporary folder and rewrites them there, so the
 * shipped files stay as they are. The constructor makes the copy and drops one key from the
 * configuration; Edit then changes single documents in the same folder.
 */
#include "tests/support/EventsAsWritten.h"

#include <fstream>
#include <stdexcept>

#include "engine/DataAssets.h"
#include "engine/Json.h"
#include "tests/support/PlayerHands.h"

namespace testing_support {

EventsAsWritten::EventsAsWritten() {
  const std::filesystem::path shipped = engine::DataAssets::Root() / "server";
  for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
    std::filesystem::copy_file(entry.path(), folder() / entry.path().filename());
  }
  // Without the day they were written on, the events' dates are served as they stand.
  std::ifstream in(shipped / "config.json");
  engine::Json config = engine::Json::parse(in, nullptr, false);
  // With exceptions off, a parse error gives a discarded value, which is not an object either, so
  // one check covers both.
  if (!config.is_object()) throw std::runtime_error("the shipped server config.json is not an object");
  config.erase("eventsWrittenOn");
  std::ofstream(folder() / "config.json", std::ios::trunc) << config.dump(2);
}

void EventsAsWritten::Edit(const std::string& document, const std::function<void(engine::Json&)>& change) {
  const std::filesystem::path path = folder() / document;
  std::ifstream in(path);
  engine::Json json = engine::Json::parse(in, nullptr, false);
  if (json.is_discarded()) throw std::runtime_error("the served " + document + " is not JSON");
  // The same path is opened for writing below, so the reading handle is closed first.
  in.close();
  change(json);
  std::ofstream(path, std::ios::trunc) << json.dump(2);
}

namespace event_buttons {

::testing::AssertionResult PressTheEventsButton(PlayerHands& hands, double limitSeconds) {
  if (hands.PressTheEventsButton(limitSeconds)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the events button is in the menu, under " << hands.OnTopOf(kEventsButton);
}

}  // namespace event_buttons

}  // namespace testing_support
