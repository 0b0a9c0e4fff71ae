#pragma once
#include "engine/bt/Shared.h"
#include "src/bots/tasks/BotTask.h"

namespace bots {

// The safe point away from the dangers becomes the move point.
class BotGetSafeMovePoint : public BotAction {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedVector3 movePoint_;
};

}  // namespace bots
