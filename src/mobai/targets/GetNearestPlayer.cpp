/*
 * Refills the list of heroes at each update and has Nearest choose among those that pass a chain
 * of tests. The controller and the sensor come from waking and may both be missing. Success says
 * nothing about a target being found, so whatever runs next has to check the variable itself.
 */
#include "src/mobai/targets/GetNearestPlayer.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "src/mobai/Nearest.h"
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
  // The boss case ends here with an empty target, before any hero is looked at.
  if (boss) {
    target_.SetValue(nullptr);
    return TaskStatus::Success;
  }
  const mobs::PlayersInAgroRange* sensor = sensor_.get();
  run::GameManager::Get().FillAllPlayers(heroes_);
  target_.SetValue(Nearest(heroes_, transform().position(), [&](engine::GameObject& hero) {
    // Without a sensor the reach is not limited.
    if (sensor && !sensor->IsOnAgroRange(hero, 2.0f)) return false;
    const player::PlayerHealth* health = player::PlayerHealth::GetPlayerHealth(&hero);
    // A hero without a health component passes this test and the arena test below, since neither
    // can be answered for it.
    if (isNotDeadPlayer_ && health && health->isDead()) return false;
    if (const bots::Bot* bot = hero.GetComponent<bots::Bot>(); bot && bot->isOnJinn()) return false;
    if (health && health->isOnBoss()) return false;
    const player::PlayerPerks* perks = player::PlayerPerks::GetPlayerPerks(&hero);
    return !(perks && perks->HavePerk(player::PerkType::invisible));
  }));
  return TaskStatus::Success;
}

}  // namespace mobai
