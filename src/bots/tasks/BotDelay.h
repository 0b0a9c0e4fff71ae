#pragma once
#include "src/bots/BotDelayType.h"
#include "src/bots/tasks/BotTask.h"

namespace bots {

// Waits the behaviour's delay of delayType (1 s for another value), plus a random part in
// [minTime, maxTime] when useAddRandomTime.
class BotDelay : public BotAction {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  int delayType_ = 0;
  bool useAddRandomTime_ = false;
  float minTime_ = 0;
  float maxTime_ = 0;
  float endTime_ = 0;
};

}  // namespace bots
