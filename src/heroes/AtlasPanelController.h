#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class CanvasGroup;
class Tween;
class WidgetTable;
}  // namespace engine
namespace ui {
class AtlasWindowGamepadController;
class TabController;
}  // namespace ui

namespace heroes {

class CardObjectController;
class CardsPanelController;

// The atlas window: a tab per card kind (the TabControllers below it) over a grid per kind (the
// CardsPanelControllers below it: mobs, start perks, items, spells, bosses, passive spells), paired
// in order; one tab enabled at a time. Shown and hidden through its canvas group; closing plays
// the hide for kCloseSeconds first.
class AtlasPanelController final : public engine::Component {
 public:
  static constexpr float kCloseSeconds = 0.4f;

  static void BindWidgets(engine::WidgetTable& t);
  // The window of the scene; null when there is none.
  static AtlasPanelController* Get();

  void Awake() override;

  void DisableAllTabs();
  // Shows the window, or hides it when it is shown; while it is closing, it opens again.
  void ShowWindow();
  void HideWindow();
  // Registers card with the pad under the tab whose card panel is cardsPanel; a panel of no tab
  // is logged and the card left out.
  void AddCardToGamepadWindowController(engine::CanvasGroup* cardsPanel, CardObjectController& card);
  // Open and not closing.
  bool shown() const;
  // What drives the show and hide animation: true from ShowWindow, false from HideWindow.
  bool isShow() const { return isShow_; }

  const std::vector<engine::Ref<ui::TabController>>& tabs() const { return tabs_; }
  const std::vector<engine::Ref<CardsPanelController>>& grids() const { return grids_; }
  ui::AtlasWindowGamepadController* atlasWindowGamepadController() const { return atlasWindowGamepadController_.get(); }

 private:
  void SetShow(bool show);
  engine::Routine CloseAfterHide();

  std::vector<engine::Ref<ui::TabController>> tabs_;
  std::vector<engine::Ref<CardsPanelController>> grids_;
  engine::Ref<ui::AtlasWindowGamepadController> atlasWindowGamepadController_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  // The window's content, faded in and out by the animation.
  engine::Ref<engine::CanvasGroup> content_;
  std::shared_ptr<engine::Tween> animation_;
  bool isShow_ = false;
  engine::Coroutine closing_;
};

}  // namespace heroes
