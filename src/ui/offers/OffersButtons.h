#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/offers/PopUpOfferType.h"

namespace engine {
class Transform;
class WidgetTable;
}  // namespace engine

namespace ui {

class OfferButton;

// The main menu's bar of offer buttons, one per available offer kind, in the order added. Once a
// minute it removes the buttons whose time ran out.
class OffersButtons final : public engine::Component {
 public:
  static constexpr float kExpiryPeriod = 60.0f;

  static void BindWidgets(engine::WidgetTable& t);
  static OffersButtons* Get();

  // Nothing when that kind has a button already or before the tutorial is passed.
  void AddButton(const std::string& icon, engine::DateTime creationDate, engine::TimeSpan duration,
                 std::function<void()> action, offers::PopUpOfferType offerType);
  void RemoveButton(offers::PopUpOfferType offerType);

  // The button of that kind; null without one.
  OfferButton* Find(offers::PopUpOfferType offerType) const;
  std::size_t count() const { return buttons_.size(); }

  void Start() override;

 private:
  engine::Routine ExpiryPasses();
  void RemoveEnded();

  engine::Ref<engine::Transform> content_;
  std::vector<engine::Ref<OfferButton>> buttons_;
};

}  // namespace ui
