/*
 * Writes the prompt's text to its label, and does nothing without one.
 */
#include "src/hud/InteractUiTextController.h"

#include "engine/ui/Text.h"

namespace hud {

void InteractUiTextController::SetText(const std::string& text) {
  if (engine::Text* label = interactingText_.get()) label->set_text(text);
}

}  // namespace hud
