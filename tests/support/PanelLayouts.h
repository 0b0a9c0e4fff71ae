#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/ui/Layouts.h"
#include "src/scenes/Panels.h"

namespace testing_support {

// The panel P of the layout named layout, built in the current context the way a scene builds it.
// A click on a layout's button reaches its panel once the button's press animation has played.
inline constexpr double kButtonPress = 0.25;

template <class P>
P& InstantiatePanel(std::string_view layout, engine::Transform* parent = nullptr) {
  scenes::RegisterLayouts();
  engine::GameObject* root = engine::Layouts::Instantiate(layout, parent);
  P* panel = root ? root->GetComponent<P>() : nullptr;
  if (!panel) throw std::logic_error("no panel on the layout " + std::string(layout));
  return *panel;
}

}  // namespace testing_support
