#include "src/bots/Bot.h"

#include <algorithm>

#include "engine/Log.h"
#include "realtime/NetworkView.h"
#include "realtime/Properties.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/BotsController.h"

namespace bots {

void Bot::Awake() { BotsController::Register(this); }

void Bot::OnDestroy() { BotsController::Unregister(this); }

std::string Bot::Key(BotProperty prop) const {
  const realtime::NetworkView* view = GetComponent<realtime::NetworkView>();
  return "bot" + std::to_string(view ? view->viewID() : 0) + "_" + std::to_string(static_cast<int>(prop));
}

int Bot::GetInt(BotProperty prop) const {
  const engine::Value* v = realtime::Properties::Find(realtime::RealtimeClient::Get().roomProperties(), Key(prop));
  const std::int32_t* i = v ? v->as<std::int32_t>() : nullptr;
  return i ? *i : 0;
}

void Bot::SetInt(BotProperty prop, int value) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (!client.isMasterClient()) {
    engine::Log::Warning("Bot properties are written by the master client only");
    return;
  }
  client.SetRoomProperties(engine::ValueDict{{Key(prop), engine::Value(static_cast<std::int32_t>(value))}});
}

}  // namespace bots
