#pragma once
#include <cstdint>

#include "engine/DateTime.h"

namespace offers {

// The piggy bank's state, owned by its controller and handed to its windows by events.
struct PigBankData {
  float tokensCoef = 0.25f;
  int canBuyOfferCrystalsValue = 150;
  int maxCrystalsValue = 300;
  int daysDuration = 0;
  int curCrystalsCount = 0;  // 0 to maxCrystalsValue
  bool isBought = false;
  engine::DateTime time;  // Utc, the start of the current period
  int newCrystals = 0;  // added by the last run and not shown yet; never stored

  // The reduced rate until the bank can be bought, then one crystal per token.
  float GetTokensCoef() const { return curCrystalsCount < canBuyOfferCrystalsValue ? tokensCoef : 1.0f; }
};

}  // namespace offers
