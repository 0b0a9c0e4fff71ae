/*
 * Publishes the hero the bot follows and turns its presence into the task's result.
 */
#include "src/bots/tasks/BotGetLeadHero.h"

#include "engine/bt/TaskReader.h"

namespace bots {

using engine::bt::TaskStatus;

void BotGetLeadHero::Load(engine::bt::TaskReader& reader) {
  reader.Field("leadHero", leadHero_);
}

TaskStatus BotGetLeadHero::OnUpdate() {
  engine::GameObject* hero = bot_->GetLeadHero();
  // Written before the result, so a failure also clears an earlier hero.
  leadHero_.SetValue(engine::Ref<engine::GameObject>(hero));
  return Result(hero != nullptr);
}

}  // namespace bots
