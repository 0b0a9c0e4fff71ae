/*
 * Swaps the button image between the blocked grey and its own colour, which is remembered at the
 * first change.
 */
#include "src/ui/modes/PlayersCountButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace ui {

engine::Image* PlayersCountButton::ThisButtonImage() {
  // Once the colour is stored it is not read again, so a second block cannot store the grey as the
  // original.
  if (!prevColor_) {
    thisButtonImage_ = gameObject().GetComponent<engine::Image>();
    if (const engine::Image* image = thisButtonImage_.get()) prevColor_ = image->color();
  }
  return thisButtonImage_.get();
}

void PlayersCountButton::SetBlockColor() {
  if (engine::Image* image = ThisButtonImage()) image->set_color(blockButtonColor);
}

void PlayersCountButton::SetUnblockColor() {
  if (engine::Image* image = ThisButtonImage()) image->set_color(*prevColor_);
}

}  // namespace ui
