#pragma once
#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace player {
class Health;
}

namespace mobai {

// The mob hatches up to spawnCount room mobs of netObject around itself every spawnTimePeriod
// seconds, no more than maxMobsCount of its hatchlings alive at once, for as long as it lives: the
// hatching runs on the game manager, so it outlives the task, which runs until the mob dies or this
// client is master no more.
class EggLayingMobSpawn : public engine::bt::ActionTask {
 public:
  static constexpr float kSpotDistance = 2.0f;

  ~EggLayingMobSpawn() override;
  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

  // What the hatching shares with the hatchlings' death notices.
  struct State {
    bool isRun = false;
    int curMobCount = 0;
  };

 private:
  void OnOwnerDie();

  engine::bt::SharedString netObject_;
  engine::bt::SharedFloat spawnTimePeriod_;
  engine::bt::SharedInt spawnCount_;
  engine::bt::SharedInt maxMobsCount_;
  std::shared_ptr<State> state_;
  engine::Ref<player::Health> health_;
  std::uint64_t dieListener_ = 0;
  engine::Coroutine hatching_;
};

}  // namespace mobai
