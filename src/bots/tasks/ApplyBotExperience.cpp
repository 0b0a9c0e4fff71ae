/*
 * Applies the bot's gathered experience in one update and publishes the level change to the tree's
 * shared variables.
 */
#include "src/bots/tasks/ApplyBotExperience.h"

#include "engine/bt/TaskReader.h"

namespace bots {

using engine::bt::TaskStatus;

void ApplyBotExperience::Load(engine::bt::TaskReader& reader) {
  reader.Field("isLevelUp", isLevelUp_);
  reader.Field("levelsCount", levelsCount_);
}

TaskStatus ApplyBotExperience::OnUpdate() {
  // Read before the experience is applied, since the gain is a difference: level 3 to 5 gives true
  // and 2.
  const int before = bot_->Level();
  bot_->ApplyBotExperience();
  const int after = bot_->Level();
  isLevelUp_.SetValue(after > before);
  levelsCount_.SetValue(after - before);
  return TaskStatus::Success;
}

}  // namespace bots
