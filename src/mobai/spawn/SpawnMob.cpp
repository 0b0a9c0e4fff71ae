/*
 * Summons a single mob over the network and passes it on to later tasks in a shared variable. Wake
 * is static because egg laying uses it as well for its hatchlings.
 */
#include "src/mobai/spawn/SpawnMob.h"

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TaskReader.h"
#include "realtime/RealtimeClient.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobSkillCast.h"

namespace mobai {

using engine::bt::TaskStatus;

void SpawnMob::Load(engine::bt::TaskReader& reader) {
  reader.Field("netObject", netObject_);
  reader.Field("posOffset", posOffset_);
  reader.Field("position", position_);
  reader.Field("isUsePosition", isUsePosition_);
  reader.Field("spawnedObj", spawnedObj_);
}

TaskStatus SpawnMob::OnUpdate() {
  // Cleared first, so that after a failed creation later tasks do not take the mob of an earlier
  // run for the new one.
  spawnedObj_.SetValue(nullptr);
  const mobs::MobController* own = mobs::MobController::GetMobController(&gameObject());
  const int level = own ? own->currlevel() : 1;
  const engine::Quaternion facing = transform().rotation();
  // Only the offset is turned with the mob; a given position is used as a world point. Both are
  // snapped to the mesh.
  const engine::Vector3 point =
      mobskills::MobSkillCast::SnapToMesh(isUsePosition_ ? position_.Value() : transform().position() + facing * posOffset_.Value());
  engine::GameObject* mob = realtime::RealtimeClient::Get().InstantiateSceneObject(netObject_.Value(), point,
                                                                                   facing * engine::Quat::Euler(0, -90, 0));
  if (!mob) return TaskStatus::Success;
  Wake(*mob, level);
  spawnedObj_.SetValue(mob);
  return TaskStatus::Success;
}

// The level is set before the rates are applied. The variable is set before the tree is enabled,
// and the event is sent last, once the tree is running.
void SpawnMob::Wake(engine::GameObject& mob, int level) {
  if (mobs::MobController* controller = mobs::MobController::GetMobController(&mob)) {
    controller->UpdateLevel(level);
    controller->SetLevelNoMaster(level);
    controller->ApplyRates();
  }
  if (auto* tree = mob.GetComponent<engine::bt::BehaviourTree>()) {
    tree->SetVariableValue("haveMainTarget", false);
    tree->EnableTree();
    tree->SendEvent("Agro");
  }
}

}  // namespace mobai
