#pragma once
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

// What hangs over a character in the world: a name (drawn as typed, never as markup), a level
// number beside the bar and a health bar. The window projects it over its anchor each frame;
// headless runs keep it as data. Lists itself while enabled: a subclass that overrides OnEnable or
// OnDisable calls these.
class WorldLabel : public Component {
 public:
  struct Content {
    std::string_view name;
    Color nameColor = Color::white;
    std::string_view level;
    Color levelColor = Color::white;
    float fill = -1;  // 0..1; below 0, no bar
    Color barColor = Color::red;
    float barWidth = 1;  // relative to a common bar's
    float alpha = 1;     // of the whole label; 0 hides it
    float rise = 0;      // screen pixels the texts stand above the point
    float scale = 1;     // of the texts
  };

  // The object it hangs over and how far above that object's origin, in world units.
  virtual const Transform& anchor() const = 0;
  virtual float height() const = 0;
  virtual Content content() const = 0;

  // The enabled labels of the current context, in enable order.
  static const std::vector<WorldLabel*>& Active();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
