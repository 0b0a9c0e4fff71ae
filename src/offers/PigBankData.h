#pragma once
#include <cstdint>
#include <string>

#include "engine/DateTime.h"
#include "engine/FieldTable.h"
#include "src/offers/SpecialOfferConfig.h"
#include "src/shop/SpecialOfferType.h"

namespace offers {

// The piggy bank's state, owned by its controller and handed to its windows by events. The
// authored values come from "rewards/PigBank.json".
struct PigBankData {
  std::string buttonIcon = "PigBank";
  float tokensCoef = 0.25f;
  int canBuyOfferCrystalsValue = 150;
  int maxCrystalsValue = 300;
  int daysDuration = 0;
  shop::SpecialOfferType price = shop::SpecialOfferType::special_offer_3;
  int curCrystalsCount = 0;  // 0 to maxCrystalsValue
  bool isBought = false;
  engine::DateTime time;  // Utc, the start of the current period
  int newCrystals = 0;  // added by the last run and not shown yet; never stored

  // The reduced rate until the bank can be bought, then one crystal per token.
  float GetTokensCoef() const { return curCrystalsCount < canBuyOfferCrystalsValue ? tokensCoef : 1.0f; }
  engine::DateTime EndTime() const { return time + engine::TimeSpan::FromDays(daysDuration); }

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("buttonIcon", &PigBankData::buttonIcon),
        engine::Opt("tokensCoef", &PigBankData::tokensCoef),
        engine::Opt("canBuyOfferCrystalsValue", &PigBankData::canBuyOfferCrystalsValue),
        engine::Opt("maxCrystalsValue", &PigBankData::maxCrystalsValue),
        engine::Opt("daysDuration", &PigBankData::daysDuration),
        engine::Opt("price", &PigBankData::price, &ReadSpecialOfferType),
    };
  }
};

}  // namespace offers
