/*
 * Puts the pictures and translated names handed in by the caller onto the unlock page's world,
 * perk and item slots.
 */
#include "src/progression/endofrun/UnlockSlots.h"

#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/ui/widgets/SlotAppearAnimation.h"

namespace progression {

// UnlockMapSlot and ModeUnlockSlot inherit this binding and add nothing, so their layouts share
// these widget paths.
void UnlockWorldSlot::BindWidgets(engine::WidgetTable& t) {
  t.Widget("image", &UnlockWorldSlot::image_);
  t.Widget("mapName", &UnlockWorldSlot::mapName_);
}

// The name is translated here and stored as finished text; to show another language, Set has to be
// called again.
void UnlockWorldSlot::Set(const std::string& sprite, const std::string& nameTerm) {
  image_->set_sprite(sprite);
  mapName_->set_text(engine::Localization::Translate(nameTerm));
}

void UnlockPerkSlot::BindWidgets(engine::WidgetTable& t) {
  t.Widget("image", &UnlockPerkSlot::image_);
  t.Widget("perkName", &UnlockPerkSlot::perkName_);
}

void UnlockPerkSlot::Set(const std::string& icon, const std::string& nameTerm) {
  image_->set_sprite(icon);
  perkName_->set_text(engine::Localization::Translate(nameTerm));
}

void UnlockItemSlot::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &UnlockItemSlot::bg_);
  t.Widget("image", &UnlockItemSlot::image_);
}

void UnlockItemSlot::Set(const std::string& background, const std::string& icon) {
  bg_->set_sprite(background);
  image_->set_sprite(icon);
}

}  // namespace progression
