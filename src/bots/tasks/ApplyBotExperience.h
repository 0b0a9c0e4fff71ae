#pragma once
#include "engine/bt/Shared.h"
#include "src/bots/tasks/BotTask.h"

namespace bots {

// Folds the experience the bot gathered into its hero; tells whether levels were gained and how many.
class ApplyBotExperience : public BotAction {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedBool isLevelUp_;
  engine::bt::SharedInt levelsCount_;
};

}  // namespace bots
