#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class GameObject;
class MethodTable;
}  // namespace engine
namespace player {
class Health;
class MobHealth;
}  // namespace player

namespace mobskills {

// On the tank boss: the master makes a turret mob in each slot of its body and a shield generator
// in its own slot; every client seats them there. Turrets and generator fight on their own and die
// with the tank. Every client follows the riders' deaths, so that whoever is master when the tank
// falls kills the rest and lets them drop off.
class TankBossTurretsController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  struct TurretSlot {
    std::string turret;  // the turret mob's template
    engine::GameObject* place = nullptr;
  };

  static void BindMethods(engine::MethodTable& t);

  // Authored on the template; an empty shieldModul makes no generator.
  void Set(std::vector<TurretSlot> turretSlots, engine::GameObject* shieldSlot, std::string shieldModul);

  void Awake() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  // Slots whose turret no longer lives.
  int GetDeadTurretsCount() const;
  const std::vector<engine::Ref<engine::GameObject>>& spawndedTurrets() const { return spawndedTurrets_; }
  const std::vector<engine::Ref<engine::GameObject>>& allTurretsAndShield() const { return allTurretsAndShield_; }
  engine::GameObject* shieldGenerator() const { return shieldGenerator_.get(); }

  // Every client (master's calls).
  void SetTurretParentRPC(std::int32_t turretViewId, std::int32_t slotIndex);
  void SpawnShieldModulRPC(std::int32_t shieldModulViewId);
  void ClearTankSlotsRPC();

 private:
  struct Slot {
    std::string turret;
    engine::Ref<engine::GameObject> place;
  };
  struct Hook {
    engine::Ref<player::Health> health;
    std::uint64_t listener = 0;
  };
  engine::GameObject* MakeRider(const std::string& templateName, const engine::GameObject* place) const;
  void WakeRider(engine::GameObject& rider, bool asTurret);
  engine::GameObject* Seat(std::int32_t viewId, engine::GameObject* place, const char* call);
  void OnTurretDie(player::Health* turret);
  void OnShieldDie();
  void OnTankDie();
  static void Unhook(Hook& hook);

  std::vector<Slot> turretSlots_;
  engine::Ref<engine::GameObject> shieldSlot_;
  std::string shieldModul_;
  engine::Ref<engine::GameObject> shieldGenerator_;
  std::vector<engine::Ref<engine::GameObject>> spawndedTurrets_;
  std::vector<Hook> turretHooks_;
  Hook shieldHook_;
  std::vector<engine::Ref<engine::GameObject>> allTurretsAndShield_;
  engine::Ref<player::MobHealth> mobHealth_;
  std::uint64_t tankListener_ = 0;
};

}  // namespace mobskills
