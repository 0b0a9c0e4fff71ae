/*
 * Creates a networked object beside the mob through the realtime client.
 */
#include "src/mobai/spawn/InstatiateNetObject.h"

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/bt/TaskReader.h"
#include "realtime/RealtimeClient.h"

namespace mobai {

void InstatiateNetObject::Load(engine::bt::TaskReader& reader) {
  reader.Field("netObject", netObject_);
  reader.Field("posOffset", posOffset_);
}

void InstatiateNetObject::OnStart() {
  const engine::Quaternion facing = transform().rotation();
  // Done in OnStart, so further updates cannot make a second object. Multiplying by the facing
  // turns the offset from the mob's axes into world axes.
  realtime::RealtimeClient::Get().InstantiateSceneObject(
      netObject_.Value(), transform().position() + facing * posOffset_.Value(), facing * engine::Quat::Euler(0, -90, 0));
}

engine::bt::TaskStatus InstatiateNetObject::OnUpdate() { return engine::bt::TaskStatus::Success; }

}  // namespace mobai
