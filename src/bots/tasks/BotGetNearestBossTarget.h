#pragma once
#include "engine/bt/Shared.h"
#include "src/bots/tasks/BotTask.h"

namespace bots {

// The position of the nearest living boss-fight combatant; fails, leaving it, when there is none.
class BotGetNearestBossTarget : public BotAction {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedVector3 targetPoint_;
};

}  // namespace bots
