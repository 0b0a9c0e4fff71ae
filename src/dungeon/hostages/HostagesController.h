#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Value.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/dungeon/hostages/HostageState.h"

namespace engine {
class MethodTable;
}

namespace dungeon {

class Hostage;
class HostageItem;

// Which hostages exist, which are free, and whether the level being built may hold a cage room or
// an additional-vendor room. The level build reads the state table on every client, so the master
// fills it from its own store and sends it to the others: every client of a room answers alike.
class HostagesController : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static void BindMethods(engine::MethodTable& t);

  static bool IsFirstSpawnDone() { return isFirstSpawnDone(); }
  // The store integer under key, 0 when missing.
  static std::int32_t GetCurHostageLocalState(const std::string& key);
  // Writes the release to the player's store and announces it.
  static void StoreRelease(Hostage& hostage, const std::string& key);

  void Awake() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  std::vector<std::string> GetNames() const { return hostagesMap_; }
  std::vector<std::int32_t> GetLocalStates() const;
  std::vector<std::int32_t> GetStates(const std::vector<std::string>& hostageNames) const;
  // A vendor that no hostage stands for comes freely; a rescued one once its hostage is released.
  bool CanSpawnVendorRoom(const std::vector<std::string>& vendors) const;
  bool CanSpawnVendor(const std::string& vendor) const;
  // Unknown names count as not released.
  bool IsHostageReleased(const std::string& name) const;
  bool CanSpawnHostage(const std::string& hostage) const { return !IsHostageReleased(hostage); }
  bool CanSpawnCageRoom() const;
  bool IsCageRoomAlreadySpawn() const;
  bool IsAllHostagesReleased() const;
  bool IsNextHostageGuildLevelOk() const;
  // Unknown names count as not reached.
  bool IsGuildStateOk(const std::string& hostage) const;
  // The first captive hostage whose guild level is reached; empty when none.
  std::string GetGuildLevelOkHostage() const;
  void SetIsSpawned();
  void ResetHostages() { isSpawned() = false; }
  bool CanUseItem(const engine::GameObject& itemGo) const;
  const std::vector<std::string>& GetHostagesList() const { return hostagesMap_; }

  // The master's table for everyone: the master sends it, the others take it.
  void SendStates();
  void UpdateStatesRPC(const engine::ValueArray& names, const std::vector<std::int32_t>& states, bool firstSpawnDone,
                       std::int32_t guildLvl);
  void UpdateHostagesStates(const std::vector<std::string>& names, const std::vector<std::int32_t>& states,
                            bool firstSpawnDone, std::int32_t guildLevel);
  void UpdateStateRPC(const std::string& hostageName, std::int32_t state);
  void SetCurHostageLocalState(Hostage& hostage, const std::string& key);
  // Whether this room's table has arrived (on the master: has been filled).
  bool hasStates() const { return hasStates_; }

 private:
  // Kept for the client's whole run, across scenes.
  static bool& isSpawned();
  static bool& isFirstSpawnDone();
  static std::vector<std::pair<std::string, HostageState>>& hostagesStates();
  HostageState* FindState(const std::string& name);
  const HostageState* FindState(const std::string& name) const;
  std::vector<std::string> hostagesMap_;  // hostage template names, in caging order
  bool hasStates_ = false;
  std::vector<engine::Ref<HostageItem>> hostagesItems_;
  std::string logTag_ = "[HostagesController] ";
  std::string prefix_ = "hostage_";
};

}  // namespace dungeon
