#pragma once
#include "engine/GameObject.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/ConditionTask.h"
#include "src/bots/Bot.h"

namespace bots {

// A leaf task of a bot's tree, bound to the Bot of the tree's own object when the tree loads.
template <class Leaf>
class BotTask : public Leaf {
 public:
  void OnAwake() override { bot_ = this->gameObject().template GetComponent<Bot>(); }

 protected:
  engine::bt::TaskStatus Result(bool ok) const { return ok ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Failure; }

  Bot* bot_ = nullptr;
};

using BotAction = BotTask<engine::bt::ActionTask>;
using BotCondition = BotTask<engine::bt::ConditionTask>;

}  // namespace bots
