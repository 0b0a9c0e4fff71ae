/*
 * Switches the broom's object on and off and reads its active flag back, so no separate state is
 * kept. Without a model the calls do nothing and isShown is false.
 */
#include "src/perks/WitchBroomModel.h"

#include "engine/GameObject.h"

namespace perks {

void WitchBroomModel::ShowBroom() {
  if (engine::GameObject* model = model_.get()) model->SetActive(true);
}

void WitchBroomModel::HideBroom() {
  if (engine::GameObject* model = model_.get()) model->SetActive(false);
}

bool WitchBroomModel::isShown() const {
  const engine::GameObject* model = model_.get();
  return model && model->activeSelf();
}

}  // namespace perks
