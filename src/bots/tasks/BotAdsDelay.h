#pragma once
#include "engine/bt/Shared.h"
#include "src/bots/tasks/BotTask.h"

namespace bots {

// Waits the bot's advertisement delay (30 s for a bot with ads, else none).
class BotAdsDelay : public BotAction {
 public:
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  float endTime_ = 0;
};

}  // namespace bots
