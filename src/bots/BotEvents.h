#pragma once
#include "src/core/events/GlobalEvent.h"

namespace bots {

class Bot;

// A bot's networked object was created on this client.
struct OnBotCreateEvent final : core::GlobalEvent<Bot*> {};
// "DestroyBotRpc" reached this client; the master removes the object.
struct OnBotDestroyEvent final : core::GlobalEvent<Bot*> {};
// A bot's object was despawned or destroyed here.
struct OnBotDespawnedEvent final : core::GlobalEvent<Bot*> {};

}  // namespace bots
