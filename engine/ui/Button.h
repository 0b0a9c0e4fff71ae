#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Calls its click listeners when clicked, submitted from a gamepad or pressed from code, while it
// is interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  UiEvent<>& onClick() { return onClick_; }
  // The click the event system would route; ignored when not interactable.
  void Press();

  void OnPointerClick(PointerEventData& data) override;
  void OnSubmit() override;

 private:
  UiEvent<> onClick_;
};

}  // namespace engine
