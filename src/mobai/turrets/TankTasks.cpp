/*
 * Gives a tank a shield from its generator, shortens a cooldown as the tank loses turrets, and
 * sets another cooldown to its starting value on waking. The first two reach the tank through an
 * owner object, and a missing component means no shield or no reduction rather than a failure.
 */
#include "src/mobai/turrets/TankTasks.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/ShieldGeneratorController.h"
#include "src/mobskills/TankBossTurretsController.h"

namespace mobai {

using engine::bt::TaskStatus;

void MakeTankShield::Load(engine::bt::TaskReader& reader) {
  reader.Field("shieldHp", shieldHp_);
  reader.Field("shieldSound", shieldSound_);
}

void MakeTankShield::OnStart() {
  const auto* generator = gameObject().GetComponent<mobskills::ShieldGeneratorController>();
  mobs::MobController* tank = generator ? mobs::MobController::GetMobController(generator->Owner()) : nullptr;
  if (!tank) return;
  tank->PlaySound(shieldSound_.Value());
  const engine::GameObject* point = tank->shildPoint();
  // A child under the shield point is taken as a shield already in place, so no second one is
  // made; the sound plays either way.
  if (!point || point->transform().childCount() == 0) tank->MakeSelfShild(shieldHp_.Value());
}

void ReduceTankTurretsCd::Load(engine::bt::TaskReader& reader) {
  reader.Field("cdTime", cdTime_);
  reader.Field("reduceCdVal", reduceCdVal_);
  reader.Field("owner", owner_);
}

void ReduceTankTurretsCd::OnAwake() {
  // Every client keeps the start, so that a new master shrinks from it too.
  startCd_ = cdTime_.Value();
}

TaskStatus ReduceTankTurretsCd::OnUpdate() {
  // Looked up during updates and tried again until found, so an owner that is set after the tree
  // wakes still works.
  if (!tank_) {
    engine::GameObject* owner = owner_.Value().get();
    tank_ = owner ? owner->GetComponent<mobskills::TankBossTurretsController>() : nullptr;
  }
  const int dead = tank_ ? tank_->GetDeadTurretsCount() : 0;
  // Worked out from the kept start value each time, so reductions do not pile up: from 5 with 1.5
  // a turret, two dead give 2, and four would give -1, which is held at 0.
  cdTime_.SetValue(std::max(0.0f, startCd_ - reduceCdVal_.Value() * static_cast<float>(dead)));
  return TaskStatus::Success;
}

void ResetCd::Load(engine::bt::TaskReader& reader) {
  reader.Field("startCd", startCd_);
  reader.Field("attackCd", attackCd_);
}

void ResetCd::OnAwake() { attackCd_.SetValue(startCd_.Value()); }

}  // namespace mobai
