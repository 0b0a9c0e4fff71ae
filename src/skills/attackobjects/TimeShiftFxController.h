#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/skills/attackobjects/TimeShiftModel.h"

namespace engine {
class GameObject;
}
namespace player {
class ChangeModelController;
class HeroModelData;
}  // namespace player

namespace skills {

// The hero's time-shift visual, on whichever model the hero wears now. A skin model made for the
// hero later joins the list with the glow its template gave it.
class TimeShiftFxController final : public engine::Component {
 public:
  // A model's entry: the glow its template gave it, or none.
  static TimeShiftModel Of(engine::GameObject& model);

  // Set by the hero's template.
  void set_models(std::vector<TimeShiftModel> models) { models_ = std::move(models); }

  void Awake() override;

  // Switches on the effects of the current model's entry; a model without one shows nothing.
  void ShowFx();
  // Switches off every entry's effects.
  void HideFx();

 private:
  void OnNewModel(player::HeroModelData* const& data);

  std::vector<TimeShiftModel> models_;
  engine::Ref<player::ChangeModelController> changeModelController_;
  core::Subscriptions subs_;
};

}  // namespace skills
