/*
 * Sends a mob underground along a trench and brings it up where the trench ends. Cast winds up,
 * aims ahead of the target, hides the mob, creates the networked trench and starts it. The
 * trench's end event then starts Surface, which moves and shows the mob. isRun_ spans both
 * coroutines, so the task stays Running between them, while neither is active.
 */
#include "src/mobai/beholder/CastTranch.h"

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobskills/cobold/MobVisibleController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/skills/attackobjects/TrenchController.h"

namespace mobai {

using engine::bt::TaskStatus;

void CastTranch::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
  reader.Field("tranch", tranch_);
  reader.Field("damage", damage_);
  reader.Field("preemptiveOffset", preemptiveOffset_);
}

void CastTranch::OnAwake() {
  engine::GameObject& mob = gameObject();
  perks_ = mob.GetComponent<player::PlayerPerks>();
  params_ = mob.GetComponent<player::PlayerParams>();
  visible_ = mob.GetComponent<mobskills::MobVisibleController>();
  animator_ = mob.GetComponent<player::PlayerAnimator>();
  health_ = mob.GetComponent<player::MobHealth>();
}

void CastTranch::OnStart() {
  isRun_ = true;
  StartCoroutine(Cast());
}

TaskStatus CastTranch::OnUpdate() { return isRun_ ? TaskStatus::Running : TaskStatus::Success; }

engine::Routine CastTranch::Cast() {
  if (player::PlayerAnimator* animator = animator_.get()) animator->AttackAnimNet(2);
  co_await engine::WaitForSeconds{kWindUp};
  const player::MobHealth* health = health_.get();
  const player::PlayerPerks* perks = perks_.get();
  const engine::GameObject* target = target_.Value().get();
  auto* own = gameObject().GetComponent<realtime::NetworkView>();
  // Checked after the wind-up, since the mob may have died or been stunned and the target may have
  // gone during it. The mob is not hidden yet, so there is nothing to undo.
  if (!health || health->isDead() || (perks && perks->HaveControlPerk()) || !target || !own) {
    isRun_ = false;
    co_return;
  }
  engine::Vector3 aim = target->transform().position();
  if (const player::PlayerController* heading = player::PlayerController::GetPlayerController(target)) {
    const player::PlayerParams* targetParams = player::PlayerParams::GetPlayerParams(target);
    const float speed = targetParams ? targetParams->speed.GetValue() : 0.0f;
    // Leads a moving target: at speed 4, direction (1, 0, 0) and an offset of 0.5, the aim is 2
    // units ahead of it.
    aim += speed * heading->MoveDiretion() * preemptiveOffset_;
  }
  engine::Vector3 facing = aim - transform().position();
  // Dropping the height keeps the mob, and the trench that takes its rotation, level. A target
  // straight above or below leaves no direction, and the old rotation stays.
  facing.y = 0;
  if (glm::dot(facing, facing) > 1e-8f) transform().set_rotation(engine::Quat::LookRotation(facing));
  if (mobskills::MobVisibleController* visible = visible_.get()) visible->SetInvisible();
  engine::GameObject* trench =
      realtime::RealtimeClient::Get().InstantiateSceneObject(tranch_.Value(), transform().position(), transform().rotation());
  trenchController_ = trench ? trench->GetComponent<skills::TrenchController>() : nullptr;
  skills::TrenchController* controller = trenchController_.get();
  if (!controller) {
    // The mob is already hidden here, so it must be shown again before the task ends.
    if (mobskills::MobVisibleController* visible = visible_.get()) visible->SetVisible();
    isRun_ = false;
    co_return;
  }
  // Subscribed before Run, so that an end raised during Run is not missed. From here on, ending
  // the task is left to Surface.
  endListener_ = controller->onBarrierEnd.Subscribe([this](engine::Vector3 end) { StartCoroutine(Surface(end)); });
  const player::PlayerParams* params = params_.get();
  // Skill power is truncated before it is added: 20 with 7.9 gives 27. The view id tells the
  // trench which mob it belongs to.
  controller->Run(own->viewID(), damage_.Value() + static_cast<std::int32_t>(params ? params->skillPower.GetValue() : 0.0f));
}

engine::Routine CastTranch::Surface(engine::Vector3 end) {
  // Dropped first, so a repeated end event cannot start a second Surface.
  if (skills::TrenchController* controller = trenchController_.get()) controller->onBarrierEnd.Unsubscribe(endListener_);
  // Moved while still hidden, so the mob appears at the trench's end and is not seen jumping
  // there.
  transform().set_position(end);
  if (mobskills::MobVisibleController* visible = visible_.get()) visible->SetVisible();
  if (player::PlayerAnimator* animator = animator_.get()) animator->AttackAnimNet(1);
  co_await engine::WaitForSeconds{kRecovery};
  // Cleared after the recovery, which keeps the tree from moving on while the mob is still
  // surfacing.
  isRun_ = false;
}

}  // namespace mobai
