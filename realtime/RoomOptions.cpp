/*
 * Converts room creation options to and from the keyed value that carries them in messages.
 * ToValue and FromValue must agree on key names and value types, since a field that does not fit
 * is skipped without an error. FromValue starts from the defaults and overwrites only what it
 * recognises, so it always returns usable options.
 */
#include "realtime/RoomOptions.h"

#include "realtime/Properties.h"

namespace realtime {

engine::Value RoomOptions::ToValue() const {
  engine::ValueArray lobbyKeys;
  for (const auto& k : customRoomPropertiesForLobby) lobbyKeys.emplace_back(k);
  return engine::ValueDict{
      {"open", isOpen},
      {"visible", isVisible},
      {"max", maxPlayers},
      {"playerTtl", playerTtl},
      {"emptyTtl", emptyRoomTtl},
      {"cleanup", cleanupCacheOnLeave},
      {"props", customRoomProperties},
      {"lobbyKeys", std::move(lobbyKeys)},
  };
}

RoomOptions RoomOptions::FromValue(const engine::Value& value) {
  RoomOptions o;
  const auto* d = value.as<engine::ValueDict>();
  if (!d) return o;
  auto field = [&](const char* name) { return Properties::Find(*d, engine::Value(name)); };
  if (auto* v = field("open"); v && v->is<bool>()) o.isOpen = *v->as<bool>();
  if (auto* v = field("visible"); v && v->is<bool>()) o.isVisible = *v->as<bool>();
  // The stored type must match exactly: a limit of 8 sent as an int32 is ignored and maxPlayers
  // stays 0.
  if (auto* v = field("max"); v && v->is<std::uint8_t>()) o.maxPlayers = *v->as<std::uint8_t>();
  // A negative time becomes 0, so -500 gives no holding time.
  if (auto* v = field("playerTtl"); v && v->is<std::int32_t>()) o.playerTtl = std::max(0, *v->as<std::int32_t>());
  if (auto* v = field("emptyTtl"); v && v->is<std::int32_t>()) o.emptyRoomTtl = std::max(0, *v->as<std::int32_t>());
  if (auto* v = field("cleanup"); v && v->is<bool>()) o.cleanupCacheOnLeave = *v->as<bool>();
  if (auto* v = field("props"); v && v->is<engine::ValueDict>()) o.customRoomProperties = *v->as<engine::ValueDict>();
  if (auto* v = field("lobbyKeys"); v && v->is<engine::ValueArray>()) {
    for (const auto& k : *v->as<engine::ValueArray>()) {
      if (auto* s = k.as<std::string>()) o.customRoomPropertiesForLobby.push_back(*s);
    }
  }
  return o;
}

}  // namespace realtime
