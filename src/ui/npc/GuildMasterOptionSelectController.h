#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class CanvasGroup;
class Text;
class WidgetTable;
}  // namespace engine

namespace ui {

// One option of the guild master's choice: a frame lit for the pad, a background lit for the
// pointer, and its name recoloured while either is lit.
class GuildMasterOptionSelectController final : public engine::Component,
                                                public engine::IPointerEnterHandler,
                                                public engine::IPointerExitHandler {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  void Select(bool gamepad);
  void Deselect();
  bool isSelected() const;

  // The pointer lights the option as the pad does, so a mouse player sees which one is under it.
  void OnPointerEnter(engine::PointerEventData&) override { Select(false); }
  void OnPointerExit(engine::PointerEventData&) override { Deselect(); }

 private:
  engine::Ref<engine::CanvasGroup> frameCnvsGrp_;
  engine::Ref<engine::CanvasGroup> bgCnvsGrp_;
  engine::Ref<engine::Text> text_;
  engine::Color highlinedColor_{1.0f, 0.87f, 0.45f, 1.0f};
  engine::Color defaultColor_ = engine::Color::white;
};

}  // namespace ui
