#pragma once
#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

class Canvas;
class RectTransform;

// Something drawn in a rectangle; the event system hit-tests graphics that are raycast targets.
class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void set_color(Color c) { color_ = c; }
  // The state tint a selectable lays over the colour; multiplied in when drawn.
  Color tint() const { return tint_; }
  void set_tint(Color c) { tint_ = c; }
  bool raycastTarget() const { return raycastTarget_; }
  void set_raycastTarget(bool v) { raycastTarget_ = v; }

  RectTransform& rectTransform() const;
  Canvas* canvas() const;
  // The colour as drawn: colour times tint, alpha times the canvas groups' alpha.
  Color drawnColor() const;
  // Drawn this frame: alive, active, enabled, under a canvas.
  bool IsDrawn() const;

 private:
  Color color_ = Color::white;
  Color tint_ = Color::white;
  bool raycastTarget_ = true;
};

}  // namespace engine
