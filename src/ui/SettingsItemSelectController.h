#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class WidgetTable;
}  // namespace engine

namespace ui {

// The selection frame of one row of the options window, lit while the pad is on that row.
class SettingsItemSelectController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  void ShowSelecting();
  // Hidden, it lets pointer input through to the row under it.
  void HideSelecting();
  bool isSelecting() const;

 private:
  engine::Ref<engine::CanvasGroup> selectingCanvasGr_;
};

}  // namespace ui
