#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class WidgetTable;
}  // namespace engine

namespace ui {
class ChoseGameModeController;
class WindowUIAnimation;
}  // namespace ui

namespace modes {

// The menu's choice of game mode, over the world strip: the modes bar's button opens it on the
// menu's screen stack; choosing a mode, or its close button, closes it. The mode entries sit on a
// line that scrolls when it is wider than the window, never beyond either end.
class GameModePanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void Show();
  void Close();
  bool isShown() const;

  engine::RectTransform& content() const { return *content_; }
  engine::RectTransform& scrollLine() const { return *scrollLine_; }

 private:
  // The expedition and tournament entries open their own screens: this one steps aside without the
  // close event.
  void OnModeScreenOpen();
  void Hide();
  // How far the line overhangs the window, 0 or less when it fits.
  float Overflow() const;
  engine::Routine PlaceLineAtStart();

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<ui::WindowUIAnimation> windowAnimation_;
  engine::Ref<engine::RectTransform> content_;
  engine::Ref<engine::RectTransform> scrollLine_;
  engine::Ref<ui::ChoseGameModeController> modeButtons_;
  core::Subscriptions subs_;
};

}  // namespace modes
