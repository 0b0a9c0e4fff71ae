#pragma once
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "src/events/GameEventData.h"

namespace events {

struct GameEventChallengeData;

// "activeGameEvents": the points events the player scored in, keyed by their pass record's key,
// each with its end (Unix seconds), number, name and rank reward packs, so the rank reward can be
// paid once the event has ended. Empty, missing or unreadable text holds no events.
namespace active_game_events_record {

inline constexpr const char* kKey = "activeGameEvents";

// Adds the event when it is not in the record yet (members are never refreshed); false when it was.
bool Add(const GameEventChallengeData& event);
// The members whose end lies before now, in the record's order.
std::vector<FinishedGameEventData> Finished(engine::DateTime now);
// The record without that member as text, "" when the record is empty; nothing is stored.
std::string Without(const std::string& eventKey);

}  // namespace active_game_events_record
}  // namespace events
