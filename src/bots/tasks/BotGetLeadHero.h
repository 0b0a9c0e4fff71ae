#pragma once
#include "engine/bt/Shared.h"
#include "src/bots/tasks/BotTask.h"

namespace bots {

// The player's hero whose company the bot keeps in a dungeon level; fails where it keeps none.
class BotGetLeadHero : public BotAction {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedObject leadHero_;
};

}  // namespace bots
