/*
 * Shows an icon and a number, and on a click publishes itself on the event bus and tints its
 * background. The tint and its removal share bgColor_, which is empty until the first Highlight.
 */
#include "src/heroes/talents/TalentSlot.h"

#include <utility>

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/TalantEvents.h"

namespace heroes {

void TalentSlot::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &TalentSlot::bgImage_);
  t.Widget("image", &TalentSlot::image_);
  t.Widget("value", &TalentSlot::value_);
}

void TalentSlot::SetImage(std::string sprite) {
  if (image_) image_->set_sprite(std::move(sprite));
}

void TalentSlot::SetValue(int value) {
  if (value_) value_->set_text(std::to_string(value));
}

void TalentSlot::OnPointerClick(engine::PointerEventData&) {
  TalentSlot* self = this;
  core::GlobalEventManager::Get().GetEvent<core::OnTalentClick>().Publish(self);
  Highlight();
}

void TalentSlot::Highlight() {
  // Set even without a background, so highlighted() follows the calls and not the picture.
  highlighted_ = true;
  if (!bgImage_) return;
  // Saved only once: a second Highlight in a row would otherwise keep the tint as the authored
  // colour.
  if (!bgColor_) bgColor_ = bgImage_->color();
  bgImage_->set_color(kHighlineColor);
}

void TalentSlot::DisableHighLine() {
  highlighted_ = false;
  // Before the first tint there is no colour to restore, and only the flag changes.
  if (bgImage_ && bgColor_) bgImage_->set_color(*bgColor_);
}

void TalentSlot::SetPointerTarget(bool target) {
  // The casts give three widget types one common base for the list.
  for (engine::Graphic* graphic : {static_cast<engine::Graphic*>(bgImage_.get()), static_cast<engine::Graphic*>(image_.get()),
                                   static_cast<engine::Graphic*>(value_.get())}) {
    if (graphic) graphic->set_raycastTarget(target);
  }
}

}  // namespace heroes
