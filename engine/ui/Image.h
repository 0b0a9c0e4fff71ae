#pragma once
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite (by name) drawn in its rectangle; Filled images draw fillAmount of it.
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  const std::string& sprite() const { return sprite_; }
  void set_sprite(std::string sprite) { sprite_ = std::move(sprite); }
  Type type() const { return type_; }
  void set_type(Type t) { type_ = t; }
  FillMethod fillMethod() const { return fillMethod_; }
  void set_fillMethod(FillMethod m) { fillMethod_ = m; }
  int fillOrigin() const { return fillOrigin_; }
  void set_fillOrigin(int origin) { fillOrigin_ = origin; }
  float fillAmount() const { return fillAmount_; }
  void set_fillAmount(float amount);  // clamped to [0, 1]
  bool preserveAspect() const { return preserveAspect_; }
  void set_preserveAspect(bool v) { preserveAspect_ = v; }

  // Sizes the rectangle to the sprite's registered pixel size.
  void SetNativeSize();
  // The current context's sprite sizes; an unregistered sprite is 100 x 100.
  static void RegisterSpriteSize(std::string_view sprite, Vector2 size);
  static Vector2 SpriteSize(std::string_view sprite);

 private:
  std::string sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  float fillAmount_ = 1;
  bool preserveAspect_ = false;
};

}  // namespace engine
