#pragma once
#include "engine/bt/Shared.h"
#include "src/bots/tasks/BotTask.h"

namespace bots {

// The next mob of the bot's area to walk to; empty without one.
class GetBotNearestEnemy : public BotAction {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedObject nearestEnemy_;
};

}  // namespace bots
