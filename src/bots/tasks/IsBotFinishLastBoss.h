#pragma once
#include "src/bots/tasks/BotTask.h"

namespace bots {

// The bot has finished the last boss (number 4).
class IsBotFinishLastBoss : public BotCondition {
 public:
  static constexpr std::uint8_t kLastBoss = 4;

  engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace bots
