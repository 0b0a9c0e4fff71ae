/*
 * Gives notifications their own classes, so that GlobalEventManager::GetEvent, which picks a slot
 * by type, keeps a separate subscriber list for each. The template argument is the payload: none
 * for a plain signal, a bool, int or string, or a pointer to a scene object or args struct.
 * Publish runs the handlers before it returns, in the order they subscribed. Called without
 * arguments it sends a value-initialised payload: false, 0, an empty string or a null pointer.
 */
#pragma once
#include <string>
#include <utility>

#include "engine/Math.h"
#include "src/core/events/GlobalEvent.h"

namespace engine {
// A declaration is enough here, since the payloads store and pass only pointers to it.
class GameObject;
}

namespace core {

// The core's own events, A to L.
// Holders are made by the publisher for one publication and passed by pointer; handlers read
// them during their call only. Scene objects are valid for the call only (hold a Ref beyond it).

struct BossAppearEvent final : GlobalEvent<engine::GameObject*> {};
struct BossStartAppearEvent final : GlobalEvent<engine::GameObject*> {};
struct BuyItemEvent final : GlobalEvent<> {};
// Has no fields, so the pointer tells a handler nothing but null or not null. A handler may also
// be bound with no parameter and ignore it.
struct CardsEndLoadEventArgs {};
struct CardsEndLoadEvent final : GlobalEvent<CardsEndLoadEventArgs*> {};

struct ChangeBattleStateOtherPlayersEvent final : GlobalEvent<bool> {};
struct ChangePlayerModelEvent final : GlobalEvent<std::string> {};
struct CharWindowChangeStateEvent final : GlobalEvent<bool> {};
struct ChatActiveStateEventArgs {
  ChatActiveStateEventArgs(bool isActive_)
      : isActive(isActive_) {}
  bool isActive;
};

struct ChatActiveStateEvent final : GlobalEvent<ChatActiveStateEventArgs*> {};

struct ChestOpenEvent final : GlobalEvent<int> {};
struct ChestSpawnEventArgs {
  // Packs the three floats into one vector: (1, 0, 2, 7) gives coords (1, 0, 2) and roomId 7.
  ChestSpawnEventArgs(float x, float y, float z, int roomId_)
      : coords(x, y, z), roomId(roomId_) {}
  engine::Vector3 coords;
  int roomId;
};

struct ChestSpawnEvent final : GlobalEvent<ChestSpawnEventArgs*> {};

struct ChoseHeroWindowActivityEvent final : GlobalEvent<bool> {};
struct ConnectionProblemEvent final : GlobalEvent<bool> {};
struct ConsolStatusChangedArgs {
  ConsolStatusChangedArgs(bool isConsolActive_)
      : isConsolActive(isConsolActive_) {}
  bool isConsolActive;
};

struct ConsolStatusChanged final : GlobalEvent<ConsolStatusChangedArgs*> {};

struct CutsceneEvent final : GlobalEvent<bool> {};
struct DamageDealEventArgs {
  // Both parameters are ints, so swapped arguments still compile: val comes first, then id.
  DamageDealEventArgs(int val_, int id_)
      : val(val_), id(id_) {}
  int val;
  int id;
};

struct DamageDealEvent final : GlobalEvent<DamageDealEventArgs*> {};

struct DestroyAllBossChestsEvent final : GlobalEvent<> {};
struct DoorsBlockEventArgs {};
struct DoorsBlockEvent final : GlobalEvent<DoorsBlockEventArgs*> {};

struct DruidUseImprovePetSkillEvent final : GlobalEvent<> {};
struct DungeonEndEventArgs {
  DungeonEndEventArgs(int endVal_)
      : endVal(endVal_) {}
  int endVal;
};

struct DungeonEndEvent final : GlobalEvent<DungeonEndEventArgs*> {};

struct EndGameEventArgs {};
struct EndGameEvent final : GlobalEvent<EndGameEventArgs*> {};

struct EndLevelEvent final : GlobalEvent<> {};
struct FinishRoomEvent final : GlobalEvent<> {};
struct GameDeffiteEveng final : GlobalEvent<> {};
struct GameMenuActiveEvent final : GlobalEvent<bool> {};
struct GamepadChangeStateEvent final : GlobalEvent<bool> {};
struct GamepadDropdownOptionSelectEvent final : GlobalEvent<int> {};
struct GamepadDropdownShowEvent final : GlobalEvent<bool> {};
struct GamepadSettingsDeactivateCurrentElement final : GlobalEvent<> {};
struct GoldTakeEventArgs {
  GoldTakeEventArgs(int val_, int id_)
      : val(val_), id(id_) {}
  int val;
  int id;
};

struct GoldTakeEvent final : GlobalEvent<GoldTakeEventArgs*> {};

struct GuildMasterUIEvent final : GlobalEvent<bool> {};
struct HealRunePickupEvent final : GlobalEvent<> {};
struct HeroEnterLevelEvent final : GlobalEvent<> {};
// Laid out like ChestSpawnEventArgs but an unrelated type, so a handler that takes one cannot be
// bound to the other's event.
struct HostageRoomEnteredEventArgs {
  HostageRoomEnteredEventArgs(float x, float y, float z, int roomId_)
      : coords(x, y, z), roomId(roomId_) {}
  engine::Vector3 coords;
  int roomId;
};

struct HostageRoomEnteredEvent final : GlobalEvent<HostageRoomEnteredEventArgs*> {};

struct InventoryEvent final : GlobalEvent<bool> {};
struct ItemSlotClickEventArgs {
  // Scoped, so a plain int does not convert to it by accident and callers must name the action.
  enum class ActionOnSlot : int { use = 0, sell = 1 };
  ItemSlotClickEventArgs(int slotId_, ActionOnSlot actionOnSlot_)
      : slotId(slotId_), actionOnSlot(actionOnSlot_) {}
  int slotId;
  ActionOnSlot actionOnSlot;
};

struct ItemSlotClickEvent final : GlobalEvent<ItemSlotClickEventArgs*> {};

struct LanguageChangeEvent final : GlobalEvent<> {};
struct LearnRandomSkillEventArgs {};
struct LearnRandomSkillEvent final : GlobalEvent<LearnRandomSkillEventArgs*> {};

struct LearnSkillEventArgs {
  // The name is taken by value and moved in, so a temporary is not copied and the holder owns its
  // own string.
  LearnSkillEventArgs(std::string name_)
      : name(std::move(name_)) {}
  std::string name;
};

struct LearnSkillEvent final : GlobalEvent<LearnSkillEventArgs*> {};

struct LevelSelectEventArgs {
  LevelSelectEventArgs(engine::GameObject* selectedSlot_)
      : selectedSlot(selectedSlot_) {}
  // A bare pointer the holder neither owns nor checks, so it is null if the publisher passed null.
  engine::GameObject* selectedSlot;
};

struct LevelSelectEvent final : GlobalEvent<LevelSelectEventArgs*> {};

struct LoadPrefsEvent final : GlobalEvent<> {};
struct LoginEvent final : GlobalEvent<> {};
struct LoginNameEnteredEvent final : GlobalEvent<> {};
struct LoginNetPrefsReadyEvent final : GlobalEvent<> {};

}  // namespace core
