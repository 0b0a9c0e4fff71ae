#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/offers/PopUpOfferType.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine

namespace ui {

// One offer's tab in the offer frame: its icon and timer; pressed it stands up at (0, 0),
// released it sits 45 units lower.
class PopupOfferTab final : public engine::Component {
 public:
  static constexpr float kReleasedY = -45.0f;

  static void BindWidgets(engine::WidgetTable& t);

  // Nothing when pressed already; otherwise announces itself and stands up.
  void OnTabClick();
  void SetAsPressed();
  void SetAsReleased();
  void UpdateTimer(const std::string& text);
  void SetIcon(const std::string& icon);
  void SetOfferType(offers::PopUpOfferType offerType) { offerType_ = offerType; }

  bool IsPressed() const { return isPressed_; }
  offers::PopUpOfferType GetOfferType() const { return offerType_; }
  const std::string& timerText() const;

 private:
  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::Text> timer_;
  engine::Ref<engine::RectTransform> body_;
  offers::PopUpOfferType offerType_ = offers::PopUpOfferType::none;
  bool isPressed_ = false;
};

}  // namespace ui
