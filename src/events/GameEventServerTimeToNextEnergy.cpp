/*
 * Asks for one integer; replies without it log SendInt's general line, which names the method.
 */
#include "src/events/GameEventServerTimeToNextEnergy.h"

#include <utility>

namespace events {
namespace {

// Shape M supplies the closing colour tag.
constexpr GameEventServerTexts kTimeToNextEnergyTexts{
    "getTimeToNextEventEnergy", "<color=#E72424FF>GET TIME TO NEXT EVENT ENERGY ERROR: Code: ", ErrorReplyShape::M,
    "Something went wrong in GetTimeToNextEventEnergy, code: "};

}  // namespace

void GameEventServerTimeToNextEnergy::Get() { SendInt(kTimeToNextEnergyTexts, std::move(onSuccess_)); }

}  // namespace events
