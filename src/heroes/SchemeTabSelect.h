#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

namespace engine {
class GameObject;
class Text;
class WidgetTable;
}  // namespace engine

namespace heroes {

// The look of a schemes or atlas tab: a selection background ("selectionBg") and a name ("Name")
// recoloured while selected.
class SchemeTabSelect final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  void Select();
  void Deselect();
  bool isSelected() const;

  engine::Signal<>& onTabSelect() { return onTabSelect_; }

 private:
  engine::Ref<engine::GameObject> selectionBg_;
  engine::Ref<engine::Text> tabName_;
  engine::Color defaultColor_ = engine::Color::white;
  engine::Signal<> onTabSelect_;
};

}  // namespace heroes
