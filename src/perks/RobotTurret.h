#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class GameObject;
class MethodTable;
class Transform;
}  // namespace engine
namespace player {
class MobHealth;
}
namespace realtime {
class NetworkView;
}
namespace ui {
class TimerBar;
}

namespace perks {

class HeroPerkRobotTurret;

// A Robot's turret, networked: it appears beside its hero on every client; the creating client
// picks the nearest mob it can see and tells every client to turn and fire one homing shot.
class RobotTurret final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kAppearDelay = 0.25f;
  static constexpr float kFoldDelay = 0.1f;
  static constexpr float kVanishDelay = 0.75f;
  static constexpr float kTurnTime = 0.5f;
  static constexpr float kTurnSpeed = 720.0f;  // degrees a second
  static constexpr float kMuzzleFxLife = 1.5f;
  static constexpr const char* kTimerBarLayout = "TimerBar";

  // The template's parts.
  struct Look {
    engine::GameObject* fx = nullptr;
    engine::GameObject* turretTop = nullptr;
    engine::GameObject* turretBot = nullptr;
    engine::GameObject* firePoint = nullptr;
    engine::GameObject* shootMuzzleFx = nullptr;
    engine::GameObject* turretAuraFx = nullptr;
    std::string projectile;
  };

  static void BindMethods(engine::MethodTable& t);

  void SetLook(const Look& look);
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  // Starts shooting, on the creating client.
  void Run();
  // targetID: the mob's view id. Taken only from the turret's creator.
  void RobotTurretShoot(std::int32_t projectileID, std::int32_t targetID);

  // The nearest listed mob that no wall hides from the muzzle; the first listed on a tie.
  player::MobHealth* GetNearestVisibleMob(const std::vector<player::MobHealth*>& mobs) const;
  // The living mob within castRadius to shoot at next; runs every frame, so it allocates nothing.
  player::MobHealth* FindTarget(float castRadius);
  realtime::NetworkView* owner() const { return owner_.get(); }
  ui::TimerBar* timerBar() const { return timerBar_.get(); }
  std::uint32_t obstaclesLayerMask() const { return obstaclesLayerMask_; }

 private:
  HeroPerkRobotTurret* Perk() const;
  void ShowHalves(bool shown);
  void SetActive(const engine::Ref<engine::GameObject>& part, bool active);
  engine::Routine WaitAndAppear();
  engine::Routine AppearAndShooting();
  engine::Routine RotateAndShoot(engine::Ref<engine::GameObject> mob, std::int32_t projectileID, int damage);
  void Shoot(engine::GameObject& mob, std::int32_t projectileID, int damage);

  engine::Ref<engine::GameObject> fx_;
  engine::Ref<engine::GameObject> turretTop_;
  engine::Ref<engine::GameObject> turretBot_;
  engine::Ref<engine::GameObject> firePoint_;
  engine::Ref<engine::GameObject> shootMuzzleFx_;
  engine::Ref<engine::GameObject> turretAuraFx_;
  std::string projectile_;
  engine::Ref<realtime::NetworkView> owner_;
  engine::Ref<ui::TimerBar> timerBar_;
  std::uint32_t obstaclesLayerMask_ = 0;
  bool running_ = false;
  std::vector<player::MobHealth*> mobs_;  // reused by every search
};

}  // namespace perks
