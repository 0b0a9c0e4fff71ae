/*
 * Sends clicks, submits and both setters through Set, which updates the graphic even when the
 * value stays the same.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

void Toggle::set_isOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::set_graphic(Graphic* graphic) {
  graphic_ = graphic;
  if (graphic) graphic->set_enabled(isOn_);
}

void Toggle::Set(bool on, bool notify) {
  if (Graphic* g = graphic_.get()) g->set_enabled(on);
  if (on == isOn_) return;
  isOn_ = on;
  // Comes last, so a listener that reads isOn() sees the new value.
  if (notify) onValueChanged_.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData& data) {
  if (data.button == 0) OnSubmit();
}

void Toggle::OnSubmit() {
  if (IsInteractable()) set_isOn(!isOn_);
}

}  // namespace engine
