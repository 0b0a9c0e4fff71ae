/*
 * Sends the common parameters alone under its own method name.
 */
#include "src/events/GameEventServerStartPlayWithBoughtEnergy.h"

#include <utility>

namespace events {
namespace {

constexpr GameEventServerTexts kStartPlayWithBoughtEnergyTexts{
    "startPlayEventWithBoughtEnergy",
    "<color=#E72424FF>START PLAY WITH BOUGHT ENERGY EVENT ERROR: Code: ", ErrorReplyShape::M,
    "Something went wrong in startPlayEventWithBoughtEnergy, code: "};

}  // namespace

void GameEventServerStartPlayWithBoughtEnergy::Send() {
  // No success text is passed, so SendVoid logs nothing when the call succeeds; only failures
  // leave a line.
  SendVoid(kStartPlayWithBoughtEnergyTexts, std::move(onSuccess_));
}

}  // namespace events
