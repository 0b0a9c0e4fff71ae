#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class CanvasGroup;
class Sequence;
class Text;
class WidgetTable;
}  // namespace engine

namespace hud {

// The task-complete banner: slides in from the left with the task's text, stays a while and slides out.
class EndTaskPanel final : public engine::Component {
 public:
  static constexpr float kPause = 0.3f;

  static void BindWidgets(engine::WidgetTable& t);
  static EndTaskPanel* Get();

  void Awake() override;
  void OnDestroy() override;
  // Writes the text at once; the banner slides after delaySeconds plus kPause.
  void ShowPanel(const std::string& description, float delaySeconds);

  const engine::Text* description() const { return description_.get(); }
  bool isShown() const;
  // The running slide (paused, it holds the banner where it is), or nullptr.
  engine::Sequence* slide() const { return slide_ ? slide_.get() : nullptr; }

 private:
  engine::Routine SlideLater(float delaySeconds);

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::Text> description_;
  engine::Coroutine delay_;
  std::shared_ptr<engine::Sequence> slide_;
};

}  // namespace hud
