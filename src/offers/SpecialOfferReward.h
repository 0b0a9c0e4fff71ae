#pragma once
#include <cstdint>
#include <string>

#include "engine/FieldTable.h"

namespace engine {
class DataReader;
}

namespace offers {

enum class SpecialOfferRewardType : std::int32_t {
  chest = 0,
  gold = 1,
  crystals = 2,
  item = 3,
  hero = 4,
  gold_ticket = 5
};
// Authored by member name; an unknown name fails the file.
SpecialOfferRewardType ReadSpecialOfferRewardType(const engine::DataReader& value);

// One reward of a special offer; chest, item and heroName name the definition the kind needs. The
// daily choice fills in the item, its count and the hero of item and hero rewards.
struct SpecialOfferReward {
  SpecialOfferRewardType rewardType = SpecialOfferRewardType::gold;
  std::string chest;
  std::string item;
  std::string heroName;
  int count = 0;

  static constexpr auto Fields() {
    return engine::FieldTable{engine::Req("rewardType", &SpecialOfferReward::rewardType, &ReadSpecialOfferRewardType),
                              engine::Opt("chest", &SpecialOfferReward::chest),
                              engine::Opt("heroName", &SpecialOfferReward::heroName),
                              engine::Opt("count", &SpecialOfferReward::count)};
  }
};

}  // namespace offers
