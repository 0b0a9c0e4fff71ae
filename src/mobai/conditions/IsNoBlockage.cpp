/*
 * Stores the chest position at the first start, then sweeps a sphere from that point on each
 * update, along the present bearing from mob to target.
 */
#include "src/mobai/conditions/IsNoBlockage.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/bt/TaskReader.h"
#include "src/mobai/conditions/LineOfSight.h"
#include "src/player/hero/PlayerAnimator.h"

namespace mobai {

using engine::bt::TaskStatus;

void IsNoBlockage::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
  reader.Field("blockageLayers", blockageLayers_);
}

void IsNoBlockage::OnStart() {
  // Later starts keep the first position, even if the mob has moved since.
  if (chestTaken_) return;
  chestTaken_ = true;
  const player::PlayerAnimator* animator = player::PlayerAnimator::GetPlayerAnimator(&gameObject());
  const engine::Animator* bones = animator ? animator->animator() : nullptr;
  // Without an animator the mob's own position stands in for the bone.
  chest_ = bones ? bones->GetBonePosition(kChestBone) : transform().position();
}

TaskStatus IsNoBlockage::OnUpdate() {
  const engine::GameObject* target = target_.Value().get();
  if (!target) return TaskStatus::Failure;
  // Direction and length come from the mob's current position, not from the chest.
  const bool holds = LineOfSight::IsClear(chest_, transform().position(), target->transform().position(), 1.0f, blockageLayers_);
  return holds ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai
