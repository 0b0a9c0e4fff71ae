#pragma once
#include <functional>
#include <string>

#include "engine/Color.h"
#include "engine/DateTime.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Text;
}

namespace events {

// A waiting day's row: "tkWillBeAvailableIn", a blank, then days and hours, hours and minutes, or
// minutes and seconds with the units of "tkTimeFormat".
std::string QuestDayCountdownText(engine::TimeSpan left);

// The quests event's ends-in text until endDate: refreshed every 60 s, every second once only
// seconds are left of the hour; at the end onEnd runs. Words in wordsColor, numbers white.
engine::Routine QuestsEventEndsIn(engine::Ref<engine::Text> text, engine::DateTime endDate, engine::Color wordsColor,
                                  std::function<void()> onEnd);

}  // namespace events
