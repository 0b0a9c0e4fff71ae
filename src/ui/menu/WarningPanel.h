#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class WidgetTable;
}  // namespace engine

namespace ui {

// A short warning over the menu that fades by itself.
class WarningPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  static WarningPanel* Get();

  void Awake() override;
  // "Invalid ID": a second, then half a second of fading.
  void ShowInvalidID();
  float alpha() const;

 private:
  engine::Routine Fade(float wait);

  engine::Ref<engine::CanvasGroup> group_;
  engine::Coroutine fade_;
};

}  // namespace ui
