#pragma once
#include <vector>

#include "engine/DateTime.h"
#include "src/items/Reward.h"

namespace offers {

// One scheduled pack of the progress pack series: buyable during the day from startTime.
struct ProgressPackOfferData {
  engine::DateTime startTime;
  std::vector<items::Reward> rewards;
  bool isShowed = false;
  bool isBought = false;
};

}  // namespace offers
