#pragma once
#include "engine/Component.h"
#include "engine/Context.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class WidgetTable;
}  // namespace engine

namespace shop {

// The modal panel of a price that could not be paid, one per currency: each failure shows it; its
// close button hides it and its to-shop button (absent where no shop is, as in a run) sends the
// player to the shop where that currency is sold, then hides it.
class NotEnoughPanel : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  void Show();
  void Hide();
  bool isShown() const;

 protected:
  // The currency's own open flag, its failure event and the shop's event it publishes.
  virtual bool& OpenFlag() const = 0;
  virtual void SubscribeFailure(core::Subscriptions& subs) = 0;
  virtual void PublishToShop() = 0;

 private:
  void OnToShopClick();

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  core::Subscriptions subs_;
};

// A currency's panel with an open flag of its own, per client; windows that wait while it is open
// ask IsOpen.
template <class Panel>
class NotEnoughPanelOf : public NotEnoughPanel {
 public:
  static bool IsOpen() { return engine::ClientStatic<State>().isOpen; }

 protected:
  bool& OpenFlag() const final { return engine::ClientStatic<State>().isOpen; }

 private:
  struct State {
    bool isOpen = false;
  };
};

}  // namespace shop
