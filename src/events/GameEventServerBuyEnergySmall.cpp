/*
 * Logs the call and sends its own method name with no ticket count, since the common parameters
 * are all it passes.
 */
#include "src/events/GameEventServerBuyEnergySmall.h"

#include <utility>

#include "engine/Log.h"

namespace events {
namespace {

constexpr GameEventServerTexts kBuyEnergySmallTexts{
    "buyEnergySmall", "<color=#E72424FF>BUY ENERGY SMALL ERROR: Code: ", ErrorReplyShape::C,
    "Something went wrong in Buy energy small, code: "};

}  // namespace

void GameEventServerBuyEnergySmall::Set() {
  engine::Log::Info("Buy energy small");
  SendVoid(kBuyEnergySmallTexts, std::move(onSuccess_));
}

}  // namespace events
