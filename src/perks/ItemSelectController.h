#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class WidgetTable;
}

namespace perks {

// The gamepad highlight of a choice card: its selection background and frame.
class ItemSelectController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  // With the sound "perkSelect".
  void Select();
  void Deselect();
  bool isSelected() const;

 private:
  void SetAlpha(float alpha);

  engine::Ref<engine::CanvasGroup> selectingBgCnvsGrp_;
  engine::Ref<engine::CanvasGroup> frame_;
};

}  // namespace perks
