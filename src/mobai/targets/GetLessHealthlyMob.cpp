/*
 * Scans the registered mobs for one to shield, keeping the weakest candidate seen so far. The
 * controller found at the start supplies the shield count that decides whether the scan runs at
 * all.
 */
#include "src/mobai/targets/GetLessHealthlyMob.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "src/mobs/MobController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/MobHealth.h"

namespace mobai {

using engine::bt::TaskStatus;

void GetLessHealthlyMob::Load(engine::bt::TaskReader& reader) { reader.Field("target", target_); }

void GetLessHealthlyMob::OnStart() {
  if (!controller_) controller_ = mobs::MobController::GetMobController(&gameObject());
}

TaskStatus GetLessHealthlyMob::OnUpdate() {
  player::MobHealth* weakest = nullptr;
  const mobs::MobController* self = controller_.get();
  // Without a controller, or with two or more shields out, the scan is skipped and the target ends
  // up cleared.
  if (self && self->shieldsCount() <= 1) {
    mobs::RoomMobsManager::Get().FillMobHealths(mobs_);
    const engine::Vector3 from = transform().position();
    for (player::MobHealth* mob : mobs_) {
      if (!mob || mob->isDead() || &mob->gameObject() == &gameObject()) continue;
      const engine::Vector3 d = mob->transform().position() - from;
      // Squares are compared to avoid a root: the limit is 30 * 30 = 900, and a mob exactly 30
      // away still counts.
      if (d.x * d.x + d.y * d.y + d.z * d.z > kReach * kReach) continue;
      const mobs::MobController* other = mobs::MobController::GetMobController(&mob->gameObject());
      if (!other || other->currShild()) continue;
      // Strictly less, so of healths 40, 25 and 25 the second mob is kept.
      if (!weakest || mob->health() < weakest->health()) weakest = mob;
    }
  }
  target_.SetValue(weakest ? &weakest->gameObject() : nullptr);
  return weakest ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai
