#pragma once
#include "engine/DateTime.h"

namespace ui {

// A cooldown as configuration data writes it: whole days, hours, minutes and seconds.
struct TimeStampCooldown {
  int days = 0;
  int hours = 0;
  int minutes = 0;
  int seconds = 0;

  engine::TimeSpan GetDuration() const;
  // The duration times factor; each field carries its overflow into the next larger one.
  engine::TimeSpan GetMultCooldown(int factor) const;
};

}  // namespace ui
