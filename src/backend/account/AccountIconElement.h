#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Image;
class WidgetTable;
}  // namespace engine

namespace backend {

// One entry of the picture selection (the layout AccountIconEntry): a click stores its picture
// number as "IconID".
class AccountIconElement final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  int ID() const { return ID_; }
  void set_ID(int id) { ID_ = id; }

  engine::Image* image() const { return image_.get(); }
  engine::Button* button() const { return button_.get(); }

 private:
  void OnClick();

  int ID_ = 0;
  engine::Ref<engine::Image> image_;
  engine::Ref<engine::Button> button_;
};

}  // namespace backend
