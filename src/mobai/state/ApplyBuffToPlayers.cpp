/*
 * Plays the mob's cast, then hands the fear buff to each living hero through that hero's
 * controller. Load checks the buff's name, OnStart finds the animator and OnUpdate does the rest
 * in one pass. The two hero lists are filled together and read by the same index, so they must
 * stay equal in length.
 */
#include "src/mobai/state/ApplyBuffToPlayers.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/effects/buffs/BuffAssets.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/hero/PlayerController.h"
#include "src/run/GameManager.h"

namespace mobai {

using engine::bt::TaskStatus;

void ApplyBuffToPlayers::Load(engine::bt::TaskReader& reader) {
  reader.Field("buff", buff_);
  reader.Field("fearCastFx", fearCastFx_);
  // Each hero's owner looks the buff up by name: a name no asset has would reach nobody.
  if (!effects::BuffAssets::Get().Find(buff_)) reader.Fail("buff", "no buff asset has this name");
}

void ApplyBuffToPlayers::OnStart() { animator_ = player::PlayerAnimator::GetPlayerAnimator(&gameObject()); }

TaskStatus ApplyBuffToPlayers::OnUpdate() {
  if (player::PlayerAnimator* animator = animator_.get()) animator->AttackAnimNet(1);
  if (!fearCastFx_.empty()) {
    realtime::RealtimeClient::Get().Instantiate(fearCastFx_, transform().position(), transform().rotation());
  }
  // Once filled, the lists are kept, so a hero who joins later gets no buff from this task. Empty
  // lists are tried again at the next update.
  if (healths_.empty() || controllers_.empty()) FillHeroes();
  const realtime::NetworkView* view = gameObject().GetComponent<realtime::NetworkView>();
  const std::int32_t ownerViewId = view ? view->viewID() : 0;
  for (std::size_t i = 0; i < healths_.size(); ++i) {
    const player::PlayerHealth* health = healths_[i].get();
    player::PlayerController* controller = controllers_[i].get();
    if (health && controller && !health->isDead()) controller->ApplyFearBuff(buff_, ownerViewId);
  }
  return TaskStatus::Success;
}

void ApplyBuffToPlayers::FillHeroes() {
  healths_.clear();
  controllers_.clear();
  // Both lists get an entry for every hero, even where a lookup gives null: skipping one would
  // pair a health with another hero's controller.
  for (engine::GameObject* hero : run::GameManager::Get().GetAllPlayersCloneList()) {
    healths_.emplace_back(player::PlayerHealth::GetPlayerHealth(hero));
    controllers_.emplace_back(player::PlayerController::GetPlayerController(hero));
  }
}

}  // namespace mobai
