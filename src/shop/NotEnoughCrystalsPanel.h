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

// Tells the player that a crystal price could not be paid: it opens on every failed crystal
// purchase and closes with its button. Windows that wait while it is open ask IsOpen.
class NotEnoughCrystalsPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  static bool IsOpen() { return engine::ClientStatic<State>().isOpen; }

  void Awake() override;
  void OnDestroy() override;

  void Show();
  void Hide();

 private:
  struct State {
    bool isOpen = false;
  };

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  core::Subscriptions subs_;
};

}  // namespace shop
