#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Button;
class CanvasGroup;
class LocalizedText;
class Text;
class WidgetTable;
}  // namespace engine
namespace ui {
class JoystickSelectUIButtonController;
class WindowUIAnimation;
}

namespace backend {

// The blocking panel shown while the game server cannot be reached, refuses the session or keeps
// the start-up from loading the store, with a reconnect button.
class ServerDownPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  static void SetAuthError();
  static bool serverAuthError();

  engine::CanvasGroup* canvasGroup() const { return canvasGroup_.get(); }
  engine::Button* reconnectButton() const { return reconnectButton_.get(); }
  engine::Text* descriptionText() const { return descriptionText_.get(); }
  bool serverConnectionError() const { return serverConnectionError_; }
  void set_reconnectTime(float seconds) { reconnectTime_ = seconds; }
  // Counts from the start of its show animation to the start of its hide.
  bool isShown() const { return shown_; }

  void Awake() override;
  void Start() override;

 private:
  void Show();
  void Hide();
  void OnRequestError();
  void OnRequestComplete();
  void OnReauthFailure();
  void OnReauthSuccess();
  void OnEasyMobileInitFailed();
  void OnServerDown();
  void OnStoreReady();
  void Reconnect();
  engine::Routine ReconnectTimer();

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<ui::WindowUIAnimation> window_;
  // The pad's selection over the reconnect button while the panel shows.
  engine::Ref<ui::JoystickSelectUIButtonController> padSelection_;
  engine::Ref<engine::Button> reconnectButton_;
  engine::Ref<engine::Text> descriptionText_;
  engine::Ref<engine::LocalizedText> description_;
  float reconnectTime_ = 3.0f;
  bool shown_ = false;
  bool serverConnectionError_ = false;
  // The start-up is stuck until the store has loaded.
  bool serverDown_ = false;
  engine::Coroutine timer_;
  core::Subscriptions subs_;
};

}  // namespace backend
