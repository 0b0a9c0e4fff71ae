#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class MethodTable;
}  // namespace engine
namespace player {
class PlayerParams;
}
namespace core {
struct EndGameEventArgs;
}

namespace effects {

// A floating guardian beside its hero. Every client moves, aims and turns its own copy from the
// owner's position; only the client owning the defender fires, a networked projectile every cd
// seconds at the nearest mob. It has no health and lasts until the game ends, riding along with
// its hero through scene loads.
class MagicDefender final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  // Seconds the defender stays parked while its owner goes through a map portal.
  static constexpr float kTeleportTime = 2.5f;

  // Authored on the template.
  struct Authored {
    std::string projectile = "DefenderBolt";  // network-created projectile template
    engine::Vector3 positionOffset{1.2f, 2.2f, -0.8f};
    float rotationSpeed = 1;  // degrees per second
    float lerpSpeed = 0.2f;   // fraction of the way to the anchor per frame
    int damage = 50;
    float dmgCoef = 0.1f;
    float cd = 2;  // seconds between shots
  };

  static constexpr const char* kTemplate = "MagicDefender";

  static void BindMethods(engine::MethodTable& t);
  // The defender's template: a floating stone with its ring and the glowing fire point.
  static void RegisterTemplate();

  // Given by the template before Awake; firePoint is a child of the defender.
  void SetTemplate(const Authored& authored, engine::GameObject* firePoint);
  const Authored& authored() const { return authored_; }

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void LateUpdate() override;
  void OnDestroy() override;

  // From the summoning effect on the client that created it: tells every client its owner, then
  // sets it working.
  void SetOwner(engine::GameObject& owner);
  void Run();
  engine::Vector3 GetFirePoint() const;
  // The idle reset: a fresh first-shot delay and the fire point off.
  void Disable();
  void SetFirstAttackDelay();
  // On the owning client, when the attack rhythm allows a shot at the target.
  void CastProjectile();

  // Receivers.
  void SetOwnerRPC(std::int32_t ownerViewId);
  void RunDefenderRPC();
  void SetOwnerParent();
  void SetNullParent();
  void Hide();
  void Show();
  // An unknown projectile view, or a negative damage, is logged and dropped.
  void CastDefenderProjectileRPC(std::int32_t projectileViewId, double networkTime, std::int32_t damage);

  bool isActive() const { return isActive_; }
  bool isTeleport() const { return isTeleport_; }
  engine::GameObject* owner() const { return owner_.get(); }
  engine::GameObject* target() const { return target_.get(); }
  float GetRotationSpeed() const { return authored_.rotationSpeed + rotationSpeedOffset_; }
  float GetLerpSpeed() const { return authored_.lerpSpeed + lerpSpeedOffset_; }
  float curAngle() const { return curAngle_; }
  // The damage of the next shot: damage + trunc(owner's skill power × dmgCoef).
  std::int32_t ShotDamage() const;

 private:
  bool ResolveOwner();
  bool IsMine() const;
  void OnSceneChange();
  void OnLeaveScene();
  void OnEndGame(core::EndGameEventArgs* args);
  void OnMapTeleport();
  engine::Routine WaitAndShow();
  engine::Routine WaitAndDestroy();

  Authored authored_;
  engine::Ref<engine::GameObject> firePoint_;
  std::int32_t ownerViewID_ = -1;
  engine::Ref<engine::GameObject> owner_;
  engine::Ref<player::PlayerParams> ownerParams_;
  engine::Ref<engine::GameObject> target_;
  float rotationSpeedOffset_ = 0;
  float lerpSpeedOffset_ = 0;
  float firstAttackDelay_ = 0;
  float startAttackTime_ = 0;
  float lastAttackTime_ = 0;
  float curAngle_ = 0;
  bool isActive_ = false;
  bool isTeleport_ = false;
  core::Subscriptions subs_;
};

}  // namespace effects
