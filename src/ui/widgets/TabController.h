#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class WidgetTable;
}  // namespace engine

namespace heroes {
class AtlasTabSelect;
}

namespace ui {

// A tab of the card atlas, its look on the child "Look": its click enables it, which disables the
// atlas's other tabs, lights its look and shows its card panel.
class TabController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // The card panel this tab shows; the atlas window pairs its tabs and grids in order.
  void SetCardsPanel(engine::CanvasGroup* panel);
  engine::CanvasGroup* cardsPanelCanvasGr() const { return cardsPanelCanvasGr_.get(); }

  void EnableTab();
  void DisableTab();
  void ShowCardPanel();
  void HideCardPanel();

  bool isTabActive() const { return isTabActive_; }

 private:
  bool isTabActive_ = false;
  engine::Ref<engine::CanvasGroup> cardsPanelCanvasGr_;
  engine::Ref<heroes::AtlasTabSelect> atlasTabSelect_;
};

}  // namespace ui
