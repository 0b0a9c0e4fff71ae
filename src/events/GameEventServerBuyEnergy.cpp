/*
 * Logs the call, then has SendVoid send it; a JSON-RPC error reply is logged with its code alone.
 */
#include "src/events/GameEventServerBuyEnergy.h"

#include <utility>

#include "engine/Log.h"

namespace events {
namespace {

constexpr GameEventServerTexts kBuyEnergyTexts{"buyEnergy",
                                               "<color=#E72424FF>BUY ENERGY ERROR: Code: ", ErrorReplyShape::C,
                                               "Something went wrong in Buy energy, code: "};

}  // namespace

void GameEventServerBuyEnergy::Set() {
  engine::Log::Info("Buy energy");
  // Moves the success callback out, so one object serves one Set.
  SendVoid(kBuyEnergyTexts, std::move(onSuccess_));
}

}  // namespace events
