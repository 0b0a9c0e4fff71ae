#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/mobs/Loot.h"

namespace core {
struct MobLevelBorders;
struct MobLoot;
}
namespace engine {
class GameObject;
class MethodTable;
}
namespace player {
class Health;
class MobHealth;
class PlayerPerks;
}

namespace mobs {

class MobController;

// A mob's loot. Each client decides on the death what its own player gets, with its own draws:
// kill-quest progress, the bots' share of experience and pickups from the pools around the
// corpse. Only the heal-rune flag travels.
class LootTable final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  // Beyond this squared distance a party member's client gets nothing of the kill.
  static constexpr float kPartyLootDistanceSqr = 6400.0f;
  static constexpr int kNoLootLevel = 11;  // heroes above it get no pickups

  static void BindMethods(engine::MethodTable& t);

  // Set by the mob's template; none means no loot and no level gate.
  void SetTable(const core::MobLoot* table) { table_ = table; }
  void SetLevelBorders(const core::MobLevelBorders* borders) { levelBorders_ = borders; }

  void Awake() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDespawned();

  // Every client marks this mob to drop a heal rune.
  void SetHealRune();
  void SetCanSpawnHealRune();
  void DisableLoot() { isLootEnable_ = false; }
  bool canSpawnRune() const { return canSpawnRune_; }
  bool canLoot() const { return canLoot_; }

  engine::Vector3 GetRandomPosition() const;

 private:
  void OnDamaged(engine::GameObject* damager);
  void OnDie();
  bool MayLoot(const engine::GameObject& hero) const;
  bool PassesLevelGate(const player::MobHealth& health) const;
  void CountKillQuests(const player::MobHealth& health) const;
  void CopyRows();
  void Drop(const std::string& pickup, engine::Vector3 position, engine::Quaternion rotation) const;
  static bool TokensMayDrop();
  // Every copied row count times, 0.1 s apart; a boss's once its room reports the boss gone.
  engine::Routine EliteDrops(bool boss);
  void Unhook();

  const core::MobLoot* table_ = nullptr;
  const core::MobLevelBorders* levelBorders_ = nullptr;
  engine::Ref<player::MobHealth> mobHealth_;
  engine::Ref<player::PlayerPerks> playerPerks_;
  engine::Ref<MobController> mobController_;
  std::vector<engine::GameObject*> bots_;
  std::vector<Loot> rows_;  // this kill's copy, its capacity kept from kill to kill
  engine::Coroutine elitesLooting_, bossLooting_;
  std::uint64_t dieHandler_ = 0;
  std::uint64_t damageHandler_ = 0;
  bool canSpawnRune_ = false;
  bool canLoot_ = false;
  bool isLootEnable_ = true;
};

}  // namespace mobs
