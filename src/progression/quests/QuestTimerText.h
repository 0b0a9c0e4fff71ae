#pragma once
#include <string>
#include <string_view>

#include "engine/DateTime.h"

namespace progression {

// The quests tab's refresh labels.
class QuestTimerText {
 public:
  static constexpr const char* kTimeColor = "<color=#FDE200FF>";
  // Empty when no time is left. Otherwise the term with "[N]" replaced by the time's colour, then a
  // line break (lineBreak) or a blank, then the hours and minutes with the units of "tkTimeFormat".
  static std::string Build(engine::TimeSpan left, std::string_view term, bool lineBreak);
};

}  // namespace progression
