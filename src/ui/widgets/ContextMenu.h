#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "src/ui/widgets/ContectMenuItemDescription.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Transform;
class WidgetTable;
}

namespace ui {

class ContextMenuItem;

// The scene's pop-up list of labelled actions, shown at a screen element. A press on an entry runs
// its action and closes the menu; a press anywhere else, on the full-screen catcher, closes it. The
// catcher's faint shade shows only with the menu.
class ContextMenu final : public engine::Component, public engine::IPointerDownHandler {
 public:
  static constexpr const char* kItemTemplate = "ContextMenuItem";

  static void BindWidgets(engine::WidgetTable& t);
  // The scene's menu; null when it has none.
  static ContextMenu* Get();

  void Awake() override;

  // One entry per description, in order, at the element's position; an empty list shows nothing.
  void ShowContextMenu(const std::vector<ContectMenuItemDescription>& items, const engine::Transform& at);
  void Hide();
  void OnItemClick() { Hide(); }
  void OnPointerDown(engine::PointerEventData& data) override;

  bool isShown() const;
  // The entries shown now, in order.
  std::vector<ContextMenuItem*> items() const;

 private:
  struct Shown {
    engine::Ref<ContextMenuItem> item;
    std::uint64_t closeListener = 0;
  };

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::GameObject> itemsRoot_;
  engine::Ref<engine::Image> img_;
  std::vector<Shown> shown_;
};

}  // namespace ui
