#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace perks {

// On the Witch's skin model: the broom she rides, hidden while she walks.
class WitchBroomModel final : public engine::Component {
 public:
  void SetModel(engine::GameObject& model) { model_ = &model; }
  void ShowBroom();
  void HideBroom();
  bool isShown() const;

 private:
  engine::Ref<engine::GameObject> model_;
};

}  // namespace perks
