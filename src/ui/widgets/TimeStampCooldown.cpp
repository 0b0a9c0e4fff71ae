#include "src/ui/widgets/TimeStampCooldown.h"

namespace ui {

namespace {

// The part of value below unit, and the carry into the next field.
struct Split {
  int part;
  int carry;
};
Split Carry(int value, int unit) {
  const int carry = value >= unit ? value / unit : 0;
  return {value - unit * carry, carry};
}

}  // namespace

engine::TimeSpan TimeStampCooldown::GetDuration() const { return engine::TimeSpan(days, hours, minutes, seconds); }

engine::TimeSpan TimeStampCooldown::GetMultCooldown(int factor) const {
  const Split s = Carry(seconds * factor, 60);
  const Split m = Carry(minutes * factor + s.carry, 60);
  const Split h = Carry(hours * factor + m.carry, 24);
  return engine::TimeSpan(days * factor + h.carry, h.part, m.part, s.part);
}

}  // namespace ui
