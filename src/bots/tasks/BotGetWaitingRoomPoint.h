#pragma once
#include "engine/bt/Shared.h"
#include "src/bots/tasks/BotTask.h"

namespace bots {

// A point inside the room whose fight waits for the bot; fails when no room waits for it.
class BotGetWaitingRoomPoint : public BotAction {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedVector3 roomPoint_;
};

}  // namespace bots
