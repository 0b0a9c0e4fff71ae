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

namespace core {

// These keep the core:: names that the rest of the game reaches them by.
// Holders are made by the publisher for one publication; handlers read them during their call only.
struct DamageDealEventArgs {
  DamageDealEventArgs(int val_, int id_, const engine::GameObject* attacker_)
      : val(val_), id(id_), attacker(attacker_) {}
  int val;
  int id;  // the dealer's actor number; every bot hero's is 0
  // The hero whose hit it was: what tells one bot's hit from another's.
  const engine::GameObject* attacker;
};
struct DamageDealEvent final : GlobalEvent<DamageDealEventArgs*> {};

struct PlayerGetDamageEventArgs {
  PlayerGetDamageEventArgs(int total_val_, int blocked_val_, int id_, int damagerId_, const engine::GameObject* hero_ = nullptr)
      : total_val(total_val_), blocked_val(blocked_val_), id(id_), damagerId(damagerId_), hero(hero_) {}
  int total_val;
  int blocked_val;
  int id;  // the hero's owner's actor number; every bot hero's is 0
  int damagerId;
  const engine::GameObject* hero;  // the hero hit
};
struct PlayerGetDamageEvent final : GlobalEvent<PlayerGetDamageEventArgs*> {};

struct PlayerHealEventArgs {
  PlayerHealEventArgs(int val_, int id_, const engine::GameObject* hero_)
      : val(val_), id(id_), hero(hero_) {}
  int val;
  int id;  // the hero's owner's actor number; every bot hero's is 0
  const engine::GameObject* hero;  // the hero healed
};
struct PlayerHealEvent final : GlobalEvent<PlayerHealEventArgs*> {};

struct PlayerResurectEvent final : GlobalEvent<> {};

}  // namespace core
