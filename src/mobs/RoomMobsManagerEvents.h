#pragma once
#include "src/core/events/GlobalEvent.h"

namespace engine {
class GameObject;
}

namespace player {
class MobHealth;
}

namespace mobs {

// A mob entered the scene's registry.
struct NewMobAddedEvent final : core::GlobalEvent<player::MobHealth*> {};
// A mob left it.
struct MobRemovedEvent final : core::GlobalEvent<player::MobHealth*> {};

}  // namespace mobs

namespace core {

// These keep the core:: names that the rest of the game reaches them by.
// Holders are made by the publisher for one publication; handlers read them during their call only.
// Scene objects in payloads are valid for the call only (hold a Ref beyond it).
struct MobDieEventArgs {
  MobDieEventArgs(int gold_, int killerPhotonId_, bool isOneShot_, engine::GameObject* killedMob_, int damagerViewID_)
      : gold(gold_), killerPhotonId(killerPhotonId_), isOneShot(isOneShot_), killedMob(killedMob_), damagerViewID(damagerViewID_) {}
  int gold;
  int killerPhotonId;
  bool isOneShot;
  engine::GameObject* killedMob;
  int damagerViewID;
};
struct MobDieEvent final : GlobalEvent<MobDieEventArgs*> {};

}  // namespace core
