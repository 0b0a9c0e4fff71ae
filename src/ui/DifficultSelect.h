#pragma once
#include "engine/Component.h"

namespace ui {

// The hub's difficulty selector; the hub shows and hides its object (net::HubScreens). Build it
// active so that it registers itself: the hub hides it on entry.
class DifficultSelect final : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace ui
