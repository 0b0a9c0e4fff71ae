#pragma once
#include "engine/DateTime.h"

namespace progression {

// A season's calendar day; it stands for midnight UTC at its start.
struct BRDate {
  int day = 1;
  int month = 1;
  int year = 1;

  engine::DateTime Midnight() const { return engine::DateTime(year, month, day, engine::DateTimeKind::Utc); }
};

}  // namespace progression
