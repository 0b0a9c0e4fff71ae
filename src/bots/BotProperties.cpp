/*
 * Reads and writes one bot's share of the room properties, under keys made from its id and a
 * property number. Both ways go through BotRoomProperties, so the master reads its own write back
 * before the room echoes it.
 */
#include <string>
#include <vector>

#include "engine/Log.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/bots/BotRoomProperties.h"

namespace bots {

template <class T>
T Bot::GetPhotonProperty(BotPhotonProperty property) const {
  const engine::Value* value = BotRoomProperties::Find(PropertyKey(id(), property));
  if (!value) return T{};
  // A value of another type is logged and then reads like an absent one: false, 0 or an empty text
  // or list.
  if (const T* typed = value->as<T>()) return *typed;
  engine::Log::Error("Bot property " + PropertyKey(id(), property) + " holds another type; read as empty");
  return T{};
}

template <class T>
void Bot::SetPhotonProperty(BotPhotonProperty property, T value) {
  if (!realtime::RealtimeClient::Get().isMasterClient()) {
    engine::Log::Warning("Bot property " + PropertyKey(id(), property) + " is written by the master client only");
    return;
  }
  BotRoomProperties::Set(engine::ValueDict{{engine::Value(PropertyKey(id(), property)), engine::Value(std::move(value))}});
}

// The template bodies are in this file, so other files link only with the types instantiated here;
// a property of a new type needs its own two lines.
template bool Bot::GetPhotonProperty<bool>(BotPhotonProperty) const;
template std::uint8_t Bot::GetPhotonProperty<std::uint8_t>(BotPhotonProperty) const;
template std::int32_t Bot::GetPhotonProperty<std::int32_t>(BotPhotonProperty) const;
template std::string Bot::GetPhotonProperty<std::string>(BotPhotonProperty) const;
template std::vector<std::uint8_t> Bot::GetPhotonProperty<std::vector<std::uint8_t>>(BotPhotonProperty) const;
template void Bot::SetPhotonProperty<bool>(BotPhotonProperty, bool);
template void Bot::SetPhotonProperty<std::uint8_t>(BotPhotonProperty, std::uint8_t);
template void Bot::SetPhotonProperty<std::int32_t>(BotPhotonProperty, std::int32_t);
template void Bot::SetPhotonProperty<std::string>(BotPhotonProperty, std::string);
template void Bot::SetPhotonProperty<std::vector<std::uint8_t>>(BotPhotonProperty, std::vector<std::uint8_t>);

void Bot::ClearRoomProperties() {
  if (id() == 0) return;
  engine::ValueDict batch;
  // lastProperty is the end mark, so the numbers 0 to 22 are visited.
  for (int n = 0; n < static_cast<int>(BotPhotonProperty::lastProperty); ++n) {
    const std::string key = PropertyKey(id(), static_cast<BotPhotonProperty>(n));
    // A null value stands for removal. Absent keys are left out, and with none present nothing is
    // sent.
    if (BotRoomProperties::Find(key)) batch.emplace_back(engine::Value(key), engine::Value());
  }
  if (!batch.empty()) BotRoomProperties::Set(batch);
}

}  // namespace bots
