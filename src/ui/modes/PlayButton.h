#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
class WidgetTable;
}  // namespace engine

namespace ui {

class PlayButtonUI;

// The menu's play button: on an open world a click announces the run (OnPlayButtonClickEvent), on
// a locked one it shows which world must be passed first. It follows the world strip's choice.
class PlayButton final : public engine::Component {
 public:
  static constexpr float tipTime = 2.5f;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  // Clickable and normal when true; grey and not clickable when false.
  void SetPlayActive(bool active);
  void OnPlayButtonClicked();

  bool isMapBlock() const { return isMapBlock_; }
  int mapNumber() const { return mapNumber_; }
  engine::CanvasGroup* tip() const { return tip_.get(); }
  const std::string& tipText() const;

 private:
  void OnWorldSelect(const std::pair<int, bool>& world);
  engine::Routine ShowTip();

  engine::Ref<engine::Button> playButton_;
  engine::Ref<PlayButtonUI> buttonUI_;
  engine::Ref<engine::CanvasGroup> tip_;
  engine::Ref<engine::Text> popupDescription_;
  engine::Coroutine tipRoutine_;
  bool isMapBlock_ = false;
  int mapNumber_ = 0;
  core::Subscriptions subs_;
};

}  // namespace ui
