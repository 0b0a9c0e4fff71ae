/*
 * Clicks with button 0, submits and direct calls all meet in Press, which checks interactability
 * first.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace engine {

void Button::Press() {
  if (IsInteractable()) onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData& data) {
  if (data.button == 0) Press();
}

void Button::OnSubmit() { Press(); }

}  // namespace engine
