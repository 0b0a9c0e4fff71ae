#pragma once
#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "engine/Value.h"
#include "realtime/Properties.h"
#include "realtime/RealtimeClient.h"
#include "realtime/RoomPlayer.h"
#include "src/net/connection/PlayerProperty.h"

namespace net {

// Typed access to the player custom properties. T is bool, std::uint8_t, std::int32_t, float,
// std::string, std::vector<std::uint8_t> or std::vector<float> (any type a Value holds).
class PhotonPlayerExtensions {
 public:
  // T's default when the player is absent or has no entry; reading with another type than the
  // writer's is a programming error and throws.
  template <class T>
  static T Get(const realtime::RoomPlayer* player, PlayerProperty prop) {
    if (!player) return T{};
    const engine::Value* value = realtime::Properties::Find(player->customProperties, PlayerPropertyKey(prop));
    if (!value || value->isNull()) return T{};
    const T* typed = value->as<T>();
    if (!typed) {
      throw std::logic_error("Player property " + PlayerPropertyKey(prop) + " holds a " +
                             engine::ValueKindName(value->kind()));
    }
    return *typed;
  }

  // Merges the one entry into the local player's properties; the service shares it with the room.
  template <class T>
  static void Set(const realtime::RoomPlayer& player, PlayerProperty prop, T value) {
    realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
    if (!player.isLocal) {
      engine::Log::Warning("Player properties of another player are not ours to set: " + PlayerPropertyKey(prop));
      return;
    }
    client.SetLocalPlayerProperties(engine::ValueDict{{PlayerPropertyKey(prop), engine::Value(std::move(value))}});
  }
};

}  // namespace net
