/*
 * Pairs the hero's models with their effect objects, so the effect can follow model changes. Awake
 * subscribes to new models, OnNewModel fills the list, ShowFx lights the entry of the current
 * model and HideFx darkens them all.
 */
#include "src/skills/attackobjects/TimeShiftFxController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "realtime/NetworkView.h"
#include "src/player/hero/ChangeModelController.h"
#include "src/player/hero/HeroModelData.h"

namespace skills {

TimeShiftModel TimeShiftFxController::Of(engine::GameObject& model) {
  TimeShiftModel entry{&model, {}};
  const auto* data = model.GetComponent<player::HeroModelData>();
  // A model without an effect still gets an entry, with an empty list.
  if (engine::GameObject* fx = data ? data->GetTimeShiftFx() : nullptr) entry.fxGOs.emplace_back(fx);
  return entry;
}

void TimeShiftFxController::Awake() {
  changeModelController_ = GetComponent<player::ChangeModelController>();
  subs_.Add<player::NewModelInstantiateEvent>(this, &TimeShiftFxController::OnNewModel);
}

void TimeShiftFxController::OnNewModel(player::HeroModelData* const& data) {
  const auto* view = GetComponent<realtime::NetworkView>();
  // Models of other heroes are ignored by comparing the owner's view id with this object's own.
  if (!data || !view || data->GetOwnerViewID() != view->viewID()) return;
  engine::GameObject& model = data->gameObject();
  // Models worn before and destroyed since leave their entries.
  std::erase_if(models_, [](const TimeShiftModel& entry) { return !entry.model; });
  const bool listed =
      std::any_of(models_.begin(), models_.end(), [&](const TimeShiftModel& entry) { return entry.model.get() == &model; });
  // A model announced twice keeps one entry, which lets ShowFx stop at the first match.
  if (!listed) models_.push_back(Of(model));
}

void TimeShiftFxController::ShowFx() {
  const player::ChangeModelController* models = changeModelController_.get();
  const engine::GameObject* current = models ? models->CurModel() : nullptr;
  if (!current) return;
  for (const TimeShiftModel& entry : models_) {
    if (entry.model.get() != current) continue;
    for (const engine::Ref<engine::GameObject>& fx : entry.fxGOs) {
      if (engine::GameObject* go = fx.get()) go->SetActive(true);
    }
    return;
  }
}

void TimeShiftFxController::HideFx() {
  // Covers every entry because the current model may have changed since ShowFx.
  for (const TimeShiftModel& entry : models_) {
    for (const engine::Ref<engine::GameObject>& fx : entry.fxGOs) {
      if (engine::GameObject* go = fx.get()) go->SetActive(false);
    }
  }
}

}  // namespace skills
