#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Button;
class Image;
class WidgetTable;
}  // namespace engine

namespace backend {

// A shown account picture: the stored "IconID" drawn on the object's image; a click opens the
// selection panel.
class AccountIcon final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  engine::Image* image() const { return image_.get(); }
  engine::Button* button() const { return button_.get(); }

  void Awake() override;

 private:
  void OpenIconsPanel();
  void OnNewIconSelect();

  engine::Ref<engine::Image> image_;
  engine::Ref<engine::Button> button_;
  core::Subscriptions subs_;
};

}  // namespace backend
