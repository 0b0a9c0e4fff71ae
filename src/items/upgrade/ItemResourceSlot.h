#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
class WidgetTable;
}  // namespace engine
namespace ui {
class SButton;
}

namespace items {

// The item-resource points poured into an upgrade, chosen with hold-to-repeat plus and minus
// buttons: one point at the press, one more after a second, then a growing step every physics
// tick. The points left plus the points selected always make the amount it was filled with.
class ItemResourceSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  // Below 1 hides the tile.
  void Fill(int points);
  void OnPlusButtonClick();
  void OnPlusButtonUp() { StopAllCoroutines(); }
  void OnMinusButtonClick();
  void OnMinusButtoUp() { StopAllCoroutines(); }
  int resource() const { return resource_; }
  int selectedResource() const { return selectedResource_; }

 private:
  // The step for a button held t seconds.
  static int StepFor(double heldSeconds, int step);
  engine::Routine AddingResource();
  engine::Routine RemovingResource();
  void WriteTexts(bool selectedShown);

  int resource_ = 0;
  int selectedResource_ = 0;
  engine::Ref<engine::Text> resourceCountText_;
  engine::Ref<engine::Text> resourceSelectText_;
  engine::Ref<ui::SButton> minusButton_;
  engine::Ref<ui::SButton> plusButton_;
};

}  // namespace items
