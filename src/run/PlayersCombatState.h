#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct PlayerCreateEventArgs;
}
namespace player {
class MobHealth;
}

namespace run {

// The run scene's one answer to whether the local hero is in battle: a living mob stands within
// kBattleDistance of it. Checked once a second from the hero's creation on; leaving battle shows
// kLeaveDelay seconds after the check that found no mob (once the tutorial is passed).
class PlayersCombatState final : public engine::Component {
 public:
  static constexpr float kBattleDistance = 40.0f;  // strictly below counts
  static constexpr float kCheckInterval = 1.0f;
  static constexpr float kLeaveDelay = 2.0f;

  // The scene's instance; nullptr in a scene without one.
  static PlayersCombatState* Get();

  void Awake() override;

  bool IsCurrecntPlayerInBattle() const { return isCurPlayerInCombat_; }
  // The scene's answer; false in a scene without the state.
  static bool IsLocalPlayerInCombat();

 private:
  void OnPlayerCreate(core::PlayerCreateEventArgs* const& args);
  bool IsMobNear();
  engine::Routine CombatLoop();

  bool isCurPlayerInCombat_ = false;
  engine::Coroutine loop_;
  std::vector<player::MobHealth*> mobs_;  // reused by every check
  core::Subscriptions subs_;
};

}  // namespace run
