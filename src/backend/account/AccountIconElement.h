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
  int ID() const { return ID_; }
  void set_ID(int id) { ID_ = id; }

  // The entry's own widgets; usable before it wakes.
  engine::Image* image() const;
  engine::Button* button() const;

  void Awake() override;

 private:
  void OnClick();

  int ID_ = 0;
};

}  // namespace backend
