#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

namespace engine {
class CanvasGroup;
class Text;
class WidgetTable;
}  // namespace engine

namespace heroes {

// The look of a schemes or atlas tab: a selected background ("SelectingBg") and a name ("Name")
// recoloured while selected.
class SchemeTabSelect : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  // Tells onTabSelect first, then lights: a listener that deselects every tab still leaves this
  // one lit.
  void Select();
  void Deselect();
  bool isSelected() const;

  engine::Signal<SchemeTabSelect*>& onTabSelect() { return onTabSelect_; }

 private:
  void TakeDefColor();

  engine::Ref<engine::Text> tabName_;
  engine::Ref<engine::CanvasGroup> selectingBgCnvsGrp_;
  engine::Color selectingColor_{1.0f, 0.83f, 0.42f, 1.0f};
  engine::Signal<SchemeTabSelect*> onTabSelect_;
  engine::Color defColor_ = engine::Color::white;
  bool hasDefColor_ = false;
};

}  // namespace heroes
