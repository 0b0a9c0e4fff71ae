#pragma once
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Signal.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/perks/HeroPerkUIInfo.h"
#include "src/player/stats/PerkContainer.h"

namespace engine {
class MethodTable;
}
namespace core {
struct InventoryItem;
}

namespace player {

// The perk values a combatant holds. The local player's own hero publishes them in the player
// properties Perks and PerksValues; other clients answer for that hero from those.
class PlayerPerks : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static void BindMethods(engine::MethodTable& t);
  static PlayerPerks* GetPlayerPerks(const engine::GameObject* go);

  engine::Signal<> onControlPerkApply;
  // The run's start perks by the order they were taken.
  const std::map<int, std::string>& perksNames() const { return perksNames_; }
  void SetPerkName(int index, const std::string& name) { perksNames_[index] = name; }

  void Awake() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDespawned();

  // The new container's id, or -1 when a control perk is refused.
  int AddPerk(PerkType perk, float value, bool isSingle, std::any data = {});
  void AddPerkToOthers(PerkType perk, float value, bool isSingle);
  void AddPerkToSlavesRPC(std::uint8_t perk, float value, bool isSingle);
  void RemovePerk(PerkType perk);
  void RemovePerk(int perkIndex);
  bool HavePerk(PerkType perk) const;
  bool HavePerk(int perkIndex) const;
  float GetPerkValue(PerkType perk) const;
  float GetPerkValue(int perkIndex) const;
  const std::any* GetPerkData(PerkType perk) const;
  static bool IsControlPerk(PerkType perk);
  bool HaveControlPerk() const;
  bool IsInStun() const;
  bool IsFeared() const;
  void IgnoreControlPerks(bool isIgnore) { ignoreControlPerks = isIgnore; }
  void RemoveAllPerks();
  // The frozen key is used up: every client drops the frozen-chest perk, and the holder's
  // inventory loses the key's item.
  void RemoveFrozenKey();
  void RemoveFrozenKeyRPC();
  // The own hero's frozen key is still in its inventory.
  bool HoldsFrozenKey() const;

  // The hero stats window's entries: kept and shown on the own hero's client only.
  void AddPerkUIInfo(const perks::HeroPerkUIInfo& info);
  void RemovePerkUIInfo(const std::string& name);
  // Every entry into the stats window again, in order, as a new scene's window starts empty.
  void UpdatePerksUI() const;
  const std::vector<perks::HeroPerkUIInfo>& perksUIInfo() const { return perksUIInfo_; }

 private:
  // Another player's hero: answered from its owner's properties.
  bool IsRemoteHero() const;
  bool IsOwnHero() const;
  void Publish();
  engine::Routine SynchPerks();
  const PerkContainer* FirstOf(PerkType perk) const;
  // The item attached to the frozen-chest perk here; none on the clients that only heard of it.
  std::shared_ptr<core::InventoryItem> FrozenKeyItem() const;

  int perkIndex = 0;
  std::map<int, PerkContainer> perksData;
  bool ignoreControlPerks = false;
  engine::Coroutine synchPerksRoutine;
  bool synchPending_ = false;
  std::map<int, std::string> perksNames_;
  std::vector<perks::HeroPerkUIInfo> perksUIInfo_;
};

}  // namespace player
