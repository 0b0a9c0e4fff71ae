/*
 * Picks the days or the hours wording for a countdown and fills in its two numbers.
 */
#include "src/events/GameEventChestTimeText.h"

#include "engine/loc/Localization.h"

namespace events {

std::string GameEventChestTimeText(engine::TimeSpan timeLeft, const char* daysTerm, const char* hoursTerm) {
  using engine::Localization;
  // 1 day 5 h 40 min gives 1 and 5, the minutes dropped; 23 h 59 min takes the hours term with 23
  // and 59.
  if (timeLeft.TotalDays() >= 1.0) return FormatTranslation(Localization::Translate(daysTerm), timeLeft.Days(), timeLeft.Hours());
  if (timeLeft > engine::TimeSpan::Zero) {
    return FormatTranslation(Localization::Translate(hoursTerm), timeLeft.Hours(), timeLeft.Minutes());
  }
  return FormatTranslation(Localization::Translate(hoursTerm), 0, 0);
}

}  // namespace events
