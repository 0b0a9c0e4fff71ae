/*
 * Pairs small payload structs with the event classes that carry them. A payload struct can live on
 * the publisher's stack, because Publish returns only after the handlers have run. The handlers of
 * one publication get the same pointer, so a field changed by one is seen by those called after
 * it. The event class is the lookup key in GlobalEventManager, so events with similar names and
 * the same kind of payload still have separate subscribers.
 */
#pragma once
#include <string>
#include <utility>

#include "engine/Math.h"
#include "src/core/events/GlobalEvent.h"

namespace engine {
class GameObject;
}

namespace core {

// The core's own events, M to W.
// Holders are made by the publisher for one publication and passed by pointer; handlers read
// them during their call only. Scene objects are valid for the call only (hold a Ref beyond it).

struct MapChangeStateEvent final : GlobalEvent<bool> {};
struct MiniMapGeneratedEventArgs {
  // Stores the pointer as given and does not take ownership or test it for null.
  MiniMapGeneratedEventArgs(engine::GameObject* player_)
      : player(player_) {}
  engine::GameObject* player;
};

struct MiniMapGeneratedEvent final : GlobalEvent<MiniMapGeneratedEventArgs*> {};

struct MobDieEventArgs {
  // Arguments are matched by position, and gold and killerPhotonId are neighbouring ints that can
  // be swapped without an error. For example (5, 2, true, mob, 40) gives gold 5, killerPhotonId 2
  // and damagerViewID 40.
  MobDieEventArgs(int gold_, int killerPhotonId_, bool isOneShot_, engine::GameObject* killedMob_, int damagerViewID_)
      : gold(gold_), killerPhotonId(killerPhotonId_), isOneShot(isOneShot_), killedMob(killedMob_), damagerViewID(damagerViewID_) {}
  int gold;
  int killerPhotonId;
  bool isOneShot;
  engine::GameObject* killedMob;
  // Kept apart from killerPhotonId: nothing here ties the two values together, so a handler must
  // not use one in place of the other.
  int damagerViewID;
};

struct MobDieEvent final : GlobalEvent<MobDieEventArgs*> {};

struct NameEnterEventArgs {};
struct NameEnterEvent final : GlobalEvent<NameEnterEventArgs*> {};

struct NetworkPlayerDestroyedEventArgs {
  NetworkPlayerDestroyedEventArgs(engine::GameObject* player_)
      : player(player_) {}
  engine::GameObject* player;
};

struct NetworkPlayerDestroyedEvent final : GlobalEvent<NetworkPlayerDestroyedEventArgs*> {};

struct ObjectDestroyEventArgs {};
struct ObjectDestroyEvent final : GlobalEvent<ObjectDestroyEventArgs*> {};

struct OnDoorBossBlockEvent final : GlobalEvent<bool> {};
struct OnGuildProgressEnd final : GlobalEvent<> {};
struct OnHitTargetEventArgs {
  // The two object pointers have the same type, so their order matters: the target first, then
  // atackerGo.
  OnHitTargetEventArgs(int slotId_, bool isCriticalHit_, engine::GameObject* targetGo_, engine::GameObject* atackerGo_)
      : slotId(slotId_), isCriticalHit(isCriticalHit_), targetGo(targetGo_), atackerGo(atackerGo_) {}
  int slotId;
  bool isCriticalHit;
  engine::GameObject* targetGo;
  engine::GameObject* atackerGo;
};

struct OnHitTargetEvent final : GlobalEvent<OnHitTargetEventArgs*> {};

// Handlers get the string by const reference to what the publisher passed. One that needs it after
// the call must keep a copy.
struct OnJoinGroupEvent final : GlobalEvent<std::string> {};
struct OnKickFromGroup final : GlobalEvent<std::string> {};
struct OnRequestFinishedEventArgs {
  // True stands for an error, so a handler that wants success has to test for false.
  OnRequestFinishedEventArgs(bool isRequestError_)
      : isRequestError(isRequestError_) {}
  bool isRequestError;
};

struct OnRequestFinishedEvent final : GlobalEvent<OnRequestFinishedEventArgs*> {};

struct OnVendorSummon final : GlobalEvent<std::string> {};
struct OpenCardsEventArgs {};
struct OpenCardsEvent final : GlobalEvent<OpenCardsEventArgs*> {};

struct PlayerCreateEventArgs {
  PlayerCreateEventArgs(engine::GameObject* player_, bool isNewPlayer_)
      : player(player_), isNewPlayer(isNewPlayer_) {}
  engine::GameObject* player;
  bool isNewPlayer;
};

struct PlayerCreateEvent final : GlobalEvent<PlayerCreateEventArgs*> {};

struct PlayerEndTeleportCitadelOrLevelEvent final : GlobalEvent<> {};
struct PlayerGetDamageEventArgs {
  // Four ints in a row, so the compiler cannot catch a wrong order. (10, 3, 1, 2) gives total_val
  // 10, blocked_val 3, id 1 and damagerId 2. Both amounts are stored as given: nothing is
  // subtracted here.
  PlayerGetDamageEventArgs(int total_val_, int blocked_val_, int id_, int damagerId_)
      : total_val(total_val_), blocked_val(blocked_val_), id(id_), damagerId(damagerId_) {}
  int total_val;
  int blocked_val;
  int id;
  int damagerId;
};

struct PlayerGetDamageEvent final : GlobalEvent<PlayerGetDamageEventArgs*> {};

struct PlayerHealEventArgs {
  // Same parameter order as DamageDealEventArgs and GoldTakeEventArgs: val, then id.
  PlayerHealEventArgs(int val_, int id_)
      : val(val_), id(id_) {}
  int val;
  int id;
};

struct PlayerHealEvent final : GlobalEvent<PlayerHealEventArgs*> {};

struct PlayerLeaveGroupEventArgs {
  // The string is moved into the holder, so it stays valid for the publication even if the
  // publisher's own copy changes meanwhile.
  PlayerLeaveGroupEventArgs(std::string playerName_, bool isMine_)
      : playerName(std::move(playerName_)), isMine(isMine_) {}
  std::string playerName;
  bool isMine;
};

struct PlayerLeaveGroupEvent final : GlobalEvent<PlayerLeaveGroupEventArgs*> {};

struct PlayerLeftRoomEvent final : GlobalEvent<> {};
struct PlayerLevelUpEventArgs {
  PlayerLevelUpEventArgs(int level_)
      : level(level_) {}
  int level;
};

struct PlayerLevelUpEvent final : GlobalEvent<PlayerLevelUpEventArgs*> {};

struct PlayerMapTelportEvent final : GlobalEvent<> {};
struct PlayerResurectEvent final : GlobalEvent<> {};
struct PlayerStartTeleportToCitadelOrLevelEvent final : GlobalEvent<> {};
struct PlayerTeleportEvent final : GlobalEvent<> {};
struct PortalSpawnEventArgs {
  // The position comes as separate floats and the room last: (4, 0, 6, 2) gives coords (4, 0, 6)
  // and roomId 2.
  PortalSpawnEventArgs(float x, float y, float z, int roomId_)
      : coords(x, y, z), roomId(roomId_) {}
  engine::Vector3 coords;
  int roomId;
};

struct PortalSpawnEvent final : GlobalEvent<PortalSpawnEventArgs*> {};

struct RebuildLevelEventArgs {};
struct RebuildLevelEvent final : GlobalEvent<RebuildLevelEventArgs*> {};

struct RemovePlayerFromDontdestroy final : GlobalEvent<> {};
struct ResetGameEvent final : GlobalEvent<> {};
struct ReturnToCitadelEvent final : GlobalEvent<> {};
struct RoomExitEventArgs {};
struct RoomExitEvent final : GlobalEvent<RoomExitEventArgs*> {};

struct SceneChangeEvent final : GlobalEvent<> {};
struct ScrollIdentifyEvent final : GlobalEvent<int> {};
struct SellItemWindowChangeStateEvent final : GlobalEvent<bool> {};
struct ServerRegionChangingEvent final : GlobalEvent<bool> {};
struct SetNewLeaderEventArgs {
  // The bool sits between the two strings, which are easy to mix up: the leader's name goes first
  // and the room's name last.
  SetNewLeaderEventArgs(std::string leaderName_, bool isCurPlayerLeader_, std::string newRoomName_)
      : leaderName(std::move(leaderName_)), isCurPlayerLeader(isCurPlayerLeader_), newRoomName(std::move(newRoomName_)) {}
  std::string leaderName;
  bool isCurPlayerLeader;
  std::string newRoomName;
};

struct SetNewLeaderEvent final : GlobalEvent<SetNewLeaderEventArgs*> {};

struct ShopActiveEvent final : GlobalEvent<bool> {};
struct ShopChangeStateEvent final : GlobalEvent<bool> {};
struct SkillSlotClearedEvent final : GlobalEvent<int> {};
struct SoundInstanceEventArgs {
  SoundInstanceEventArgs(std::string soundName_)
      : soundName(std::move(soundName_)) {}
  std::string soundName;
};

struct SoundInstanceEvent final : GlobalEvent<SoundInstanceEventArgs*> {};

// Easily confused with SpellBookChangeStateEventArgs below. The types are unrelated, so
// subscribing to one event brings no calls from the other.
struct SpellBookChangedEventArgs {};
struct SpellBookChangedEvent final : GlobalEvent<SpellBookChangedEventArgs*> {};

struct SpellBookChangeStateEventArgs {};
struct SpellBookChangeStateEvent final : GlobalEvent<SpellBookChangeStateEventArgs*> {};

struct SpellBookCloseEvent final : GlobalEvent<> {};
struct SpellBookOpenedEventArgs {};
struct SpellBookOpenedEvent final : GlobalEvent<SpellBookOpenedEventArgs*> {};

struct SpellTabChangeStateEvent final : GlobalEvent<bool> {};
struct StartNextLevelEventArgs {};
struct StartNextLevelEvent final : GlobalEvent<StartNextLevelEventArgs*> {};

// A publication without arguments would send 0, which a handler cannot tell from a real 0, so pass
// the value explicitly.
struct StartRoomUnblockEvent final : GlobalEvent<int> {};
struct TryStealEvent final : GlobalEvent<bool> {};
struct UseShopEventArgs {
  // One event serves both directions, with isShopOpen telling them apart, so handlers must read
  // the flag and not take the event itself as an opening.
  UseShopEventArgs(engine::GameObject* vendorGo_, bool isShopOpen_)
      : vendorGo(vendorGo_), isShopOpen(isShopOpen_) {}
  engine::GameObject* vendorGo;
  bool isShopOpen;
};

struct UseShopEvent final : GlobalEvent<UseShopEventArgs*> {};

struct UseSkillEventArgs {};
struct UseSkillEvent final : GlobalEvent<UseSkillEventArgs*> {};

struct VendorMoveEventArgs {
  // vendorId is a string while roomId is an int, and the string comes first, straight after the
  // three coordinates.
  VendorMoveEventArgs(float x, float y, float z, std::string vendorId_, int roomId_)
      : coords(x, y, z), vendorId(std::move(vendorId_)), roomId(roomId_) {}
  engine::Vector3 coords;
  std::string vendorId;
  int roomId;
};

struct VendorMoveEvent final : GlobalEvent<VendorMoveEventArgs*> {};

// Has the same fields as VendorMoveEventArgs, yet the two are separate types. A field added to one
// does not reach the other.
struct VendorSpawnEventArgs {
  VendorSpawnEventArgs(float x, float y, float z, std::string vendorId_, int roomId_)
      : coords(x, y, z), vendorId(std::move(vendorId_)), roomId(roomId_) {}
  engine::Vector3 coords;
  std::string vendorId;
  int roomId;
};

struct VendorSpawnEvent final : GlobalEvent<VendorSpawnEventArgs*> {};

struct WellUseEvent final : GlobalEvent<> {};

}  // namespace core
