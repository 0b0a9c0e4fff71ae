#pragma once
#include "engine/DateTime.h"

namespace core {

// One stretch of play, in local time.
struct Session {
  engine::DateTime Start;
  engine::DateTime End;
  engine::TimeSpan Duration() const { return End - Start; }
};

}  // namespace core
