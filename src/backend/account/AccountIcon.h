#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace backend {

class AccountIconsData;

// A shown account picture: the stored "IconID" drawn on the object's image; with a button on the
// object, a click opens the selection panel.
class AccountIcon final : public engine::Component {
 public:
  // Set with the scene, before the component wakes; shared and read-only.
  void SetIconsData(const AccountIconsData& iconsData) { iconsData_ = &iconsData; }

  engine::Image* image() const { return image_.get(); }
  engine::Button* button() const { return button_.get(); }

  void Awake() override;

 private:
  void OnNewIconSelect();

  engine::Ref<engine::Image> image_;
  engine::Ref<engine::Button> button_;
  const AccountIconsData* iconsData_ = nullptr;
  core::Subscriptions subs_;
};

}  // namespace backend
