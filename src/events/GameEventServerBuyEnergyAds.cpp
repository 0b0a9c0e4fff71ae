/*
 * Sends one request with no extra parameter and reports plain success, whatever "data" the reply
 * holds.
 */
#include "src/events/GameEventServerBuyEnergyAds.h"

#include <utility>

namespace events {
namespace {

// Shape C closes the colour tag right after the code.
constexpr GameEventServerTexts kBuyEnergyAdsTexts{"buyEnergyAds",
                                                  "<color=#E72424FF>BUY ENERGY ADS ERROR: Code: ", ErrorReplyShape::C,
                                                  "Something went wrong in buy energy ads, code: "};

}  // namespace

void GameEventServerBuyEnergyAds::Set() { SendVoid(kBuyEnergyAdsTexts, std::move(onSuccess_)); }

}  // namespace events
