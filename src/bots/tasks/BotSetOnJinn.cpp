/*
 * Passes a flag fixed in the tree's data to the bot and succeeds.
 */
#include "src/bots/tasks/BotSetOnJinn.h"

#include "engine/bt/TaskReader.h"

namespace bots {

// A plain bool, not a shared variable: one task node sets the flag and another clears it.
void BotSetOnJinn::Load(engine::bt::TaskReader& reader) { reader.Field("isOnJinn", isOnJinn_); }

engine::bt::TaskStatus BotSetOnJinn::OnUpdate() {
  bot_->SetOnJinn(isOnJinn_);
  return engine::bt::TaskStatus::Success;
}

}  // namespace bots
