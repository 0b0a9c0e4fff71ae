/*
 * Calls InitPanel on the librarian panel initCount times. A scene without the panel logs an error,
 * and a count of zero or less does nothing.
 */
#include "src/core/data/ScrollOfLibrarianEffect.h"

#include "engine/Log.h"
#include "src/hud/ScrollOfLibrarianPanelController.h"

namespace effects {

void ScrollOfLibrarianEffect::Apply(engine::GameObject&, engine::GameObject*, engine::GameObject*, const std::any&) const {
  hud::ScrollOfLibrarianPanelController* panel = hud::ScrollOfLibrarianPanelController::Get();
  if (!panel) {
    engine::Log::Error("ScrollOfLibrarianEffect: no librarian panel in this scene");
    return;
  }
  for (int i = 0; i < initCount; ++i) panel->InitPanel();
}

}  // namespace effects
