#pragma once
#include "engine/bt/Shared.h"
#include "src/bots/tasks/BotTask.h"

namespace bots {

// Makes the boss point the destination.
class BotSetBossPoint : public BotAction {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedVector3 bossPoint_;
  engine::bt::SharedVector3 detinationPoint_;
};

}  // namespace bots
