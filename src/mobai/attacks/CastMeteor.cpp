/*
 * OnStart launches Cast, which halts the walk animation, swings if asked to, then spawns the
 * meteor zone and hands it the damage, while OnUpdate waits for done_. Each path through Cast sets
 * that flag, so a cast that is called off still ends in Success.
 */
#include "src/mobai/attacks/CastMeteor.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "realtime/RealtimeClient.h"
#include "src/mobai/meteor/MeteorZoneController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"

namespace mobai {

using engine::bt::TaskStatus;

void CastMeteor::Load(engine::bt::TaskReader& reader) {
  reader.Field("spawnPoint", spawnPoint_);
  reader.Field("meteor", meteor_);
  reader.Field("meteorDamage", meteorDamage_);
  reader.Field("useCurAnimation", useCurAnimation_);
}

void CastMeteor::OnAwake() {
  const engine::GameObject* mob = &gameObject();
  animator_ = player::PlayerAnimator::GetPlayerAnimator(mob);
  params_ = player::PlayerParams::GetPlayerParams(mob);
  health_ = mob->GetComponent<player::MobHealth>();
  perks_ = player::PlayerPerks::GetPlayerPerks(mob);
}

void CastMeteor::OnStart() {
  done_ = false;
  StartCoroutine(Cast());
}

TaskStatus CastMeteor::OnUpdate() { return done_ ? TaskStatus::Success : TaskStatus::Running; }

engine::Routine CastMeteor::Cast() {
  if (player::PlayerAnimator* animator = animator_.get()) {
    animator->MoveAnim(0, 0);
    if (useCurAnimation_) animator->AttackAnimNet(kSwingAttack);
  }
  // Without the swing there is no wait, and the zone is spawned at once.
  if (useCurAnimation_) co_await engine::WaitForSeconds{kSwingSeconds};
  const player::MobHealth* health = health_.get();
  const player::PlayerPerks* perks = perks_.get();
  // Checked after the swing, not before, so a mob killed or brought under control during it drops
  // no meteor. A mob without MobHealth casts nothing, while one without PlayerPerks still can.
  if (health && !health->isDead() && !(perks && perks->HaveControlPerk())) {
    // spawnPoint is read only now, so a value changed during the swing is the one used.
    engine::GameObject* zone =
        realtime::RealtimeClient::Get().InstantiateSceneObject(meteor_.Value(), spawnPoint_.Value(), transform().rotation());
    if (auto* controller = zone ? zone->GetComponent<MeteorZoneController>() : nullptr) {
      const player::PlayerParams* params = params_.get();
      // Skill power is cut to a whole number before it is added, so 12.9 adds 12.
      controller->Run(gameObject(), meteorDamage_.Value() + (params ? static_cast<int>(params->skillPower.GetValue()) : 0));
    } else if (zone) {
      engine::Log::Error(gameObject().name() + ": meteor zone \"" + meteor_.Value() + "\" has no MeteorZoneController");
    }
  }
  done_ = true;
}

}  // namespace mobai
