#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class RectTransform;
class WidgetTable;
}  // namespace engine

namespace ui {
class WindowUIAnimation;
}

namespace events {

class GameEventShopSpecialOffers;
class TicketsSpecialOfferSlot;

// The event shop over the event screens: the one-time tickets offer and the run's special offers
// in a row that scrolls sideways. Opened by the event screens' shop buttons; publishes
// GameEventShopOpenEvent as it opens, on which the offers are laid out again.
class GameEventShopPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  void Show();
  void Hide();
  bool isShown() const;

  GameEventShopSpecialOffers* offers() const { return offers_.get(); }
  TicketsSpecialOfferSlot* ticketsSlot() const { return ticketsSlot_.get(); }

 private:
  // The row's size follows its slots only once they are built, a frame after the opening.
  engine::Routine RefreshLayout();

  engine::Ref<engine::GameObject> content_;
  engine::Ref<ui::WindowUIAnimation> windowAnimation_;
  engine::Ref<engine::GameObject> viewport_;
  engine::Ref<engine::RectTransform> row_;
  engine::Ref<GameEventShopSpecialOffers> offers_;
  engine::Ref<TicketsSpecialOfferSlot> ticketsSlot_;
  core::Subscriptions subs_;
};

}  // namespace events
