#pragma once
#include <functional>
#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Ref.h"
#include "src/offers/PopUpOfferType.h"

namespace engine {
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace ui {

// One available offer's button in the offer bar: its icon, the time it has left and its action.
// A zero duration shows no timer and never ends.
class OfferButton final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Setup(const std::string& icon, engine::DateTime creationDate, engine::TimeSpan duration,
             offers::PopUpOfferType offerType, std::function<void()> action);
  // Recomputes the time left and the timer text.
  void UpdateTime();

  offers::PopUpOfferType offerType() const { return offerType_; }
  bool isOfferEnd() const { return isOfferEnd_; }
  const std::string& timerText() const;
  // Drops the action, so a click during the button's destruction runs nothing.
  void ClearAction() { action_ = {}; }
  // Called with every new timer text.
  void SetOnTimerChange(std::function<void(const std::string&)> onTimerChange) {
    onTimerChange_ = std::move(onTimerChange);
  }

 private:
  void OnClick();

  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::Text> timer_;
  engine::DateTime creationDate_;
  engine::TimeSpan duration_;
  offers::PopUpOfferType offerType_ = offers::PopUpOfferType::none;
  bool isOfferEnd_ = false;
  std::function<void()> action_;
  std::function<void(const std::string&)> onTimerChange_;
};

}  // namespace ui
