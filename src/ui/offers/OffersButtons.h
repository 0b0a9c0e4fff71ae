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
class GameObject;
class Transform;
class WidgetTable;
}  // namespace engine

namespace ui {

class OfferButton;

// The main menu's bar of offer buttons, one per available offer kind, in the order added. Once a
// minute it removes the buttons whose time ran out. It shows four places; with five or more active
// children the more-offers button takes the fourth and opens the offer frame.
class OffersButtons final : public engine::Component {
 public:
  static constexpr float kExpiryPeriod = 60.0f;
  static constexpr int kShownPlaces = 4;
  static constexpr int kMoreOffersPlace = 3;

  static void BindWidgets(engine::WidgetTable& t);
  static OffersButtons* Get();

  // Nothing when that kind has a button already or before the tutorial is passed.
  void AddButton(const std::string& icon, engine::DateTime creationDate, engine::TimeSpan duration,
                 std::function<void()> action, offers::PopUpOfferType offerType);
  void RemoveButton(offers::PopUpOfferType offerType);
  // Lays the bar out again one frame later.
  void UpdateButtons();

  // The button of that kind; null without one.
  OfferButton* Find(offers::PopUpOfferType offerType) const;
  std::size_t count() const { return buttons_.size(); }
  // The bar's places; other offer entries join it there.
  engine::Transform* content() const { return content_.get(); }
  bool isMoreOffersShown() const;
  // The place of the button of that kind among the bar's children; -1 without one.
  int PlaceOf(offers::PopUpOfferType offerType) const;

  void Start() override;

 private:
  engine::Routine ExpiryPasses();
  engine::Routine LayOutNextFrame();
  void LayOut();
  void RemoveEnded();
  void OnMoreOffersClick();

  engine::Ref<engine::Transform> content_;
  engine::Ref<engine::GameObject> offersButton_;
  engine::Coroutine layout_;
  std::vector<engine::Ref<OfferButton>> buttons_;
};

}  // namespace ui
