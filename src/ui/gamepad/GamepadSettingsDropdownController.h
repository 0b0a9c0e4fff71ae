#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Toggle;
}

namespace ui {

// The pad's mark on the options of an open dropdown list: the marked option is greyed and scrolled
// into view.
class GamepadSettingsDropdownController final : public engine::Component {
 public:
  // The open list's entries, in option order; empty once it closes.
  void SetList(std::vector<engine::Toggle*> options);
  // Clamped to the options, not wrapped.
  void HighlightOption(int index);
  int optionNum() const { return optionNum_; }
  std::size_t optionCount() const { return options_.size(); }

 private:
  std::vector<engine::Ref<engine::Toggle>> options_;
  int optionNum_ = 0;
};

}  // namespace ui
