#pragma once
#include <functional>
#include <string>

namespace ui {

// One entry a caller puts in the context menu: the text shown and what a press on it runs.
struct ContectMenuItemDescription {
  std::string itemText;
  std::function<void()> action;
};

}  // namespace ui
