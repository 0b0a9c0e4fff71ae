#pragma once
#include "engine/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace backend {

// One entry of the picture selection, on an object with an image and a button: a click stores its
// picture number as "IconID".
class AccountIconElement final : public engine::Component {
 public:
  int ID = 0;

  // The entry's own widgets; usable before it wakes.
  engine::Image* image() const;
  engine::Button* button() const;

  void Awake() override;

 private:
  void OnClick();
};

}  // namespace backend
