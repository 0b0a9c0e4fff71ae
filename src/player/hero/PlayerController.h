#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "realtime/NetworkObserver.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class MethodTable;
}
namespace bots {
class Bot;
}
namespace core {
struct ConsolStatusChangedArgs;
}
namespace realtime {
class NetworkView;
}
namespace skills {
class SkillController;
}

namespace player {

class AnimatorIK;
class PlayerAnimator;
class PlayerParams;
struct HeroModelData;

// The own hero's movement and facing from the joystick and its speed and turning stats; copies
// only take the synced direction. canMove and canRotate are how skills, panels and buffs stop it.
class PlayerController final : public engine::Component,
                               public realtime::RealtimeCallbacks,
                               public realtime::NetworkObserver {
 public:
  static void BindMethods(engine::MethodTable& t);
  static PlayerController* GetPlayerController(const engine::GameObject* go);

  bool canMove() const { return _canMove; }
  // Between "DisablePlayerRPC" and "EnablePlayerRPC" on the owner.
  bool isPlayerDisable() const { return isPlayerDisable_; }
  void set_canMove(bool value) { _canMove = value; }
  bool canRotate() const { return _canRotate; }
  void set_canRotate(bool value) { _canRotate = value; }
  // This frame's joystick direction: unit length or zero.
  engine::Vector3 MoveDiretion() const { return moveDiretion_; }
  // 1000 units ahead of the hero at height 2.
  engine::Vector3 LookPoint() const { return lookPoint_; }
  // Authored: where the hero's projectiles start, and the aim circle that turns with the joystick.
  void SetParts(engine::GameObject* castPoint, engine::Transform* playerCircle);
  // The cast point's position; the hero's own without one.
  engine::Vector3 castPoint() const;
  engine::Transform* playerCircle() const { return playerCircle_.get(); }
  PlayerAnimator* playerAnimator() const { return playerAnimator_.get(); }
  void set_playerAnimator(PlayerAnimator* animator);
  // The hero's head look; teleports switch it back on when they end.
  AnimatorIK* animatorIK() const { return animatorIK_.get(); }
  void set_animatorIK(AnimatorIK* animatorIK);
  float distanceToTarget() const { return distanceToTarget_; }
  void set_distanceToTarget(float distance) { distanceToTarget_ = distance; }
  // The object to face when the fire button is not held; none clears it.
  void SetTargetToLook(engine::GameObject* target);

  void Awake() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnPhotonSerializeView(realtime::NetworkStream& stream, const realtime::MessageInfo& info) override;
  void Update() override;
  // A player's own hero keeps its place in the in-run save when the application goes away.
  void OnApplicationPause(bool paused) override;

  // A player hero's position into the in-run save; the next save comes 50 units further on.
  void SavePosition();
  // Remote calls to all; only the owner of the named view acts.
  void DisablePlayer(std::int32_t viewId);
  void EnablePlayer(std::int32_t viewId);
  void DisablePlayerRPC(std::int32_t viewId);
  void EnablePlayerRPC(std::int32_t viewId);
  // Unless the hero is stunned, its owner gives it the fear buff of that name from its registry's
  // buffs, credited to the owner view's object.
  void ApplyFearBuff(const std::string& buffName, std::int32_t ownerViewId);
  void ApplyFearBuffRPC(const std::string& buffName, std::int32_t ownerViewId);

 private:
  bool IsAddressedOwner(std::int32_t viewId) const;
  void Move(float dt);
  void Face(float dt);
  void ZeroMoveAnimation();
  void HoldStill();
  void Release();
  void OnNewModel(HeroModelData* const& data);
  void OnGameMenuActive(const bool& active) { isGameMenuActive_ = active; }
  void OnConsolStatusChanged(core::ConsolStatusChangedArgs* const& args);
  void OnEnterDoor() { _canMove = false; }

  engine::Ref<engine::GameObject> castPoint_;
  engine::Ref<engine::Transform> playerCircle_;
  bool _canMove = true;
  bool _canRotate = true;
  bool consolBlock_ = false;
  bool isGameMenuActive_ = false;
  float distanceToTarget_ = 40;
  engine::Vector3 moveDiretion_{0};
  engine::Vector3 oldMoveDiretion_{0};
  engine::Vector3 lookPoint_{0};
  engine::Ref<AnimatorIK> animatorIK_;
  float angularSpeed_ = 1;
  float accelerationTime_ = 0.3f;
  float deaccelerationTime_ = 0.3f;
  engine::Ref<PlayerAnimator> playerAnimator_;
  engine::Ref<PlayerParams> playerParams_;
  engine::Ref<skills::SkillController> skillController_;
  engine::Ref<bots::Bot> bot_;
  engine::Ref<realtime::NetworkView> view_;
  float currAcceleration_ = 0;
  bool isPlayerDisable_ = false;
  engine::Ref<engine::GameObject> target_;
  float distanceToSave_ = 50;
  core::Subscriptions subs_;
};

}  // namespace player
