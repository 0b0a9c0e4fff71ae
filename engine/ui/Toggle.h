#pragma once
#include "engine/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// An on/off switch: a click or a submit flips it; its graphic (the check mark) is enabled while on.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  bool isOn() const { return isOn_; }
  // Notifies onValueChanged when the value changes.
  void set_isOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  Graphic* graphic() const { return graphic_.get(); }
  void set_graphic(Graphic* graphic);
  UiEvent<bool>& onValueChanged() { return onValueChanged_; }

  void OnPointerClick(PointerEventData& data) override;
  void OnSubmit() override;

 private:
  void Set(bool on, bool notify);

  bool isOn_ = false;
  Ref<Graphic> graphic_;
  UiEvent<bool> onValueChanged_;
};

}  // namespace engine
