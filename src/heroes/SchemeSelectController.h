#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class GameObject;
class WidgetTable;
}

namespace heroes {

// The selection frame of a cell (a scheme, a talent or a card): lit while the pointer is over the
// cell or while the cell is selected.
class SchemeSelectController : public engine::Component, public engine::IPointerEnterHandler, public engine::IPointerExitHandler {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  void Select();
  void Deselect();
  bool isSelected() const;

  void OnPointerEnter(engine::PointerEventData&) override { Select(); }
  void OnPointerExit(engine::PointerEventData&) override { Deselect(); }

 private:
  engine::Ref<engine::GameObject> frame_;
};

}  // namespace heroes
