/*
 * Asks the threat table for its top hero and stores the answer, even an empty one, so no earlier
 * target lingers. The controller is sought once on waking, the table at each start until it is
 * found.
 */
#include "src/mobai/targets/GetMostAgroPlayer.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/mobs/AgroController.h"
#include "src/mobs/MobController.h"

namespace mobai {

using engine::bt::TaskStatus;

void GetMostAgroPlayer::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
  reader.Field("isBoss", isBoss_);
}

void GetMostAgroPlayer::OnAwake() {
  controller_ = gameObject().GetComponent<mobs::MobController>();
}

void GetMostAgroPlayer::OnStart() {
  if (!agro_) agro_ = mobs::AgroController::GetAgroController(&gameObject());
}

TaskStatus GetMostAgroPlayer::OnUpdate() {
  const mobs::AgroController* agro = agro_.get();
  const mobs::MobController* controller = controller_.get();
  // Worked out at every update, so the rule follows the mob when its controller's answer changes.
  const bool boss = isBoss_.Value() || (controller && controller->IsOnBoss());
  engine::GameObject* hero = agro ? agro->GetMostArgoPlayer(boss) : nullptr;
  target_.SetValue(hero);
  return hero ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai
