#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class WidgetTable;
}  // namespace engine

namespace progression {

// The end-of-run statistics window's frame, with the OK button that leaves it.
class StatisticInfoPanelController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  static StatisticInfoPanelController* Get();

  void ActivateExitButton();

 private:
  engine::Ref<engine::GameObject> okButton_;
};

}  // namespace progression
