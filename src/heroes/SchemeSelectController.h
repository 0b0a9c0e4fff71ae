#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class CanvasGroup;
class WidgetTable;
}  // namespace engine

namespace heroes {

class SchemeFrame;

// The highlight of a cell (a scheme, a talent or a card): a selected background ("SelectingBg")
// and, for the gamepad, a frame ("Frame"). The pointer handlers do nothing here; a cell that lights
// on hover overrides them.
class SchemeSelectController : public engine::Component, public engine::IPointerEnterHandler, public engine::IPointerExitHandler {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  // With gamepad the frame shows as well as the background.
  void Select(bool gamepad = false);
  void Deselect();
  bool isSelected() const;
  bool isFrameShown() const;

  void OnPointerEnter(engine::PointerEventData&) override {}
  void OnPointerExit(engine::PointerEventData&) override {}

 private:
  engine::Ref<engine::CanvasGroup> selectingBgCnvsGrp_;
  engine::Ref<SchemeFrame> frame_;
};

}  // namespace heroes
