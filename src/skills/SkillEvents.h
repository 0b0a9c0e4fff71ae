#pragma once
#include <string>
#include <utility>

#include "src/core/data/SpellSlot.h"
#include "src/core/events/GlobalEvent.h"

namespace engine {
class GameObject;
}
namespace effects {
class GameEffect;
}
namespace skills {
struct UISpellInfo;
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

// A spell is announced for a slot of the own hero; the action bar binds it to that slot.
struct SkillSlotChangedEventArgs {
  SkillSlotChangedEventArgs(const skills::UISpellInfo* spellInfo_, int slotId_)
      : spellInfo(spellInfo_), slotId(slotId_) {}
  const skills::UISpellInfo* spellInfo;
  int slotId;
};
struct SkillSlotChangedEvent final : GlobalEvent<SkillSlotChangedEventArgs*> {};

// A record's place in the own hero's spell book was set or announced.
struct SkillStateChengedEventArgs {
  SkillStateChengedEventArgs(const skills::UISpellInfo* spellInfo_, bool state_)
      : spellInfo(spellInfo_), state(state_) {}
  const skills::UISpellInfo* spellInfo;
  bool state;
};
struct SkillStateChengedEvent final : GlobalEvent<SkillStateChengedEventArgs*> {};

// An action-bar widget took a spell (spellInfo set) or was emptied (spellInfo null); slotId counts from 1.
struct SkillDroppedOnMainSlotEventArgs {
  SkillDroppedOnMainSlotEventArgs(const skills::UISpellInfo* spellInfo_, int slotId_)
      : spellInfo(spellInfo_), slotId(slotId_) {}
  const skills::UISpellInfo* spellInfo;
  int slotId;
};
struct SkillDroppedOnMainSlotEvent final : GlobalEvent<SkillDroppedOnMainSlotEventArgs*> {};
struct SkillDroppedOffMainSlotEvent final : GlobalEvent<SkillDroppedOnMainSlotEventArgs*> {};

// A spell drag on the action bar began (dragStart) or ended.
struct SkillDrugEventArgs {
  SkillDrugEventArgs(bool dragStart_, skills::SpellSlot spellType_)
      : dragStart(dragStart_), spellType(spellType_) {}
  bool dragStart;
  skills::SpellSlot spellType;
};
struct SkillDrugEvent final : GlobalEvent<SkillDrugEventArgs*> {};

// The own hero's slot, counted from 1, lost its skill.
struct SkillSlotClearedEvent final : GlobalEvent<int> {};

struct SpellBookChangedEventArgs {};
struct SpellBookChangedEvent final : GlobalEvent<SpellBookChangedEventArgs*> {};

struct SpellBookChangeStateEventArgs {};
struct SpellBookChangeStateEvent final : GlobalEvent<SpellBookChangeStateEventArgs*> {};

struct SpellTabChangeStateEvent final : GlobalEvent<bool> {};

// A start perk's skill brought its perk effect to the own hero; the level-up panel counts it taken.
struct OnStartSkillAmplifyApplyEffect final : GlobalEvent<const effects::GameEffect*> {};

struct UseSkillEventArgs {};
struct UseSkillEvent final : GlobalEvent<UseSkillEventArgs*> {};

}  // namespace core
