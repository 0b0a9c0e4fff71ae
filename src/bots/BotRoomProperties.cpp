/*
 * Lays this client's unechoed writes over the room's properties. Set sends the changes and also
 * notes them as pending; Find prefers a pending entry until the room agrees with it, then drops
 * that entry.
 */
#include "src/bots/BotRoomProperties.h"

#include <algorithm>

#include "engine/Context.h"
#include "realtime/Properties.h"
#include "realtime/RealtimeClient.h"

namespace bots {

namespace {
struct Written {
  engine::ValueDict pending;
};

engine::ValueDict& Pending() { return engine::ClientStatic<Written>().pending; }
}  // namespace

const engine::Value* BotRoomProperties::Find(const std::string& key) {
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (!client.inRoom()) return nullptr;
  const engine::Value* room = realtime::Properties::Find(client.roomProperties(), engine::Value(key));
  engine::ValueDict& pending = Pending();
  const auto it = std::find_if(pending.begin(), pending.end(), [&](const auto& entry) { return entry.first == engine::Value(key); });
  if (it == pending.end()) return room;
  const bool removed = it->second.isNull();
  // A removal is settled once the room lacks the key, a write once the room holds an equal value.
  if (removed ? room == nullptr : room && *room == it->second) {
    pending.erase(it);
    return room;
  }
  // This points into the pending list, which a later Find may shrink and a later Set may grow, so
  // use it before either.
  return removed ? nullptr : &it->second;
}

void BotRoomProperties::Set(const engine::ValueDict& changes) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (!client.inRoom()) return;
  client.SetRoomProperties(changes);
  realtime::Properties::Merge(Pending(), changes);
  // Merge drops removals; keep them as null entries until the echo.
  for (const auto& [key, value] : changes) {
    if (value.isNull()) Pending().emplace_back(key, engine::Value());
  }
}

void BotRoomProperties::ForgetWrites() { Pending().clear(); }

}  // namespace bots
