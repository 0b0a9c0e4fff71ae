#pragma once
#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct PlayerLevelUpEventArgs;
}

namespace progression {

// Records this client's boss kills and hero level-ups as progress pass tasks of its own account.
class RewardsTasks final : public engine::Component {
 public:
  void Awake() override;

 private:
  void OnKillBoss(const int& bossNumber);
  void OnPlayerLevelUp(core::PlayerLevelUpEventArgs* const& args);

  core::Subscriptions subs_;
};

}  // namespace progression
