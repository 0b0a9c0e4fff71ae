#pragma once
#include "engine/Component.h"

namespace ui {

// The hub's difficulty selector; the hub shows and hides its object (the setDifficultSelectActive
// hook). Build it active so that it registers itself: the hub hides it on entry.
class DifficultSelect final : public engine::Component {
 public:
  // The scene's selector, shown or hidden; nullptr when it has none.
  static DifficultSelect* Get();

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ui
