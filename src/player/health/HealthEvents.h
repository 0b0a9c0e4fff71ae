#pragma once
#include <string>

#include "src/core/events/GlobalEvent.h"
#include "src/player/health/MobTag.h"

namespace engine {
class GameObject;
}

namespace player {

struct OnInflictMobDamageEvent final : core::GlobalEvent<int> {};

struct MobDamageEventArgs {
  engine::GameObject* mob;
  bool isCritical;
  bool isLowLevel;
  bool isBoss;
  engine::GameObject* damager;  // the bot hero, for the bot event
};
struct OnMobDamageEvent final : core::GlobalEvent<MobDamageEventArgs> {};
struct OnMobBotDamageEvent final : core::GlobalEvent<MobDamageEventArgs> {};

struct MobKillEventArgs {
  engine::GameObject* killer;
  engine::GameObject* mob;
  bool isCommon;
};
struct OnMobKillEvent final : core::GlobalEvent<MobKillEventArgs> {};

struct PlayerDieEventArgs {
  engine::GameObject* player;
  std::string playerName;
  MobTag mobTag;
};
struct PlayerDieEvent final : core::GlobalEvent<PlayerDieEventArgs> {};

}  // namespace player
