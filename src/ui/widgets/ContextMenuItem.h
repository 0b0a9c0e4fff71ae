#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class GameObject;
class Text;
class WidgetTable;
}

namespace ui {

// One entry of the context menu: its label, a highlight under the pointer, and its action on a press.
class ContextMenuItem final : public engine::Component,
                              public engine::IPointerEnterHandler,
                              public engine::IPointerExitHandler,
                              public engine::IPointerDownHandler {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  void SetText(const std::string& text);
  engine::UiEvent<>& action() { return action_; }
  // Runs the action, as a press does.
  void Press();

  void OnPointerEnter(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;
  void OnPointerDown(engine::PointerEventData& data) override;

  engine::Text* itemText() const { return itemText_.get(); }
  bool isHighlighted() const;

 private:
  engine::Ref<engine::GameObject> hightlight_;
  engine::Ref<engine::Text> itemText_;
  engine::UiEvent<> action_;
};

}  // namespace ui
