#pragma once

#include "engine/Component.h"

namespace hud {

// On the HUD's object: the scroll of the librarian's choices. Each reading of the scroll asks for
// one more choice; the choices wait here, in order, until the panel offers them.
class ScrollOfLibrarianPanelController final : public engine::Component {
 public:
  // The scene's one; nullptr in a scene without a HUD.
  static ScrollOfLibrarianPanelController* Get();

  // The first call makes the panel's elements; every call counts one more pending choice.
  void InitPanel();

  int pendingChoices() const { return pendingChoices_; }
  bool isInitialized() const { return isInitialized_; }

 private:
  int pendingChoices_ = 0;
  bool isInitialized_ = false;
};

}  // namespace hud
