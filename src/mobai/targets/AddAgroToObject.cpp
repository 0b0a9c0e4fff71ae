/*
 * Fetches the threat table afresh at each update and gives it both shared values as they stand
 * then; without a table nothing is added and the task still succeeds.
 */
#include "src/mobai/targets/AddAgroToObject.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/mobs/AgroController.h"

namespace mobai {

using engine::bt::TaskStatus;

void AddAgroToObject::Load(engine::bt::TaskReader& reader) {
  reader.Field("go", go_);
  reader.Field("agro", agro_);
}

TaskStatus AddAgroToObject::OnUpdate() {
  if (mobs::AgroController* agro = mobs::AgroController::GetAgroController(&gameObject())) {
    agro->AddAgro(go_.Value().get(), agro_.Value());
  }
  return TaskStatus::Success;
}

}  // namespace mobai
