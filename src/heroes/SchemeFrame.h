#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class WidgetTable;
}  // namespace engine

namespace heroes {

// The selection frame of a cell: its own canvas group and the one of its backing ("FrameBg"),
// shown and hidden together.
class SchemeFrame final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Show();
  void Hide();
  bool shown() const;

 private:
  void SetAlpha(float alpha);

  engine::Ref<engine::CanvasGroup> frameBg_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
};

}  // namespace heroes
