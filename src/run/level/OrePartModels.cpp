/*
 * Seeds a private generator from the object's instance id in Awake, and redraws the visible model
 * from it on each OnEnable.
 */
#include "src/run/level/OrePartModels.h"

#include <cstdint>

#include "engine/GameObject.h"

namespace run {

void OrePartModels::SetModels(std::vector<engine::GameObject*> models) {
  models_.assign(models.begin(), models.end());
}

void OrePartModels::Awake() { random_ = engine::Rng(static_cast<std::uint32_t>(gameObject().GetInstanceID())); }

void OrePartModels::OnEnable() {
  shown_.reset();
  if (models_.empty()) return;
  // The upper end is excluded: three models give 0, 1 or 2. If the drawn one is gone, shown_ stays
  // empty.
  const int pick = random_.Range(0, static_cast<int>(models_.size()));
  for (std::size_t i = 0; i < models_.size(); ++i) {
    engine::GameObject* model = models_[i].get();
    if (!model) continue;
    const bool chosen = static_cast<int>(i) == pick;
    model->SetActive(chosen);
    if (chosen) shown_ = model;
  }
}

}  // namespace run
