/*
 * Succeeds if the bot has already visited the girl, and fails otherwise.
 */
#include "src/bots/tasks/IsBotVisitGirl.h"

namespace bots {

engine::bt::TaskStatus IsBotVisitGirl::OnUpdate() { return Result(bot_->IsGirlVisited()); }

}  // namespace bots
