#include "src/mobai/targets/GetNearestPlayer.h"

#include <glm/gtx/norm.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "src/bots/Bot.h"
#include "src/mobs/MobController.h"
#include "src/mobs/PlayersInAgroRange.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"

namespace mobai {

using engine::bt::TaskStatus;

void GetNearestPlayer::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
  reader.Field("isBoss", isBoss_);
  reader.Field("isNotDeadPlayer", isNotDeadPlayer_);
}

void GetNearestPlayer::OnAwake() {
  controller_ = gameObject().GetComponent<mobs::MobController>();
  sensor_ = gameObject().GetComponent<mobs::PlayersInAgroRange>();
}

TaskStatus GetNearestPlayer::OnUpdate() {
  const mobs::MobController* controller = controller_.get();
  const bool boss = isBoss_.Value() || (controller && controller->IsOnBoss());
  if (boss) {
    target_.SetValue(nullptr);
    return TaskStatus::Success;
  }
  const mobs::PlayersInAgroRange* sensor = sensor_.get();
  const engine::Vector3 mob = transform().position();
  engine::GameObject* nearest = nullptr;
  float best = 0;
  run::GameManager::Get().FillAllPlayers(heroes_);
  for (engine::GameObject* hero : heroes_) {
    if (sensor && !sensor->IsOnAgroRange(*hero, 2.0f)) continue;
    const player::PlayerHealth* health = player::PlayerHealth::GetPlayerHealth(hero);
    if (isNotDeadPlayer_ && health && health->isDead()) continue;
    if (const bots::Bot* bot = hero->GetComponent<bots::Bot>(); bot && bot->isOnJinn()) continue;
    if (health && health->isOnBoss()) continue;
    const player::PlayerPerks* perks = player::PlayerPerks::GetPlayerPerks(hero);
    if (perks && perks->HavePerk(player::PerkType::invisible)) continue;
    const float d = glm::distance2(hero->transform().position(), mob);
    if (!nearest || d < best) {
      nearest = hero;
      best = d;
    }
  }
  target_.SetValue(nearest);
  return TaskStatus::Success;
}

}  // namespace mobai
