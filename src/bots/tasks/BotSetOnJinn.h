#pragma once
#include "src/bots/tasks/BotTask.h"

namespace bots {

// Sets whether the bot stands at a jinn (which pauses its facing and the mobs' interest in it).
class BotSetOnJinn : public BotAction {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  bool isOnJinn_ = false;
};

}  // namespace bots
