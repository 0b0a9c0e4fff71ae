/*
 * Asks the realtime client for one scene object named by objectToSpawn at the mob's position and
 * succeeds in the same update; each further update makes another.
 */
#include "src/mobai/spawn/SpawnObject.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "realtime/RealtimeClient.h"

namespace mobai {

void SpawnObject::Load(engine::bt::TaskReader& reader) { reader.Field("objectToSpawn", objectToSpawn_); }

engine::bt::TaskStatus SpawnObject::OnUpdate() {
  realtime::RealtimeClient::Get().InstantiateSceneObject(objectToSpawn_.Value(), transform().position(),
                                                         engine::Quaternion(1, 0, 0, 0));
  return engine::bt::TaskStatus::Success;
}

}  // namespace mobai
