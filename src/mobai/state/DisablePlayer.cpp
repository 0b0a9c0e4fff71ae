/*
 * Swings and sends a stun effect to the target while at least two of the known heroes live. Load
 * resolves the effect by name, OnAwake finds the mob's animator and controller, and OnUpdate
 * gathers the heroes once, counts the living and acts. Every path gives Success, so the tree
 * cannot tell from the result whether a stun was sent.
 */
#include "src/mobai/state/DisablePlayer.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Value.h"
#include "engine/bt/TaskReader.h"
#include "src/core/data/GameEffects.h"
#include "src/mobs/MobController.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/run/GameManager.h"

namespace mobai {

using engine::bt::TaskStatus;

void DisablePlayer::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
  std::string stunBuff;
  reader.Field("stunBuff", stunBuff);
  stunBuff_ = effects::GameEffects::Get().Find(stunBuff);
  // OnUpdate dereferences stunBuff_ without a test and relies on this check.
  if (!stunBuff_) reader.Fail("stunBuff", "no game effect has this name");
}

void DisablePlayer::OnAwake() {
  animator_ = player::PlayerAnimator::GetPlayerAnimator(&gameObject());
  controller_ = mobs::MobController::GetMobController(&gameObject());
}

int DisablePlayer::CountLiving() const {
  return static_cast<int>(std::count_if(playersHealths_.begin(), playersHealths_.end(), [](const engine::Ref<player::PlayerHealth>& health) {
    return health && !health->isDead();
  }));
}

TaskStatus DisablePlayer::OnUpdate() {
  if (!filled_) {
    // Set whatever the list holds, so the heroes are gathered a single time and later counts cover
    // the same ones.
    filled_ = true;
    for (engine::GameObject* hero : run::GameManager::Get().GetAllPlayersCloneList()) {
      player::PlayerHealth* health = player::PlayerHealth::GetPlayerHealth(hero);
      // Each health is kept once: a duplicate would let the last living hero count as two and be
      // stunned.
      if (health && std::find(playersHealths_.begin(), playersHealths_.end(), engine::Ref<player::PlayerHealth>(health)) == playersHealths_.end()) {
        playersHealths_.emplace_back(health);
      }
    }
  }
  const int living = CountLiving();
  engine::Log::Info("ananshi stun >> not dead players count: " + std::to_string(living));
  // Of three heroes with two dead, living is 1 and the task ends before the swing; with one dead
  // it is 2 and goes on.
  if (living <= 1) return TaskStatus::Success;
  engine::GameObject* target = target_.Value().get();
  if (!target) return TaskStatus::Success;
  if (player::PlayerAnimator* animator = animator_.get()) animator->AttackAnimNet(1);
  // Buffs are each client's own: given here alone, the stun would never reach a remote hero.
  if (mobs::MobController* controller = controller_.get()) controller->ApplyEffect(*stunBuff_, *target, &gameObject(), engine::Value(), "");
  return TaskStatus::Success;
}

}  // namespace mobai
