#pragma once
#include "engine/Component.h"

namespace heroes {

// The atlas window: its tabs are the TabControllers below it, one enabled at a time.
class AtlasPanelController final : public engine::Component {
 public:
  void DisableAllTabs();
};

}  // namespace heroes
