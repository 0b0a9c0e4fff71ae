#pragma once
#include <cstdint>

#include "src/core/events/Subscriptions.h"
#include "src/run/level/Mission.h"

namespace player {
struct PlayerDieEventArgs;
}

namespace run {

// Counts the heroes' deaths down from its lives; fails when none are left.
class LifeCountMission final : public Mission {
 public:
  void set_lifeCount(std::int32_t lifeCount) { lifeCount_ = lifeCount; }
  std::int32_t lifeCount() const { return lifeCount_; }
  void OnDestroy() override;
  void OnDie(const player::PlayerDieEventArgs& args);

 protected:
  void OnStarted() override;

 private:
  void ShowLives();

  std::int32_t lifeCount_ = 1;
  core::Subscriptions subs_;
};

}  // namespace run
