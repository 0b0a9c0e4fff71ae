/*
 * Asks for one integer number of seconds and passes it on unchanged in unit.
 */
#include "src/events/GameEventServerTimeToNextAds.h"

#include <utility>

namespace events {
namespace {

// A nonzero code is logged as information, an error reply still as an error.
constexpr GameEventServerTexts kTimeToNextAdsTexts{
    "getTimeToNextFreeAdsEnergy", "<color=#E72424FF>GET TIME TO NEXT FREE ADS ENERGY ERROR: Code: ", ErrorReplyShape::C,
    "Something went wrong in Get time to next free Ads energy, code: ", CodeErrorLog::Normal};

}  // namespace

void GameEventServerTimeToNextAds::Get() { SendInt(kTimeToNextAdsTexts, std::move(onSuccess_)); }

}  // namespace events
