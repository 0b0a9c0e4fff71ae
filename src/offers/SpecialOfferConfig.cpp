/*
 * Turns authored names into enum values and decides whether a special offer may be given to this
 * player. CanAdd gets the current figure behind each condition from GetConditionParamValue, which
 * reads worlds, wallets, play time or purchases, and hands it to that condition's Holds. The
 * figures all travel as float so that one comparison serves every condition type. Nothing is
 * cached here, so the answer can change from one call to the next.
 */
#include "src/offers/SpecialOfferConfig.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "src/backend/services/GameAnalytics.h"
#include "src/backend/startup/LoadingGameManager.h"
#include "src/core/data/EnumNames.h"
#include "src/core/time/TimeManager.h"
#include "src/progression/WorldsData.h"
#include "src/shop/Crystals.h"
#include "src/shop/Gold.h"
#include "src/shop/StorePurchase.h"

namespace offers {

// The names stand in the order of the enum's values, chest at 0 to gold_ticket at 5; a new reward
// type goes into both at the same place.
SpecialOfferRewardType ReadSpecialOfferRewardType(const engine::DataReader& value) {
  static constexpr std::array<std::string_view, 6> kNames{"chest", "gold", "crystals", "item", "hero", "gold_ticket"};
  return core::ReadEnumByName<SpecialOfferRewardType>(value, kNames);
}

SpecialOfferCondidtionType ReadSpecialOfferCondidtionType(const engine::DataReader& value) {
  static constexpr std::array<std::string_view, 6> kNames{"mapNumber", "gold",           "crystals",
                                                          "dayOfPlay", "purchasesCount", "moneySpent"};
  return core::ReadEnumByName<SpecialOfferCondidtionType>(value, kNames);
}

shop::SpecialOfferType ReadSpecialOfferType(const engine::DataReader& value) {
  static constexpr std::array<std::string_view, 10> kNames{
      "special_offer_1", "special_offer_2", "special_offer_3", "special_offer_4", "special_offer_5",
      "special_offer_6", "special_offer_7", "special_offer_8", "special_offer_9", "special_offer_10"};
  return core::ReadEnumByName<shop::SpecialOfferType>(value, kNames);
}

bool SpecialOfferCondition::Holds(float v) const {
  if (comparision == ">") return v > value;
  if (comparision == "<") return v < value;
  if (comparision == "==") return v == value;
  if (comparision == ">=") return v >= value;
  if (comparision == "<=") return v <= value;
  if (comparision == "!=") return v != value;
  return true;
}

bool SpecialOfferConfig::CanAdd() const {
  return std::all_of(conditions.begin(), conditions.end(), [](const SpecialOfferCondition& condition) {
    return condition.Holds(GetConditionParamValue(condition.conditionType));
  });
}

float SpecialOfferConfig::GetConditionParamValue(SpecialOfferCondidtionType type) {
  switch (type) {
    case SpecialOfferCondidtionType::mapNumber:
      return static_cast<float>(core::WorldsData::GetWorldNumber());
    case SpecialOfferCondidtionType::gold:
      return static_cast<float>(shop::Gold::GetCurrentGold());
    case SpecialOfferCondidtionType::crystals:
      return static_cast<float>(shop::Crystals::GetAllCrystals());
    case SpecialOfferCondidtionType::dayOfPlay: {
      const engine::TimeSpan played = core::TimeManager::GetUtcNow() - backend::LoadingGameManager::GetFirstLaunchTime();
      // Whole days since the first launch, with the fraction cut off: the first 24 hours give 0
      // and 47 hours give 1.
      return static_cast<float>(static_cast<int>(played.TotalDays()));
    }
    case SpecialOfferCondidtionType::purchasesCount:
      return static_cast<float>(shop::StorePurchase::GetPurchasesCount());
    case SpecialOfferCondidtionType::moneySpent:
      return static_cast<float>(backend::GameAnalytics::GetTotalRevenew());
  }
  // Reached only by a value outside the enum, as each member returns above.
  return 0;
}

float SpecialOfferConfig::GetPrice() const {
  const std::string text = shop::GetPrice(price);
  // strtof reads the number at the start of the text and ignores what follows it, so "4.99"
  // becomes 4.99; text that starts with no number gives 0.
  return text.empty() ? 0.0f : std::strtof(text.c_str(), nullptr);
}

}  // namespace offers
