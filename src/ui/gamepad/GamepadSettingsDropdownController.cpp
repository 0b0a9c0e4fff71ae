/*
 * Marks one option of an open dropdown list for the gamepad. SetList swaps in the entries and puts
 * the index back to 0 without painting anything; HighlightOption then repaints the entries, tints
 * the chosen one and scrolls the list to it.
 */
#include "src/ui/gamepad/GamepadSettingsDropdownController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

namespace ui {
namespace {

const engine::Color kHighlight{0.5803922f, 0.5803922f, 0.5803922f, 1};

// The list's scroll view holds the content the entries stand in.
engine::ScrollRect* ListScroll(engine::Toggle& option) {
  engine::Transform* content = option.transform().parent();
  engine::Transform* list = content ? content->parent() : nullptr;
  return list ? list->gameObject().GetComponent<engine::ScrollRect>() : nullptr;
}

}  // namespace

void GamepadSettingsDropdownController::SetList(std::vector<engine::Toggle*> options) {
  options_.assign(options.begin(), options.end());
  optionNum_ = 0;
}

void GamepadSettingsDropdownController::HighlightOption(int index) {
  const int count = static_cast<int>(options_.size());
  if (count == 0) return;
  // With 5 options, index 7 becomes 4 and -1 becomes 0. The empty list has to return first, as
  // clamp needs an upper bound that is not below the lower one.
  optionNum_ = std::clamp(index, 0, count - 1);
  // Resetting the whole list clears the former mark without having to remember which option had
  // it.
  for (const engine::Ref<engine::Toggle>& option : options_) {
    if (engine::Graphic* graphic = option ? option->targetGraphic() : nullptr) graphic->set_tint(option->colors().normalColor);
  }
  engine::Toggle* chosen = options_[static_cast<std::size_t>(optionNum_)].get();
  if (!chosen) return;
  if (engine::Graphic* graphic = chosen->targetGraphic()) graphic->set_tint(kHighlight);
  // A single option stands at the top.
  const float position = count > 1 ? 1.0f - static_cast<float>(optionNum_) / static_cast<float>(count - 1) : 1.0f;
  // Position 1 is the top and 0 the bottom: option 1 of 5 gives 1 - 1/4 = 0.75.
  if (engine::ScrollRect* scroll = ListScroll(*chosen)) scroll->set_verticalNormalizedPosition(position);
}

}  // namespace ui
