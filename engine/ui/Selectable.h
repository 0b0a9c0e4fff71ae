/*
 * Declares the base for widgets that follow the pointer, storing press and hover flags and
 * deriving the visual state from them when asked. A subclass that overrides a handler has to call
 * the base one, as Slider does for a press, or flags and tint stop following the pointer.
 */
#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;
class RectTransform;

// A widget that can be pressed and selected; it tints its target graphic by state.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

  // The widget's own switch alone; IsInteractable() also needs it to be active, enabled and
  // allowed by its canvas groups.
  bool interactable() const { return interactable_; }
  void set_interactable(bool v);
  Graphic* targetGraphic() const { return targetGraphic_.get(); }
  void set_targetGraphic(Graphic* g);
  const ColorBlock& colors() const { return colors_; }
  void set_colors(const ColorBlock& c);

  // Interactable itself and through its canvas groups.
  bool IsInteractable() const;
  State currentState() const;
  RectTransform& rectTransform() const;
  void Select();

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  void ApplyTint();

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  bool hovered_ = false;
  // A Ref, so a graphic destroyed before the widget reads as null and tinting is skipped.
  Ref<Graphic> targetGraphic_;
  ColorBlock colors_;
};

}  // namespace engine
