/*
 * Looks up the perks component once, on waking, and reads the taunt perk's data afresh on each
 * update, so the variable follows the taunt as it comes and goes.
 */
#include "src/mobai/targets/GetTauntObject.h"

#include <any>

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/player/stats/PlayerPerks.h"

namespace mobai {

using engine::bt::TaskStatus;

void GetTauntObject::Load(engine::bt::TaskReader& reader) {
  reader.Field("tauntObject", tauntObject_);
}

void GetTauntObject::OnAwake() {
  perks_ = gameObject().GetComponent<player::PlayerPerks>();
}

TaskStatus GetTauntObject::OnUpdate() {
  const player::PlayerPerks* perks = perks_.get();
  const std::any* data = perks ? perks->GetPerkData(player::PerkType::taunt) : nullptr;
  engine::GameObject* taunter = nullptr;
  // The data may hold a Ref or a raw pointer. The pointer form of any_cast gives null for the
  // wrong type, so at most one of these two lines applies.
  if (const auto* ref = data ? std::any_cast<engine::Ref<engine::GameObject>>(data) : nullptr) taunter = ref->get();
  if (const auto* raw = data ? std::any_cast<engine::GameObject*>(data) : nullptr) taunter = *raw;
  tauntObject_.SetValue(taunter);
  return tauntObject_.Value() ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai
