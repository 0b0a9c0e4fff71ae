#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/FieldTable.h"
#include "src/offers/SpecialOfferReward.h"
#include "src/shop/SpecialOfferType.h"

namespace engine {
class DataReader;
}

namespace offers {

enum class SpecialOfferCondidtionType : std::int32_t {
  mapNumber = 0,
  gold = 1,
  crystals = 2,
  dayOfPlay = 3,
  purchasesCount = 4,
  moneySpent = 5
};
SpecialOfferCondidtionType ReadSpecialOfferCondidtionType(const engine::DataReader& value);
shop::SpecialOfferType ReadSpecialOfferType(const engine::DataReader& value);

// A test on the player's progress or wallet: the parameter compared with value by comparision
// (">", "<", "==", ">=", "<=", "!="); any other comparison holds.
struct SpecialOfferCondition {
  SpecialOfferCondidtionType conditionType = SpecialOfferCondidtionType::mapNumber;
  std::string comparision = ">";
  float value = 0;

  bool Holds(float parameter) const;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("conditionType", &SpecialOfferCondition::conditionType, &ReadSpecialOfferCondidtionType),
        engine::Opt("comparision", &SpecialOfferCondition::comparision),
        engine::Req("value", &SpecialOfferCondition::value)};
  }
};

// A priced bundle of the shop's special offers: its store tier, the crossed-out old price, its
// rewards in display and grant order and the conditions it is offered under.
struct SpecialOfferConfig {
  std::string offerName;
  float oldPrice = 0;
  shop::SpecialOfferType price = shop::SpecialOfferType::special_offer_1;
  std::vector<SpecialOfferReward> rewards;
  std::vector<SpecialOfferCondition> conditions;

  // Every condition holds, tested in order; none: true.
  bool CanAdd() const;
  static float GetConditionParamValue(SpecialOfferCondidtionType type);
  // The tier's price; 0 for a value that is no tier.
  float GetPrice() const;

  static constexpr auto Fields() {
    return engine::FieldTable{engine::Req("offerName", &SpecialOfferConfig::offerName),
                              engine::Opt("oldPrice", &SpecialOfferConfig::oldPrice),
                              engine::Req("offerType", &SpecialOfferConfig::price, &ReadSpecialOfferType),
                              engine::Req("rewards", &SpecialOfferConfig::rewards),
                              engine::Opt("conditions", &SpecialOfferConfig::conditions)};
  }
};

}  // namespace offers
