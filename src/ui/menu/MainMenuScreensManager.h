#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class WidgetTable;
}  // namespace engine

namespace ui {

// The main menu's stack of open screens: a screen that opens over the main screen pushes its
// group and only the top one shows; the main screen (the world strip and the play controls)
// shows while nothing is stacked. The heroes screen and the chest openings cover whatever is
// visible while they are open, leaving the stack as it is.
class MainMenuScreensManager final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // Hides the visible screen and shows group on top; nothing without a menu manager or when listed.
  static void AddToActiveScreens(engine::CanvasGroup& group);
  // Hides the visible screen, unlists group and shows the new top (or the main screen); nothing
  // when group is not listed.
  static void RemoveFromActiveScreens(engine::CanvasGroup& group);

  void Awake() override;

  int activeScreenCount() const { return static_cast<int>(activeScreens_.size()); }
  // The top of the stack, else the main screen (none in a menu built without one).
  engine::CanvasGroup* visible() const;

 private:
  void Add(engine::CanvasGroup& group);
  void Remove(engine::CanvasGroup& group);
  void ShowVisible(bool shown);
  void HideVisible();
  void ShowVisibleAgain();

  engine::Ref<engine::CanvasGroup> mainScreenCanvas_;
  std::vector<engine::Ref<engine::CanvasGroup>> activeScreens_;
  core::Subscriptions subs_;
};

}  // namespace ui
