#pragma once
#include <string>

#include "engine/DateTime.h"
#include "src/shop/CountdownUnits.h"

namespace progression {

// A pass season's time left: days and, when above 0, hours from one whole day left; under a day
// the hours from one hour, else the minutes. "1d " with no hours keeps its trailing blank.
std::string PassTimeLeftText(engine::TimeSpan left, const shop::CountdownUnits& units);

}  // namespace progression
