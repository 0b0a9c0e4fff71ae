#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace ui {

class GamepadSettingsElementController;
class SettingsItemSelectController;

// The pad's way through one page of the options window: its rows, each with a selection frame
// (its child "Selecting") and an element, in the page's order.
class GamepadSettingsTabController final : public engine::Component {
 public:
  void Start() override;

  // Does nothing: the options window's controller marks the page it navigates.
  void Activate() {}
  // Hides every frame, closes the row being edited and lets go of the page.
  void Deactivate();
  void set_isActive(bool active) { isActive_ = active; }
  bool isActive() const { return isActive_; }

  // Wraps index against the rows (past the last to the first, before the first to the last) and
  // frames that row alone.
  void HighlightElement(int index);
  // Opens the framed row for editing.
  void SelectElement();
  // While a row is being edited, closes it.
  void DeactivateCurrentElement();

  int curElementNum() const { return curElementNum_; }
  bool isElementActive() const { return isElementActive_; }
  std::size_t elementCount() const { return elements_.size(); }
  GamepadSettingsElementController* CurrentElement() const;
  SettingsItemSelectController* selecting(std::size_t index) const { return selectings_.at(index).get(); }

 private:
  void CollectRows();
  void HideFrames();

  std::vector<engine::Ref<SettingsItemSelectController>> selectings_;
  std::vector<engine::Ref<GamepadSettingsElementController>> elements_;
  int curElementNum_ = 0;
  bool isActive_ = false;
  bool isElementActive_ = false;
  bool collected_ = false;
  core::Subscriptions subs_;
};

}  // namespace ui
