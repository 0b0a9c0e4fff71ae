#pragma once
#include <string>
#include <utility>

#include "src/core/events/GlobalEvent.h"

namespace engine {
class GameObject;
}

namespace core {

// Holders are made by the publisher for one publication; handlers read them during their call only.
// Scene objects in payloads are valid for the call only (hold a Ref beyond it).
struct DruidUseImprovePetSkillEvent final : GlobalEvent<> {};

struct LearnRandomSkillEventArgs {};
struct LearnRandomSkillEvent final : GlobalEvent<LearnRandomSkillEventArgs*> {};

struct LearnSkillEventArgs {
  LearnSkillEventArgs(std::string name_)
      : name(std::move(name_)) {}
  std::string name;
};
struct LearnSkillEvent final : GlobalEvent<LearnSkillEventArgs*> {};

struct OnHitTargetEventArgs {
  OnHitTargetEventArgs(int slotId_, bool isCriticalHit_, engine::GameObject* targetGo_, engine::GameObject* atackerGo_)
      : slotId(slotId_), isCriticalHit(isCriticalHit_), targetGo(targetGo_), atackerGo(atackerGo_) {}
  int slotId;
  bool isCriticalHit;
  engine::GameObject* targetGo;
  engine::GameObject* atackerGo;
};
struct OnHitTargetEvent final : GlobalEvent<OnHitTargetEventArgs*> {};

struct SkillSlotClearedEvent final : GlobalEvent<int> {};

struct SpellBookChangedEventArgs {};
struct SpellBookChangedEvent final : GlobalEvent<SpellBookChangedEventArgs*> {};

struct SpellBookChangeStateEventArgs {};
struct SpellBookChangeStateEvent final : GlobalEvent<SpellBookChangeStateEventArgs*> {};

struct SpellTabChangeStateEvent final : GlobalEvent<bool> {};

struct UseSkillEventArgs {};
struct UseSkillEvent final : GlobalEvent<UseSkillEventArgs*> {};

}  // namespace core
