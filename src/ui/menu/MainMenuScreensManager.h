#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
}

namespace ui {

// The main menu's stack of open screens: only the top one shows.
class MainMenuScreensManager final : public engine::Component {
 public:
  // Hides the top screen and shows group on top; nothing without a menu manager or when listed.
  static void AddToActiveScreens(engine::CanvasGroup& group);
  // Hides group and shows the screen below; nothing when it is not listed.
  static void RemoveFromActiveScreens(engine::CanvasGroup& group);

  int activeScreenCount() const { return static_cast<int>(activeScreens_.size()); }

 private:
  void Add(engine::CanvasGroup& group);
  void Remove(engine::CanvasGroup& group);
  void ShowTop(bool shown);

  std::vector<engine::Ref<engine::CanvasGroup>> activeScreens_;
};

}  // namespace ui
