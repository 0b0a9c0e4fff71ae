/*
 * Reduces a time left to a unit and two numbers, keeps them for comparison, and spells them out
 * with units taken from the translated format. Units must be loaded before the text is built, and
 * the text reflects the last Update.
 */
#include "src/ui/widgets/DayHourMinuteCountdown.h"

#include "engine/loc/Localization.h"
#include "src/shop/CountdownUnits.h"

namespace ui {

void DayHourMinuteCountdown::LoadUnits() {
  const std::string format = engine::Localization::Translate("tkTimeFormat");
  D_ = shop::TimeFormatUnit(format, 0);
  H_ = shop::TimeFormatUnit(format, 1);
  M_ = shop::TimeFormatUnit(format, 2);
  // No unit has the value -1, so the next Update differs whatever its numbers are.
  unit_ = -1;
}

bool DayHourMinuteCountdown::Update(engine::TimeSpan left) {
  int unit = kMinutes;
  int first = left.Minutes();
  // Stays 0 under an hour, so a change of seconds alone counts as no change.
  int second = 0;
  if (left.Days() >= 1) {
    unit = kDays;
    first = left.Days();
    second = left.Hours();
  } else if (left.Hours() >= 1) {
    unit = kHours;
    first = left.Hours();
    second = left.Minutes();
  }
  if (unit == unit_ && first == first_ && second == second_) return false;
  unit_ = unit;
  first_ = first;
  second_ = second;
  return true;
}

void DayHourMinuteCountdown::AppendValue(std::string& text) const {
  text += std::to_string(first_);
  text += unit_ == kDays ? D_ : unit_ == kHours ? H_ : M_;
  if (unit_ == kMinutes) return;
  text += ' ';
  text += std::to_string(second_);
  text += unit_ == kDays ? H_ : M_;
}

}  // namespace ui
