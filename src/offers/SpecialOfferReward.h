#pragma once
#include <cstdint>
#include <string>

namespace offers {

enum class SpecialOfferRewardType : std::int32_t {
  chest = 0,
  gold = 1,
  crystals = 2,
  item = 3,
  hero = 4,
  gold_ticket = 5
};

// One reward of a special offer; chest, item and heroName name the definition the kind needs.
struct SpecialOfferReward {
  SpecialOfferRewardType rewardType = SpecialOfferRewardType::gold;
  std::string chest;
  std::string item;
  std::string heroName;
  int count = 0;
};

}  // namespace offers
